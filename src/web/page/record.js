// Trial records in the page, asked for in its address: `?record`, with
// `&participant=ID` and, from a study page that frames this one, `&origin=`
// that page's origin. The window's logic (web_recording.cpp) hands over each
// finished trial's row; this script posts it to the framing page, keeps the
// run in the browser's local storage so that a reload loses nothing, and
// offers the run as a CSV file once the program has ended. The columns, the
// cells and the CSV text are the shared C++ code's; without `?record` none of
// this runs.

// Storage keys: in local storage (per origin, kept until cleared) the run
// under its file name; in session storage (per origin and browser tab, so a
// reload finds it and a new tab does not) the run a participant has going,
// until the program ends: { name, trials (numbered so far), open (a page of
// this tab has it going) }.
const ML_RECORD_KEY = 'muller-lyer-record:';
const ML_RECORD_GOING_KEY = 'muller-lyer-record-going:';
// The shape of the posted messages and of the stored runs.
const ML_RECORD_VERSION = 1;

// The error box's text when the address records under a participant code
// that holds a control character (NUL, a line break) or is not UTF-8, as the
// desktop refuses it; '' when it is plain or nothing records. Passed with its
// length: a NUL inside stays in it.
function mlParticipantFault(params) {
  if (!params.has('participant') || !(params.has('record') || params.has('experiment'))) return '';
  const text = params.get('participant');
  const size = lengthBytesUTF8(text);
  const buffer = _malloc(size + 1);
  try {
    stringToUTF8(text, buffer, size + 1);
    return UTF8ToString(_ml_participant_fault(buffer, size));
  } finally {
    _free(buffer);
  }
}

class MlRecording {
  // The recording the page's address asks for, started before the window's
  // first trial; null when it asks for none.
  static fromAddress(page) {
    const params = new URLSearchParams(location.search);
    if (!params.has('record') && !params.has('experiment')) return null;
    const origin = params.has('origin') ? params.get('origin') : null;
    const recording = new MlRecording(page, params.get('participant') || '', origin);
    recording.experiment = params.has('experiment') ? params.get('experiment') : null;
    recording.start();
    return recording;
  }

  // After a reload, the seed of the experiment this tab's run had going from
  // the same address, so that the schedule is planned again as it was (an
  // address without &seed= would draw a new one); else ''.
  static resumedSeed(params) {
    if (!params.has('experiment') || params.has('seed')) return '';
    const probe = new MlRecording(null, params.get('participant') || '', null);
    const tabRun = probe.tabRun();
    const stored = tabRun && !tabRun.open ? probe.storedRun(tabRun.name) : null;
    return stored && !stored.ended && stored.experiment === params.get('experiment')
      && typeof stored.seed === 'string' ? stored.seed : '';
  }

  constructor(page, participant, origin) {
    this.page = page;
    this.participant = participant;
    // Rows go only to the page that frames this one, and only to the origin it
    // names; one that names none gets them wherever it is (see README). A value
    // that is not an origin as the browser writes it (a typo, "null", nothing)
    // gets no rows: broadcasting them would send them to any framing page.
    this.framed = window.parent !== window;
    this.refusedOrigin = origin !== null && !mlIsOrigin(origin) ? origin : null;
    this.targetOrigin = origin === null ? '*' : this.refusedOrigin === null ? origin : null;
    this.header = JSON.parse(UTF8ToString(_ml_record_header())); // { columns, csv }
    this.lines = new Set(); // the rows handed over, as their CSV lines
    this.ended = false;
    this.experiment = null; // ?experiment='s address, and its seed as text
    this.seed = null;
  }

  start() {
    // A run that a reload cut short goes on: the same name and start, its
    // trials numbered on, when the browser kept all its rows. When it did not,
    // or when another tab has it going (this tab is a copy of that one, with
    // its session storage), a new run starts, and the error box says so.
    const tabRun = this.tabRun();
    const stored = tabRun ? this.storedRun(tabRun.name) : null;
    let going = null;
    let otherTab = false;
    let replaced = null;
    if (tabRun && tabRun.open) {
      otherTab = true;
      replaced = tabRun.name;
    } else if (tabRun && !(stored && stored.ended)) {
      if (stored && stored.trials === tabRun.trials) going = stored;
      else if (stored || tabRun.trials > 0) replaced = tabRun.name;
    }
    const run = JSON.parse(mlWithTexts(
      [this.participant, going ? going.name : '', going ? going.runStart : '', replaced || ''],
      (p, name, runStart, other) => UTF8ToString(_ml_record_start(p, name, runStart, going ? going.trials : 0, other))));
    this.name = run.name;
    this.download = run.download;
    this.open = true;
    this.runStart = run.runStart;
    this.trials = going ? going.trials : 0;
    // The rows kept under that name stay in the run's file: the run's own from
    // before the reload, or those of an earlier run that started in the same
    // second, as the desktop appends to a record file of the same name.
    const kept = going || this.storedRun(this.name);
    this.rows = kept ? kept.rows : [];
    this.rows.forEach((line) => this.lines.add(line));
    // An experiment goes on after the trials finished before the reload, as a
    // rerun into the same record file does on the desktop.
    if (this.experiment !== null) {
      this.seed = String(_ml_experiment_seed() >>> 0);
      mlWithTexts([this.participant, this.csv()], (p, csv) => _ml_experiment_resume(p, csv));
    }
    this.save();
    const label = document.getElementById('Label32');
    if (label) {
      label.textContent = run.label;
      label.title = run.label; // the whole name, where the window cuts the label off
    }
    const notices = [];
    if (this.refusedOrigin !== null) {
      notices.push(mlWithTexts([this.refusedOrigin], (o) => UTF8ToString(_ml_record_origin_message(o))));
    }
    if (replaced !== null) {
      notices.push(mlWithTexts([replaced, this.name],
        (previous, name) => UTF8ToString(_ml_record_new_run_message(otherTab ? 1 : 0, previous, name))));
    }
    if (notices.length) this.page.showError(notices.join('\n'));

    // A page closed or reloaded mid-trial: the trial ends as closed, stored
    // (local storage writes at once) and posted, before the page goes. Then
    // the run is free for the tab's next page (a reload); a copy of the tab
    // taken while this page lives finds it open.
    window.addEventListener('pagehide', () => {
      if (!this.page.ended) _ml_close();
      this.open = false;
      this.saveTabRun();
    });
    // Back from the browser's page cache after that: the run goes on as after
    // a reload.
    window.addEventListener('pageshow', (event) => {
      if (event.persisted && !this.page.ended) location.reload();
    });
  }

  // A finished row from the window's logic; false when storage refused it.
  // A row handed over again (after a refusal) is only stored again.
  keep(csvLine, json) {
    if (!this.lines.has(csvLine)) {
      this.lines.add(csvLine);
      this.rows.push(csvLine);
      const row = JSON.parse(json);
      this.trials = Math.max(this.trials, Number(row.trial));
      this.post({ type: 'muller-lyer-trial', version: ML_RECORD_VERSION, run: this.name,
        header: this.header.columns, row, csv: csvLine });
    }
    return this.save();
  }

  // The program has ended (the close button, Alt+C, C): the run is complete.
  // The ended notice gets the CSV file's download; the framing page the file.
  programEnded(notice) {
    this.ended = true;
    this.save();
    const csv = this.csv();
    this.post({ type: 'muller-lyer-ended', version: ML_RECORD_VERSION, run: this.name, trials: this.rows.length, csv });
    const line = document.createElement('p');
    const link = document.createElement('a');
    link.id = 'recordDownload';
    // The run's name cut to what every file system takes (a long participant
    // code); a browser cancels a download whose name its disk refuses.
    link.download = this.download;
    link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
    link.textContent = '試行の記録をダウンロード: ' + this.download;
    line.appendChild(link);
    notice.appendChild(line);
  }

  // The run's CSV file: the header row and every row, each ended by CRLF.
  csv() {
    return this.header.csv + this.rows.join('');
  }

  post(message) {
    if (!this.framed || this.targetOrigin === null) return;
    try {
      window.parent.postMessage(message, this.targetOrigin);
    } catch (e) {
      // An origin that is no origin: nothing is posted.
    }
  }

  // The whole run, written again with each row: a row that storage refused is
  // stored with the next. While the run goes on, the participant's key names it.
  save() {
    const stored = mlStorage('localStorage', (s) => {
      s.setItem(ML_RECORD_KEY + this.name, JSON.stringify({
        version: ML_RECORD_VERSION, name: this.name, participant: this.participant, runStart: this.runStart,
        trials: this.trials, ended: this.ended, header: this.header.csv, rows: this.rows,
        experiment: this.experiment, seed: this.seed,
      }));
      return true;
    });
    this.saveTabRun();
    return stored === true;
  }

  // The tab's going run in session storage, or none once the program ended.
  saveTabRun() {
    mlStorage('sessionStorage', (s) => {
      const goingKey = ML_RECORD_GOING_KEY + this.participant;
      if (!this.ended) {
        s.setItem(goingKey, JSON.stringify({ name: this.name, trials: this.trials, open: this.open }));
      } else {
        const tabRun = this.tabRun();
        if (tabRun && tabRun.name === this.name) s.removeItem(goingKey);
      }
    });
  }

  // The run this tab has going for the participant, as saveTabRun keeps it;
  // else null.
  tabRun() {
    try {
      const run = JSON.parse(mlStorage('sessionStorage', (s) => s.getItem(ML_RECORD_GOING_KEY + this.participant)));
      const valid = run && typeof run.name === 'string' && Number.isInteger(run.trials) && typeof run.open === 'boolean';
      return valid ? run : null;
    } catch (e) {
      return null;
    }
  }

  // The run stored under that name, when it is one of this page's with these
  // columns; else null.
  storedRun(name) {
    try {
      const run = JSON.parse(mlStorage('localStorage', (s) => s.getItem(ML_RECORD_KEY + name)));
      const valid = run && run.version === ML_RECORD_VERSION && run.header === this.header.csv &&
        run.name === name && Array.isArray(run.rows) && Number.isInteger(run.trials) && typeof run.runStart === 'string';
      return valid ? run : null;
    } catch (e) {
      return null;
    }
  }
}

// Whether the text is an origin as the browser writes it, scheme://host[:port]
// (what event.origin says): the URL parser's own serialisation of it, and not
// the opaque origin ("null", which javascript: and file: addresses have).
function mlIsOrigin(text) {
  try {
    const origin = new URL(text).origin;
    return origin !== 'null' && origin === text;
  } catch (e) {
    return false;
  }
}

// use(the storage of that name), or null where the browser gives none (blocked
// in a frame, full, or refused).
function mlStorage(which, use) {
  try {
    return use(window[which]);
  } catch (e) {
    return null;
  }
}
