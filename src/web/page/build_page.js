// Building the page: the window's elements from the definition table that the
// WebAssembly side hands over (definition_json.cpp), each at its place with
// its text, font and colour, in tab order, and the error box. The elements'
// events go to the entry points (web_entry.cpp) with the codes that the
// definition gives (definition.codes), never with numbers of the page's own.

'use strict';

// Builds the window's elements into page.root and the error box into the
// page, and keeps them on page: elements (by control id), tabStops, radios,
// lengthField, arrows (by step code), canvas, errorBox.
function mlBuildPage(page) {
  const d = page.definition;
  document.title = d.caption;
  page.root.style.width = d.clientWidth + 'px';
  page.root.style.height = d.clientHeight + 'px';
  page.root.style.fontSize = -d.fontHeight + 'px';
  for (const control of d.controls) {
    const element = mlMakeControl(page, control);
    element.classList.add('control');
    element.dataset.control = control.name;
    element.id = control.name;
    element.style.left = control.left + 'px';
    element.style.top = control.top + 'px';
    if (control.kind !== 'label') {
      element.style.width = control.width + 'px';
      element.style.height = control.height + 'px';
    }
    element.style.fontSize = -control.fontHeight + 'px';
    element.style.lineHeight = -control.fontHeight + 'px';
    if (control.color) element.style.color = control.color;
    page.root.appendChild(element);
    page.elements.set(control.id, element);
    if (control.tabIndex >= 0) page.tabStops.push(element);
  }
  mlBuildErrorBox(page);
  mlBuildNoticeBox(page);
}

function mlMakeControl(page, control) {
  switch (control.kind) {
    case 'label': {
      const label = document.createElement('div');
      label.className = 'label';
      label.textContent = control.text;
      return label;
    }
    case 'edit': {
      const input = document.createElement('input');
      input.type = 'text';
      input.value = control.text;
      input.spellcheck = false;
      input.autocomplete = 'off';
      return input;
    }
    case 'button':
    case 'closeButton': {
      const button = document.createElement('button');
      button.type = 'button';
      if (control.kind === 'closeButton') {
        button.appendChild(mlCloseGlyph());
        button.addEventListener('click', () => page.close());
      } else {
        button.addEventListener('click', () => _ml_click(control.id));
      }
      mlAppendCaption(button, control.text);
      return button;
    }
    case 'radioGroup':
      return mlMakeRadioGroup(page, control);
    case 'spinEdit':
      return mlMakeSpinEdit(page, control);
    case 'image':
      page.canvas = new MlCanvas(control.width, control.height);
      return page.canvas.element;
  }
  throw new Error('unknown control kind ' + control.kind);
}

// A caption with an access key ("閉じる(&C)"): the letter after "&" underlined.
function mlAppendCaption(element, caption) {
  const amp = caption.indexOf('&');
  if (amp < 0 || amp + 1 >= caption.length) {
    element.appendChild(document.createTextNode(caption));
    return;
  }
  element.appendChild(document.createTextNode(caption.slice(0, amp)));
  const key = document.createElement('u');
  key.textContent = caption[amp + 1];
  element.appendChild(key);
  element.appendChild(document.createTextNode(caption.slice(amp + 2)));
}

// The close glyph: a door with an arrow leaving it.
function mlCloseGlyph() {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('class', 'glyph');
  svg.setAttribute('width', '18');
  svg.setAttribute('height', '18');
  svg.setAttribute('viewBox', '0 0 18 18');
  svg.innerHTML = '<path d="M3 1h9v16H3z" fill="#c8a050" stroke="#604010"/>' +
    '<circle cx="10" cy="9" r="1" fill="#604010"/>' +
    '<path d="M12 9h5M15 6.5L17.5 9 15 11.5" fill="none" stroke="#008000" stroke-width="1.6"/>';
  return svg;
}

// The figure-type group: its caption over a sunken frame and one row per
// item, each row, its round indicator and its words where the form layer puts
// them (definition.parts), as the desktop windows place them. Each whole row
// is its item, so that a click on its words selects it as on the desktop. A
// plain box rather than a fieldset: every browser then places the rows alike
// (positioned children of a fieldset count from below its legend in some).
function mlMakeRadioGroup(page, control) {
  const group = document.createElement('div');
  group.className = 'group';
  group.setAttribute('role', 'radiogroup');
  const lineHeight = -control.fontHeight;
  const frame = document.createElement('div');
  frame.className = 'frame';
  frame.style.top = Math.floor(lineHeight / 2) + 'px';
  group.appendChild(frame);
  const caption = document.createElement('span');
  caption.className = 'caption';
  caption.id = control.name + '-caption';
  caption.textContent = control.text;
  group.setAttribute('aria-labelledby', caption.id);
  group.appendChild(caption);
  control.items.forEach((text, index) => {
    const parts = control.parts.items[index];
    const item = document.createElement('label');
    item.className = 'item';
    mlPlacePart(item, parts.box, control);
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = control.name;
    radio.value = String(index);
    mlPlacePart(radio, parts.circle, parts.box);
    // A different item became selected, by mouse, arrow key or program.
    radio.addEventListener('change', () => _ml_click(control.id));
    item.appendChild(radio);
    const words = document.createElement('span');
    words.className = 'words';
    words.textContent = text;
    mlPlacePart(words, parts.words, parts.box);
    item.appendChild(words);
    group.appendChild(item);
  });
  page.radios = Array.from(group.querySelectorAll('input[type=radio]'));
  page.radios[0].checked = true;
  return group;
}

// Puts an element at a part's box (client pixels, definition.parts), inside
// the element at `within` (a control's or a part's box).
function mlPlacePart(element, box, within) {
  element.style.left = (box.left - within.left) + 'px';
  element.style.top = (box.top - within.top) + 'px';
  element.style.width = box.width + 'px';
  element.style.height = box.height + 'px';
}

// The length control: its field, whose ↑ and ↓ step and whose typed
// characters the window's logic filters, and its two arrow buttons, which
// pass the mouse on while it holds one; each where the form layer puts it.
function mlMakeSpinEdit(page, control) {
  const codes = page.codes;
  const spin = document.createElement('div');
  spin.className = 'spin';
  const input = document.createElement('input');
  input.type = 'text';
  input.value = control.text;
  input.spellcheck = false;
  input.autocomplete = 'off';
  input.setAttribute('inputmode', 'numeric');
  mlPlacePart(input, control.parts.field, control);
  spin.appendChild(input);
  page.lengthField = input;
  input.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      // A key the keyboard repeats steps an adjustment on, but never
      // answers a judgment a second time (web_entry.cpp).
      _ml_length_step(event.key === 'ArrowUp' ? codes.step.up : codes.step.down, event.repeat ? 1 : 0);
    } else if (event.key === ' ' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      // 「同じ」 when the judgment takes it; otherwise a typed character as before.
      if (_ml_length_same(event.repeat ? 1 : 0)) event.preventDefault();
    }
  });
  input.addEventListener('beforeinput', (event) => {
    // Typed characters are filtered; pasted or dropped text is not.
    if (event.inputType !== 'insertText' || event.data === null) return;
    if (page.classifyTyped(event.data) === codes.typed.refuse) event.preventDefault();
  });
  input.addEventListener('input', () => mlWithTexts([input.value], (p) => _ml_length_edited(p)));
  input.addEventListener('focus', () => input.select());

  page.arrows = new Map();
  for (const code of [codes.step.up, codes.step.down]) {
    const arrow = document.createElement('div');
    arrow.className = 'arrow ' + (code === codes.step.up ? 'up' : 'down');
    mlPlacePart(arrow, code === codes.step.up ? control.parts.up : control.parts.down, control);
    const over = (event) => {
      const r = arrow.getBoundingClientRect();
      return event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom ? 1 : 0;
    };
    arrow.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || page.heldArrow !== null) return;
      event.preventDefault();
      page.focusElement(input);
      arrow.setPointerCapture(event.pointerId);
      page.heldArrow = code;
      _ml_arrow(code, codes.arrow.press, 1);
    });
    arrow.addEventListener('pointermove', (event) => {
      if (page.heldArrow === code) _ml_arrow(code, codes.arrow.move, over(event));
    });
    arrow.addEventListener('pointerup', (event) => {
      if (page.heldArrow !== code || event.button !== 0) return;
      page.heldArrow = null;
      _ml_arrow(code, codes.arrow.release, over(event));
    });
    arrow.addEventListener('pointercancel', () => page.cancelHolds());
    arrow.addEventListener('lostpointercapture', () => page.cancelHolds());
    spin.appendChild(arrow);
    page.arrows.set(code, arrow);
  }
  return spin;
}

// A message box as the desktop shows one: the program's caption, a sign, the
// message and an OK button that closes it.
function mlBuildBox(page, id, sign) {
  const box = document.createElement('dialog');
  box.id = id;
  box.innerHTML = '<div class="caption"></div><div class="body">' +
    '<svg width="32" height="32" viewBox="0 0 32 32" aria-hidden="true">' + sign + '</svg>' +
    '<p class="message"></p></div><div class="buttons"><button type="button">OK</button></div>';
  box.querySelector('.caption').textContent = page.definition.applicationTitle;
  box.querySelector('button').addEventListener('click', () => box.close());
  document.body.appendChild(box);
  return box;
}

function mlBuildErrorBox(page) {
  const box = mlBuildBox(page, 'errorBox',
    '<path d="M10 1h12l9 9v12l-9 9H10l-9-9V10z" fill="#d42020" stroke="#801010"/>' +
    '<path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5"/>');
  box.addEventListener('close', () => {
    const back = page.focusBeforeError;
    page.focusBeforeError = null;
    if (back && back.isConnected) back.focus({ preventScroll: true });
  });
  page.errorBox = box;
}

// The information box (an experiment's end): the error box's frame with an
// information sign.
function mlBuildNoticeBox(page) {
  page.noticeBox = mlBuildBox(page, 'noticeBox',
    '<circle cx="16" cy="16" r="15" fill="#2060d0" stroke="#103080"/>' +
    '<circle cx="16" cy="9" r="2.2" fill="#fff"/><path d="M16 14v11" stroke="#fff" stroke-width="3.5"/>');
}
