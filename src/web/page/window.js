// The page is the window. Once the WebAssembly side is ready, this script
// builds the window's elements from the definition table that side hands over
// (page/build_page.js), passes the elements' events in (web_entry.cpp), and
// shows what the window's logic asks for (page_calls.cpp). No rule of the
// window lives here: which event runs which handler, the length control's
// rules and the error texts are the shared C++ code's.

'use strict';

Module['onRuntimeInitialized'] = async function () {
  const definition = JSON.parse(UTF8ToString(_ml_definition()));
  const params = new URLSearchParams(location.search);
  const page = new MlWindowPage(definition, document.getElementById('form'));
  // An experiment for a participant: the participant screen (page/participant.js)
  // instead of the window.
  page.participant = params.has('experiment') && params.has('full-screen');
  Module.mlWindow = page;
  page.build();
  // An experiment (page/experiment.js) is read before its first trial; one
  // that cannot run shows why, and the window runs no trial.
  // A participant code that could not be recorded as given runs nothing.
  const participantFault = mlParticipantFault(params);
  if (participantFault) {
    page.refuse(participantFault);
    return;
  }
  if (params.has('experiment')) {
    const fault = await mlLoadExperiment(params, MlRecording.resumedSeed(params));
    if (fault) {
      page.refuse(fault);
      return;
    }
  }
  // Trials are recorded only when the page's address asks (page/record.js);
  // an experiment always records. The participant screen starts nothing until
  // its start button is pressed.
  const begin = () => {
    Module.mlRecording = MlRecording.fromAddress(page);
    _ml_start(page.pixelBlock());
    page.shown();
  };
  if (page.participant) page.screen = new MlParticipantScreen(page, begin);
  else begin();
};

class MlWindowPage {
  constructor(definition, root) {
    this.definition = definition;
    // The numbers the entry points take for an event's kind (page_codes.h).
    this.codes = definition.codes;
    this.root = root;
    this.elements = new Map(); // control id → the element that stands for it
    this.tabStops = []; // in tab order; a radio group by its container
    // Inside another page's frame the focus is not taken from that page until
    // the user comes into the frame (a click or a key in it).
    this.framed = window.top !== window;
    this.userCame = !this.framed;
    this.pendingFocus = null;
    this.heldArrow = null; // the step code of the arrow button held down
    this.ended = false;
    this.radios = [];
  }

  build() {
    mlBuildPage(this);
    // The participant screen shows its own canvas at one image pixel a
    // device pixel, and takes its own keys; the window stays hidden.
    if (this.participant) {
      this.root.hidden = true;
      return;
    }
    mlWatchKeys(this);
    window.addEventListener('blur', () => this.cancelHolds());
    window.addEventListener('focus', () => this.userArrived());
    document.addEventListener('mousedown', (event) => {
      this.userArrived();
      // As on the desktop, a click beside the controls (a label, the image)
      // leaves the focus where it is; a radio item's words are its item.
      if (!event.target.closest('input, button, .arrow, label.item')) event.preventDefault();
    });
    // A new whole ratio goes to the window's logic once it runs.
    this.canvas.onPixelBlockChanged = (k) => {
      if (this.started) _ml_set_pixel_block(k);
    };
    this.canvas.watch();
  }

  // Device pixels per stimulus pixel: whole, at least 1 (the participant
  // screen's: 1).
  pixelBlock() {
    return this.participant ? 1 : MlCanvas.pixelBlock();
  }

  // --- what the window's logic asks for --------------------------------------

  // Nothing can run: the window goes, the error box says why.
  refuse(message) {
    this.ended = true;
    this.root.remove();
    document.body.dataset.refused = 'true';
    this.showError(message);
  }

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

  // Asked on every draw pass (the figure type): kept from building.
  radioItems() {
    return this.radios;
  }

  putPixels(rgba, x, y, width, height) {
    (this.screen || this.canvas).putPixels(rgba, x, y, width, height);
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

  // An experiment puts its conditions in and locks the settings: a locked
  // control takes no keys, clicks or focus.
  setEditText(id, text) {
    this.elements.get(id).value = text;
  }

  selectFigureType(index) {
    this.radioItems().forEach((radio, i) => { radio.checked = i === index; });
  }

  enableInput(id, enabled) {
    const element = this.elements.get(id);
    if (element.classList.contains('spin')) {
      this.lengthField.disabled = !enabled;
      element.classList.toggle('disabled', !enabled);
    } else if (element.classList.contains('group')) {
      // The group is a plain box, which has no disabled state: its radios
      // take no click or key each, and the box shows them locked.
      for (const radio of this.radioItems()) radio.disabled = !enabled;
      element.classList.toggle('disabled', !enabled);
    } else {
      element.disabled = !enabled;
    }
  }

  setLabelText(id, text) {
    this.elements.get(id).textContent = text;
  }

  // The participant screen's lines; the window has none.
  showParticipantLines(instruction, progress) {
    if (this.screen) this.screen.showLines(instruction, progress);
  }

  // (The participant screen says the end in its own line.)
  showNotice(message) {
    if (this.screen) return;
    this.cancelHolds();
    this.noticeBox.querySelector('.message').textContent = message;
    if (!this.noticeBox.open) this.noticeBox.showModal();
    this.noticeBox.querySelector('button').focus();
  }

  showLength(text) {
    this.lengthField.value = text;
  }

  showArrowLook(code, sunken) {
    this.arrows.get(code).classList.toggle('sunken', sunken);
  }

  download(bytes, name) {
    try {
      // Bytes of no stated kind: Firefox gives a download the extension of
      // its kind (image/bmp: first.txt becomes first.bmp), and the file
      // must keep the name typed, as the desktop windows' files do.
      const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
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

  // --- a held arrow, closing -------------------------------------------------

  cancelHolds() {
    if (this.heldArrow === null) return;
    const code = this.heldArrow;
    this.heldArrow = null;
    _ml_arrow(code, this.codes.arrow.cancel, 0);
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

  // --- the length control's typed text ---------------------------------------

  // The locale's decimal separator, as the length control accepts it.
  decimalSeparator() {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  }

  // What the length control does with typed text: the code of insert, the
  // field's own command, or refuse (definition.codes.typed).
  classifyTyped(text) {
    const separator = this.decimalSeparator();
    return mlWithUtf16Texts([text, separator],
      (typed, sep) => _ml_length_typed(typed, text.length, sep, separator.length));
  }
}
