// The participant screen (`&full-screen` beside `?experiment=`): the stimulus
// alone, one image pixel a device pixel, in the middle of a white screen, and
// under it the instruction and the progress; no field, no button, no digit
// that gives the length away. The window is still built (the logic reads its
// fields), but never shown. Where each part goes and what each key does are
// the shared C++ code's (participant_screen.h); this only puts them on the
// page. Fullscreen needs a user's gesture, so a start button comes first.

'use strict';

class MlParticipantScreen {
  // begin(): starts the window's logic, once the participant has pressed 開始.
  constructor(page, begin) {
    this.page = page;
    this.begin = begin;
    this.started = false;
    this.element = document.createElement('div');
    this.element.id = 'participant';
    this.canvas = document.createElement('canvas');
    const image = page.definition.controls.find((control) => control.kind === 'image');
    this.canvas.width = image.width;
    this.canvas.height = image.height;
    this.instruction = document.createElement('div');
    this.progress = document.createElement('div');
    this.start = document.createElement('button');
    this.start.type = 'button';
    this.start.id = 'participantStart';
    this.start.textContent = '開始';
    this.start.addEventListener('click', () => this.onStart());
    this.element.append(this.canvas, this.instruction, this.progress, this.start);
    document.body.appendChild(this.element);
    this.question = mlBuildQuestionBox(page, UTF8ToString(_ml_stop_question()));
    this.start.focus();
  }

  async onStart() {
    this.start.remove();
    // Refused (a frame without the permission, a browser that says no), the
    // experiment runs in the page as it is.
    try {
      await document.documentElement.requestFullscreen();
    } catch (e) {
      // the page as it is
    }
    this.started = true;
    this.element.classList.add('running');
    this.begin();
    this.lay();
    window.addEventListener('resize', () => this.lay());
    document.addEventListener('fullscreenchange', () => {
      this.lay();
      // The browser takes Esc to leave fullscreen and may keep the key from
      // the page: leaving it counts as Esc.
      if (!document.fullscreenElement) this.escape();
    });
    document.addEventListener('keydown', (event) => this.onKey(event));
  }

  // The viewport in device pixels, its corner on a whole device pixel; each
  // part placed there by the shared layout, the canvas shown at exactly its
  // own size in device pixels.
  lay() {
    if (this.page.ended) return;
    const ratio = window.devicePixelRatio || 1;
    const lineHeight = Math.round(28 * ratio);
    const parts = _ml_participant_layout(Math.floor(window.innerWidth * ratio),
      Math.floor(window.innerHeight * ratio), lineHeight) >> 2;
    const [left, top, instructionTop, progressTop, height] = HEAP32.subarray(parts, parts + 5);
    this.canvas.style.transform = `translate(${left / ratio}px, ${top / ratio}px) scale(${1 / ratio})`;
    const place = (line, at) => {
      line.style.top = at / ratio + 'px';
      line.style.height = line.style.lineHeight = height / ratio + 'px';
    };
    place(this.instruction, instructionTop);
    place(this.progress, progressTop);
  }

  putPixels(rgba, x, y, width, height) {
    if (!this.context) this.context = this.canvas.getContext('2d');
    this.context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), x, y);
  }

  showLines(instruction, progress) {
    this.instruction.textContent = instruction;
    this.progress.textContent = progress;
  }

  onKey(event) {
    const codes = this.page.codes.participantKey;
    const key = {
      ArrowUp: codes.up, ArrowDown: codes.down, ' ': codes.space, Enter: codes.enter, Escape: codes.escape,
    }[event.key];
    if (key === undefined || this.page.ended || this.question.open || this.page.errorBox.open) return;
    event.preventDefault();
    if (key === codes.escape) this.escape(event.repeat);
    else _ml_participant_key(key, event.repeat ? 1 : 0);
  }

  // Esc: before the end, asks whether to stop; after it, ends at once.
  escape(repeat = false) {
    if (this.page.ended || this.question.open) return;
    const action = _ml_participant_key(this.page.codes.participantKey.escape, repeat ? 1 : 0);
    if (action === this.page.codes.participantAction.close) this.close();
    else if (action === this.page.codes.participantAction.askToStop) this.ask();
  }

  ask() {
    this.question.ask((stop) => {
      if (stop) {
        this.close();
      } else if (!document.fullscreenElement) {
        // The answer is a gesture: fullscreen may be asked for again.
        document.documentElement.requestFullscreen().catch(() => {});
      }
    });
  }

  // The running trial ends as closed, as closing the window ends it, and the
  // page shows that the program has ended.
  close() {
    this.element.remove();
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    this.page.close();
  }
}

// A question box in the error box's frame, with はい and いいえ; いいえ has the
// focus, and Esc on the box answers いいえ. ask(answer) shows it and calls
// answer(true for はい) once.
function mlBuildQuestionBox(page, question) {
  const box = mlBuildBox(page, 'questionBox',
    '<circle cx="16" cy="16" r="15" fill="#2060d0" stroke="#103080"/>' +
    '<text x="16" y="23" font-size="20" font-weight="bold" text-anchor="middle" fill="#fff">?</text>');
  box.querySelector('.message').textContent = question;
  const no = box.querySelector('button');
  no.textContent = 'いいえ';
  const yes = document.createElement('button');
  yes.type = 'button';
  yes.textContent = 'はい';
  no.before(yes);
  let answer = null;
  yes.addEventListener('click', () => { answer = true; box.close(); });
  box.addEventListener('close', () => {
    const stop = answer === true;
    answer = null;
    if (box.answered) box.answered(stop);
  });
  box.ask = (answered) => {
    box.answered = answered;
    box.showModal();
    no.focus();
  };
  return box;
}
