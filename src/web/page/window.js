// The page is the window. Once the WebAssembly side is ready, this script
// builds the window's elements from the definition table that side hands over,
// passes the elements' events in (web_entry.cpp), and shows what the window's
// logic asks for (page_calls.cpp). No rule of the window lives here: which
// event runs which handler, the length control's rules and the error texts are
// the shared C++ code's.

'use strict';

Module['onRuntimeInitialized'] = function () {
  const definition = JSON.parse(UTF8ToString(_ml_definition()));
  const page = new MlWindowPage(definition, document.getElementById('form'));
  Module.mlWindow = page;
  page.build();
  // Trials are recorded only when the page's address asks (page/record.js).
  Module.mlRecording = MlRecording.fromAddress(page);
  _ml_start(page.pixelBlock());
  page.shown();
};

const ML_IMAGE_NAME = 'Image1';
const ML_STEP_UP = 0;
const ML_STEP_DOWN = 1;
const ML_TYPED_REFUSE = 2;

class MlWindowPage {
  constructor(definition, root) {
    this.definition = definition;
    this.root = root;
    this.elements = new Map(); // control id → the element that stands for it
    this.tabStops = []; // in tab order; a radio group by its container
    // Inside another page's frame the focus is not taken from that page until
    // the user comes into the frame (a click or a key in it).
    this.framed = window.top !== window;
    this.userCame = !this.framed;
    this.pendingFocus = null;
    this.heldArrow = -1;
    this.ended = false;
    this.radios = [];
  }

  // --- building --------------------------------------------------------------

  build() {
    const d = this.definition;
    document.title = d.caption;
    this.root.style.width = d.clientWidth + 'px';
    this.root.style.height = d.clientHeight + 'px';
    this.root.style.fontSize = -d.fontHeight + 'px';
    for (const control of d.controls) {
      const element = this.makeControl(control);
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
      this.root.appendChild(element);
      this.elements.set(control.id, element);
      if (control.tabIndex >= 0) this.tabStops.push(element);
    }
    this.buildErrorBox();
    document.addEventListener('keydown', (event) => this.onKeyDown(event));
    window.addEventListener('blur', () => this.cancelHolds());
    window.addEventListener('focus', () => this.userArrived());
    document.addEventListener('mousedown', (event) => {
      this.userArrived();
      // As on the desktop, a click beside the controls (a label, the image)
      // leaves the focus where it is.
      if (!event.target.closest('input, button, .arrow')) event.preventDefault();
    });
    this.layCanvas();
    window.addEventListener('resize', () => this.layCanvas());
    // The box's size in device pixels changes with the ratio (zoom, another
    // screen), whether or not a media query reports it.
    new ResizeObserver(() => this.layCanvas()).observe(this.canvas.parentElement, { box: 'device-pixel-content-box' });
  }

  makeControl(control) {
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
          button.appendChild(this.closeGlyph());
          button.addEventListener('click', () => this.close());
        } else {
          button.addEventListener('click', () => _ml_click(control.id));
        }
        this.appendCaption(button, control.text);
        return button;
      }
      case 'radioGroup':
        return this.makeRadioGroup(control);
      case 'spinEdit':
        return this.makeSpinEdit(control);
      case 'image': {
        const box = document.createElement('div');
        box.className = 'image';
        this.canvas = document.createElement('canvas');
        this.canvas.width = control.width;
        this.canvas.height = control.height;
        this.imageSize = { width: control.width, height: control.height };
        box.appendChild(this.canvas);
        return box;
      }
    }
    throw new Error('unknown control kind ' + control.kind);
  }

  // A caption with an access key ("閉じる(&C)"): the letter after "&" underlined.
  appendCaption(element, caption) {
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
  closeGlyph() {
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

  makeRadioGroup(control) {
    const group = document.createElement('fieldset');
    const legend = document.createElement('legend');
    legend.textContent = control.text;
    group.appendChild(legend);
    control.items.forEach((text, index) => {
      const item = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = control.name;
      radio.value = String(index);
      // A different item became selected, by mouse, arrow key or program.
      radio.addEventListener('change', () => _ml_click(control.id));
      item.appendChild(radio);
      item.appendChild(document.createTextNode(text));
      group.appendChild(item);
    });
    this.radios = Array.from(group.querySelectorAll('input[type=radio]'));
    this.radios[0].checked = true;
    return group;
  }

  makeSpinEdit(control) {
    const spin = document.createElement('div');
    spin.className = 'spin';
    const input = document.createElement('input');
    input.type = 'text';
    input.value = control.text;
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.setAttribute('inputmode', 'numeric');
    spin.appendChild(input);
    this.lengthField = input;
    input.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        _ml_length_step(event.key === 'ArrowUp' ? ML_STEP_UP : ML_STEP_DOWN);
      }
    });
    input.addEventListener('beforeinput', (event) => {
      // Typed characters are filtered; pasted or dropped text is not.
      if (event.inputType !== 'insertText' || event.data === null) return;
      if (this.classifyTyped(event.data) === ML_TYPED_REFUSE) event.preventDefault();
    });
    input.addEventListener('input', () => mlWithTexts([input.value], (p) => _ml_length_edited(p)));
    input.addEventListener('focus', () => input.select());

    this.arrows = [ML_STEP_UP, ML_STEP_DOWN].map((code) => {
      const arrow = document.createElement('div');
      arrow.className = 'arrow ' + (code === ML_STEP_UP ? 'up' : 'down');
      const over = (event) => {
        const r = arrow.getBoundingClientRect();
        return event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom ? 1 : 0;
      };
      arrow.addEventListener('pointerdown', (event) => {
        if (event.button !== 0 || this.heldArrow >= 0) return;
        event.preventDefault();
        this.focusElement(input);
        arrow.setPointerCapture(event.pointerId);
        this.heldArrow = code;
        _ml_arrow(code, 0, 1);
      });
      arrow.addEventListener('pointermove', (event) => {
        if (this.heldArrow === code) _ml_arrow(code, 1, over(event));
      });
      arrow.addEventListener('pointerup', (event) => {
        if (this.heldArrow !== code || event.button !== 0) return;
        this.heldArrow = -1;
        _ml_arrow(code, 2, over(event));
      });
      arrow.addEventListener('pointercancel', () => this.cancelHolds());
      arrow.addEventListener('lostpointercapture', () => this.cancelHolds());
      spin.appendChild(arrow);
      return arrow;
    });
    return spin;
  }

  buildErrorBox() {
    const box = document.createElement('dialog');
    box.id = 'errorBox';
    box.innerHTML = '<div class="caption"></div><div class="body">' +
      '<svg width="32" height="32" viewBox="0 0 32 32" aria-hidden="true">' +
      '<path d="M10 1h12l9 9v12l-9 9H10l-9-9V10z" fill="#d42020" stroke="#801010"/>' +
      '<path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5"/></svg>' +
      '<p class="message"></p></div><div class="buttons"><button type="button">OK</button></div>';
    box.querySelector('.caption').textContent = this.definition.applicationTitle;
    box.querySelector('button').addEventListener('click', () => box.close());
    box.addEventListener('close', () => {
      const back = this.focusBeforeError;
      this.focusBeforeError = null;
      if (back && back.isConnected) back.focus({ preventScroll: true });
    });
    document.body.appendChild(box);
    this.errorBox = box;
  }

  // --- the canvas ------------------------------------------------------------

  // Device pixels per stimulus pixel: whole, at least 1.
  pixelBlock() {
    return Math.max(1, Math.floor(window.devicePixelRatio || 1));
  }

  // The backing store holds k × k device pixels per stimulus pixel and is shown
  // at exactly that many device pixels, its corner on a whole device pixel,
  // centred in the image's box. Laid again whenever the ratio changes. The
  // size and place go into one transform: as CSS lengths they would be rounded
  // to the layout's sixty-fourths, leaving the edges part-covered.
  layCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const k = this.pixelBlock();
    const { width, height } = this.imageSize;
    const box = this.canvas.parentElement.getBoundingClientRect();
    const cornerX = Math.floor(box.left * ratio + (width * ratio - width * k) / 2 + 0.5);
    const cornerY = Math.floor(box.top * ratio + (height * ratio - height * k) / 2 + 0.5);
    this.canvas.style.left = '0px';
    this.canvas.style.top = '0px';
    this.canvas.style.width = width * k + 'px';
    this.canvas.style.height = height * k + 'px';
    this.canvas.style.transformOrigin = '0 0';
    this.canvas.style.transform =
      `translate(${cornerX / ratio - box.left}px, ${cornerY / ratio - box.top}px) scale(${1 / ratio})`;
    if (this.canvas.width !== width * k) {
      this.canvas.width = width * k;
      this.canvas.height = height * k;
      if (this.started) _ml_set_pixel_block(k);
    }
    if (this.ratioQuery) this.ratioQuery.removeEventListener('change', this.onRatio);
    this.onRatio = () => this.layCanvas();
    this.ratioQuery = window.matchMedia('(resolution: ' + ratio + 'dppx)');
    this.ratioQuery.addEventListener('change', this.onRatio);
  }

  // --- what the window's logic asks for --------------------------------------

  shown() {
    this.started = true;
    this.root.dataset.ready = 'true';
  }

  editText(id) {
    return this.elements.get(id).value;
  }

  figureType() {
    const radios = this.radioItems();
    for (let i = 0; i < radios.length; ++i) if (radios[i].checked) return i;
    return -1;
  }

  // rgba: a view of the WebAssembly memory. A key press usually puts a box
  // of the same size from the same buffer as the one before: that image is
  // kept (it reads the memory as it is now), not made anew on every key.
  putPixels(rgba, x, y, width, height) {
    if (!this.context) this.context = this.canvas.getContext('2d');
    let image = this.boxImage;
    if (!image || image.width !== width || image.height !== height || image.data.buffer !== rgba.buffer
        || image.data.byteOffset !== rgba.byteOffset) {
      image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
      this.boxImage = image;
    }
    this.context.putImageData(image, x, y);
  }

  setFocus(id) {
    let target = this.elements.get(id);
    if (target.tagName === 'FIELDSET') target = this.radioItems().find((r) => r.checked) || target;
    else if (target.classList.contains('spin')) target = this.lengthField;
    this.focusElement(target);
  }

  // Focus by program; in a frame the user has not come into yet, it waits.
  focusElement(target) {
    if (!this.userCame) {
      this.pendingFocus = target;
      return;
    }
    this.pendingFocus = null;
    // Focus that is already there does not arrive again: the text stays as it is.
    if (document.activeElement === target) return;
    target.focus({ preventScroll: true });
    if (target.tagName === 'INPUT' && target.type === 'text') target.select();
  }

  // The user came into the frame: the waiting focus goes where the logic put
  // it, unless the click itself focused a control.
  userArrived() {
    if (this.userCame) return;
    this.userCame = true;
    setTimeout(() => {
      const target = this.pendingFocus;
      this.pendingFocus = null;
      if (target && !this.ended && document.activeElement === document.body) this.focusElement(target);
    }, 0);
  }

  showError(message) {
    this.cancelHolds();
    const active = document.activeElement;
    this.focusBeforeError = active && active !== document.body ? active : this.pendingFocus;
    this.errorBox.querySelector('.message').textContent = message;
    if (!this.errorBox.open) this.errorBox.showModal();
    this.errorBox.querySelector('button').focus();
  }

  showLength(text) {
    this.lengthField.value = text;
  }

  showArrowLook(code, sunken) {
    this.arrows[code].classList.toggle('sunken', sunken);
  }

  download(bytes, name) {
    try {
      const url = URL.createObjectURL(new Blob([bytes], { type: 'image/bmp' }));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      return true;
    } catch (e) {
      return false;
    }
  }

  // --- keyboard, closing -----------------------------------------------------

  onKeyDown(event) {
    this.userArrived();
    if (this.ended || this.errorBox.open) return;
    const active = document.activeElement;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    if (event.key === 'Tab' && plain) {
      // The tab order wraps, from the last stop to the first and back; the
      // browser's own order does the rest.
      const stops = this.tabStopTargets();
      const at = stops.findIndex((s) => s === active || s.contains(active));
      const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : -1) : (at === stops.length - 1 ? 0 : -1);
      if (next >= 0) {
        event.preventDefault();
        this.focusElement(stops[next]);
      }
      return;
    }
    // The arrow keys on a push button move the focus along the tab order, as
    // the window's navigation does; the radio items and the length control
    // take them themselves.
    const arrowBack = event.key === 'ArrowUp' || event.key === 'ArrowLeft';
    const arrowOn = arrowBack || event.key === 'ArrowDown' || event.key === 'ArrowRight';
    if (arrowOn && plain && !event.shiftKey && active && active.tagName === 'BUTTON' && this.root.contains(active)) {
      event.preventDefault();
      const stops = this.tabStopTargets();
      const at = stops.indexOf(active);
      this.focusElement(stops[(at + (arrowBack ? stops.length - 1 : 1)) % stops.length]);
      return;
    }
    if (event.code !== 'KeyC' || event.ctrlKey || event.metaKey || event.shiftKey) return;
    // Alt+C closes from anywhere; C alone only where it types nothing.
    const onButtonOrGroup = active && (active.tagName === 'BUTTON' || (active.tagName === 'INPUT' && active.type === 'radio'));
    if (event.altKey || onButtonOrGroup) {
      event.preventDefault();
      this.close();
    }
  }

  cancelHolds() {
    if (this.heldArrow < 0) return;
    const code = this.heldArrow;
    this.heldArrow = -1;
    _ml_arrow(code, 3, 0);
  }

  // Closing ends the program: the page says so and takes no more input. It
  // does not navigate anywhere, so a study page around it stays as it is.
  close() {
    if (this.ended) return;
    this.ended = true;
    this.cancelHolds();
    _ml_close();
    this.root.remove();
    const notice = document.createElement('div');
    notice.id = 'ended';
    notice.textContent = 'プログラムは終了しました。もう一度始めるには、ページを再読み込みしてください。';
    document.body.appendChild(notice);
    if (Module.mlRecording) Module.mlRecording.programEnded(notice);
  }

  // --- helpers ---------------------------------------------------------------

  // The elements the tab stops give the focus to, in tab order: the radio
  // group's selected item, the length control's field.
  tabStopTargets() {
    return this.tabStops.map((s) => (s.tagName === 'FIELDSET' ? this.radioItems().find((r) => r.checked) || s
      : s.classList.contains('spin') ? this.lengthField : s));
  }

  // Asked on every draw pass (the figure type): kept from building.
  radioItems() {
    return this.radios;
  }

  // The locale's decimal separator, as the length control accepts it.
  decimalSeparator() {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  }

  classifyTyped(text) {
    const separator = this.decimalSeparator();
    const typed = _malloc(2 * (text.length + separator.length) + 2);
    for (let i = 0; i < text.length; ++i) HEAPU16[(typed >> 1) + i] = text.charCodeAt(i);
    const sep = typed + 2 * text.length;
    for (let i = 0; i < separator.length; ++i) HEAPU16[(sep >> 1) + i] = separator.charCodeAt(i);
    const kind = _ml_length_typed(typed, text.length, sep, separator.length);
    _free(typed);
    return kind;
  }
}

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
