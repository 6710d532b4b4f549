// The WebAssembly heap as the page's scripts use it: texts lent to an entry
// point (web_entry.cpp) for the length of one call, and freed after it.

'use strict';

// Calls use with each text as a NUL-ended UTF-8 copy on the WebAssembly heap,
// freed afterwards.
function mlWithTexts(texts, use) {
  const buffers = texts.map((text) => {
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  });
  try {
    return use(...buffers);
  } finally {
    buffers.forEach((buffer) => _free(buffer));
  }
}

// Calls use with each text as its UTF-16 code units on the WebAssembly heap,
// one after the other in one block, freed afterwards. Nothing ends them: the
// entry point takes each text's length (text.length) beside it.
function mlWithUtf16Texts(texts, use) {
  const units = texts.reduce((sum, text) => sum + text.length, 0);
  const block = _malloc(2 * units + 2);
  let at = block;
  const buffers = texts.map((text) => {
    const buffer = at;
    for (let i = 0; i < text.length; ++i) HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
    at += 2 * text.length;
    return buffer;
  });
  try {
    return use(...buffers);
  } finally {
    _free(block);
  }
}
