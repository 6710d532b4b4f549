// The summary page: the record files chosen or dropped are read in the
// browser and summarised by the WebAssembly module (ml_summary_json, the C++
// summary of muller-lyer-render --summary); the page shows its figures as
// tables and plots, in Japanese or English, and offers them as files.

'use strict';

// Each recorded setting's short name, by its record column, from the core's
// settings table (mlSettingTable, written at build time).
function mlSettingLabels(language) {
  return Object.fromEntries(mlSettingTable.filter((setting) => setting.column !== '')
    .map((setting) => [setting.column, setting[language]]));
}

const mlSummaryTexts = {
  ja: {
    title: '記録のまとめ',
    language: 'English',
    privacy: '選んだファイルはこのコンピューターの中で読むだけで、どこにも送りません。',
    choose: '記録ファイル（CSV）を選ぶか、ここにドロップしてください（複数可）:',
    conditionsTitle: '条件ごとの結果（参加者の平均）',
    participantsTitle: '参加者ごとの結果',
    magnitudeTitle: '錯視量',
    trialsTitle: '各試行の調整結果',
    conditionColumns: ['条件', '標準刺激の長さ', '参加者数', 'PSE', 'SD', 'SE', '錯視量 (%)', 'PSE（上昇系列）', 'PSE（下降系列）'],
    participantColumns: ['参加者', '条件', '試行数', 'PSE', '錯視量 (%)'],
    csv: 'CSV で保存', svg: 'SVG で保存', png: 'PNG で保存',
    notAvailable: '—', onlyOne: '—（1名のみ）', noParticipant: '（なし）',
    magnitudeAxis: '錯視量 (%)', conditionAxis: '条件',
    leftOut: (name, why) => `${name} は除外しました: ${why}`,
    rowLeftOut: (where, why) => `${where}: 除外した試行 — ${why}`,
    ownRun: (where, name) => `${where}: 参加者コードのない記録 — この回を 1 名の参加者 ${name} として数えました`,
    twice: (name, earlier) => `${name} は ${earlier} と同じ内容のため、1 回だけ数えました（2 つ目を除外）`,
    unreadable: (name) => `${name} は読めませんでした`,
    noTrial: '数える試行がありません。',
    reading: '記録ファイルを読んでいます…', summarising: '集計しています…',
    failed: (why) => `集計できませんでした: ${why}`,
    pictureLeftOut: (trials, most) => `試行が ${most} を超えるため（${trials} 試行）、この図は描きません。表と CSV にはすべての試行が入っています。`,
    moreNotes: (count) => `ほかに ${count} 件の注記があります（省略）`,
    moreRows: (count) => `ほかに ${count} 行あります（表示を省略。CSV にはすべて入っています）`,
    settingNames: mlSettingLabels('labelJa'),
    constantTitle: '恒常法（判断試行）の結果',
    constantScope: (judgments, people, adjustments) => `判断試行 ${judgments} 回（${people} 名）をまとめました。`
      + (adjustments > 0 ? `上の調整法の表は調整試行 ${adjustments} 回だけを数えています。` : ''),
    constantExplained: [
      'PSE（主観的等価点）: 外向図形が内向図形と同じ長さに見える長さ（「長い」が 50 % になる点）',
      'DL（弁別閾）: (x75 − x25) / 2。「長い」が 25 % から 75 % になるまでの長さの半分で、小さいほど判断が鋭いことを示します',
      '錯視量: (標準 − PSE) / 標準 × 100 %（調整法と同じ定義）。正なら外向図形が長く見えています',
    ],
    constantClassTitle: '条件ごとの結果（推定できた参加者の PSE の平均）',
    constantFitsTitle: '参加者ごとの心理測定関数（最尤法、推測率・見落とし率 0）',
    constantLevelsTitle: '提示した長さごとの回答',
    psychometricTitle: '心理測定関数の図（プロビット）',
    levelsCsv: 'R 用の水準表（CSV）を保存',
    constantClassColumns: ['条件', '標準刺激の長さ', 'モデル', '参加者数', '推定できた人数', 'PSE', 'SD', 'SE', '恒常誤差', '錯視量 (%)'],
    constantFitColumns: ['参加者', '条件', 'モデル', '当てはめ', 'PSE', 'x25', 'x75', 'DL', 'PSE の SE', '恒常誤差', '錯視量 (%)', '直線補間の 50 % 点'],
    constantLevelColumns: ['参加者', '条件', '長さ x', '提示回数 n', '「長い」k', '割合 p'],
    models: { probit: 'プロビット', logit: 'ロジット' },
    outcomes: { fitted: '推定', not_estimable: '推定できない', not_converged: '収束しない', refused: '水準不足' },
    who: (id, condition) => `参加者 ${id}・${condition}`,
    fallsAt: (who, at) => `${who}: 長さが増えるのに「長い」の割合が下がっています（x = ${at}）`,
    curveFalls: (who) => `${who}: 当てはめた曲線が右下がりです（DL が負）`,
    notEstimable: (who, why, point) => `${who}: 推定できません（${why}）。直線補間による 50 % 点: ${point}`,
    notConverged: (who, model) => `${who}: ${model}の当てはめが収束しませんでした`,
    tooFewLevels: (who, levels) => `${who}: 水準が 3 つ未満（${levels} 水準）のため当てはめません`,
    whyNot: { shorter: 'すべて「短い」', longer: 'すべて「長い」', separation: '「短い」から「長い」へ一段で分かれています（完全分離）' },
    limitsTitle: '極限法の結果',
    staircaseTitle: '階段法（1 アップ 1 ダウン）の結果',
    adaptiveScope: (presentations, people) => `提示 ${presentations} 回（${people} 名）をまとめました。`,
    limitsSeriesTitle: '系列ごとの移行点（3 件法は上下の閾とその中点）',
    staircaseSeriesTitle: '系列ごとの推定値（捨てる反転のあとの反転点の長さの平均）',
    adaptiveParticipantsTitle: '参加者ごとの結果',
    adaptiveClassTitle: '条件ごとの結果（参加者の PSE の平均）',
    staircasePlotTitle: '階段法の系列の図',
    seriesCsv: 'R 用の提示ごとの表（CSV）を保存',
    adaptiveColumns: {
      participant: '参加者', condition: '条件', standard: '標準刺激の長さ', run: '回', series: '系列', track: '系列',
      direction: '方向', categories: '判断の種類', presentations: '提示回数', end: '終わり方', lower: '下弁別閾',
      upper: '上弁別閾', point: '移行点', reversals: '反転回数', stop: '終了の理由', discard: '捨てる反転',
      estimate: '推定値', lengths: '長さの推移（* は反転）', left_out: '除外した系列', pse_ascending: 'PSE（上昇系列）',
      pse_descending: 'PSE（下降系列）', pse: 'PSE', sd: 'SD', se: 'SE', constant_error: '恒常誤差',
      magnitude_pct: '錯視量 (%)', descending_minus_ascending: '下降 − 上昇', upper_limen: '上弁別閾',
      lower_limen: '下弁別閾', uncertainty_interval: '不確定帯', dl: 'DL', tracks: '系列数', participants: '参加者数',
      with_pse: 'PSE のある人数',
    },
    adaptiveWords: {
      ascending: '上昇', descending: '下降', changed: '変化', at_limit: '変化なし（長さの限界）',
      end_answer_first: '最初から終わりの回答', unfinished: '途中で終了', reversals: '反転回数に達した',
      max_trials: '最大試行数に達した',
    },
    adaptiveNote: (note) => `注記: ${note}`,
  },
  en: {
    title: 'Summary of trial records',
    language: '日本語',
    privacy: 'The files you choose are read on this computer only and sent nowhere.',
    choose: 'Choose record files (CSV) or drop them here (any number):',
    conditionsTitle: 'Per condition (mean of the participants)',
    participantsTitle: 'Per participant',
    magnitudeTitle: 'Illusion magnitude',
    trialsTitle: 'Each trial\'s adjusted length',
    conditionColumns: ['Condition', 'Standard', 'Participants', 'PSE', 'SD', 'SE', 'Magnitude (%)', 'PSE (ascending)', 'PSE (descending)'],
    participantColumns: ['Participant', 'Condition', 'Trials', 'PSE', 'Magnitude (%)'],
    csv: 'Save as CSV', svg: 'Save as SVG', png: 'Save as PNG',
    notAvailable: '—', onlyOne: '— (one participant)', noParticipant: '(none)',
    magnitudeAxis: 'Magnitude (%)', conditionAxis: 'Condition',
    leftOut: (name, why) => `${name} left out: ${why}`,
    rowLeftOut: (where, why) => `${where}: trial left out — ${why}`,
    ownRun: (where, name) => `${where}: no participant code — the run counts as participant ${name}`,
    twice: (name, earlier) => `${name} has the same contents as ${earlier}: counted once (the second left out)`,
    unreadable: (name) => `${name} could not be read`,
    noTrial: 'No trial to summarise.',
    reading: 'Reading the record files…', summarising: 'Summarising…',
    failed: (why) => `Could not summarise: ${why}`,
    pictureLeftOut: (trials, most) => `More than ${most} trials (${trials}): this picture is not drawn. The tables and the CSV hold every trial.`,
    moreNotes: (count) => `${count} more notes (not shown)`,
    moreRows: (count) => `${count} more rows (not shown; the CSV holds them all)`,
    settingNames: mlSettingLabels('labelEn'),
    constantTitle: 'Method of constant stimuli (judgment trials)',
    constantScope: (judgments, people, adjustments) => `${judgments} judgments of ${people} participants.`
      + (adjustments > 0 ? ` The adjustment tables above count the ${adjustments} adjustment trials alone.` : ''),
    constantExplained: [
      'PSE (point of subjective equality): the outward figure\'s length that looks as long as the inward figure (where "longer" is 50 %)',
      'DL (difference limen): (x75 − x25) / 2, half the lengths from 25 % to 75 % "longer"; the smaller, the sharper the judgments',
      'Magnitude: (standard − PSE) / standard × 100 %, as for adjustment; positive when the outward figure looks longer',
    ],
    constantClassTitle: 'Per condition (mean of the estimable participants\' PSEs)',
    constantFitsTitle: 'Psychometric function per participant (maximum likelihood, guess and lapse rates 0)',
    constantLevelsTitle: 'Answers per length shown',
    psychometricTitle: 'Psychometric functions (probit)',
    levelsCsv: 'Save the levels table for R (CSV)',
    constantClassColumns: ['Condition', 'Standard', 'Model', 'Participants', 'Estimable', 'PSE', 'SD', 'SE', 'Constant error', 'Magnitude (%)'],
    constantFitColumns: ['Participant', 'Condition', 'Model', 'Fit', 'PSE', 'x25', 'x75', 'DL', 'SE of PSE', 'Constant error', 'Magnitude (%)', '50 % point (interpolated)'],
    constantLevelColumns: ['Participant', 'Condition', 'Length x', 'Shown n', '"Longer" k', 'Proportion p'],
    models: { probit: 'probit', logit: 'logit' },
    outcomes: { fitted: 'fitted', not_estimable: 'not estimable', not_converged: 'not converged', refused: 'too few levels' },
    who: (id, condition) => `Participant ${id}, ${condition}`,
    fallsAt: (who, at) => `${who}: the proportion of "longer" falls as the length rises (x = ${at})`,
    curveFalls: (who) => `${who}: the fitted curve falls (DL negative)`,
    notEstimable: (who, why, point) => `${who}: not estimable (${why}); the 50 % point by linear interpolation: ${point}`,
    notConverged: (who, model) => `${who}: the ${model} fit did not converge`,
    tooFewLevels: (who, levels) => `${who}: fewer than 3 levels (${levels}): no fit`,
    whyNot: { shorter: 'every answer "shorter"', longer: 'every answer "longer"', separation: '"shorter" and "longer" parted in one step (complete separation)' },
    limitsTitle: 'Method of limits',
    staircaseTitle: 'Staircase (one up, one down)',
    adaptiveScope: (presentations, people) => `${presentations} presentations of ${people} participants.`,
    limitsSeriesTitle: 'Transition point per series (with three categories the limens and their midpoint)',
    staircaseSeriesTitle: 'Estimate per track (the mean of the reversal lengths after the discarded ones)',
    adaptiveParticipantsTitle: 'Per participant',
    adaptiveClassTitle: 'Per condition (mean of the participants\' PSEs)',
    staircasePlotTitle: 'The staircase\'s tracks',
    seriesCsv: 'Save the presentations for R (CSV)',
    adaptiveColumns: {},
    adaptiveWords: {},
    adaptiveNote: (note) => `Note: ${note}`,
  },
};

const mlSummary = {
  language: 'ja',
  result: null, // the module's JSON, parsed
  names: [],    // the files' names, by index
  pageNotes: [], // notes of the page itself (a file twice, one unreadable)
};

function mlText() {
  return mlSummaryTexts[mlSummary.language];
}

function mlElement(tag, attributes = {}, text) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// --- reading -------------------------------------------------------------------

// Reading and summarising run in a worker of their own, started from this
// very script (the module is in it), so that a million rows keep the page
// answering and its progress bar moving. The served page starts it from the
// script's file; the one file, whose script is inline, from a Blob of it.
const mlInWorker = typeof document === 'undefined';
const mlOwnScript = mlInWorker ? null : document.currentScript;

function mlStartWorker() {
  if (mlOwnScript.src) return new Worker(mlOwnScript.src);
  const url = URL.createObjectURL(new Blob([mlOwnScript.textContent], { type: 'text/javascript' }));
  const worker = new Worker(url);
  URL.revokeObjectURL(url);
  return worker;
}

// A file is read in slices so that the page can show how far it got.
const mlSliceBytes = 4 << 20;

async function mlReadFile(file, onBytes) {
  const bytes = new Uint8Array(file.size);
  for (let at = 0; at < file.size; at += mlSliceBytes) {
    const slice = new Uint8Array(await file.slice(at, at + mlSliceBytes).arrayBuffer());
    bytes.set(slice, at);
    onBytes(slice.length);
  }
  return bytes;
}

function mlSameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (let k = 0; k < a.length; k += 1) if (a[k] !== b[k]) return false;
  return true;
}

// In the worker: each file into the module's file system under a folder of
// its own, so that names never clash and a note's place ("/records/3/a.csv:8")
// tells its file; then the summary. Posts {read, total} as the bytes come in,
// {summarising: true}, then {done: {result, paths, pageNotes}}.
async function mlWorkerSummarise(files) {
  const total = files.reduce((sum, file) => sum + file.size, 0);
  let read = 0;
  const pageNotes = [];
  const filePaths = []; // by file: the path the module reads it under
  const seen = [];
  const paths = [];
  const pathIndex = [];
  try { FS.mkdir('/records'); } catch (e) { /* there from before */ }
  for (let i = 0; i < files.length; i += 1) {
    let bytes = null;
    try {
      bytes = await mlReadFile(files[i], (count) => {
        read += count;
        postMessage({ read, total });
      });
    } catch (e) {
      pageNotes.push({ kind: 'unreadable', file: i });
      continue;
    }
    const earlier = seen.find((other) => mlSameBytes(other.bytes, bytes));
    if (earlier) {
      pageNotes.push({ kind: 'twice', file: i, earlier: earlier.file });
      continue;
    }
    seen.push({ bytes, file: i });
    const folder = `/records/${i}`;
    try { FS.mkdir(folder); } catch (e) { /* there from before */ }
    const path = `${folder}/${files[i].name.replace(/[\/\n]/g, '_')}`;
    filePaths[i] = path;
    FS.writeFile(path, bytes);
    paths.push(path);
    pathIndex.push(i);
  }
  postMessage({ summarising: true });
  const result = JSON.parse(mlWithSummaryText(paths.join('\n')));
  // The module numbers the files it was given; the page, those chosen.
  result.notes.forEach((note) => { note.file = pathIndex[note.file]; });
  paths.forEach((path) => FS.unlink(path));
  postMessage({ done: { result, paths: filePaths, pageNotes } });
}

function mlWithSummaryText(paths) {
  const size = lengthBytesUTF8(paths) + 1;
  const buffer = _malloc(size);
  stringToUTF8(paths, buffer, size);
  try {
    return UTF8ToString(_ml_summary_json(buffer));
  } finally {
    _free(buffer);
  }
}

// The worker's side: files come in a message each (one at a time: the page
// sends the next only after the last is done), once the module is ready.
function mlWireWorker() {
  let ready = false;
  const waiting = [];
  // A summary that fails (the module out of memory) is told, not left hanging.
  const summarise = (files) => mlWorkerSummarise(files).catch((e) => postMessage({ failed: String((e && e.message) || e) }));
  self.onmessage = (e) => {
    if (ready) summarise(e.data.files);
    else waiting.push(e.data.files);
  };
  Module['onRuntimeInitialized'] = () => {
    ready = true;
    waiting.splice(0).forEach(summarise);
  };
}

// The page's side: the files to the worker, its progress on the bar, its
// summary shown. Files chosen while a summary is under way wait for it.
function mlSummariseFiles(files) {
  const chosen = [...files];
  if (chosen.length === 0) return;
  if (mlSummary.busy) {
    mlSummary.next = chosen;
    return;
  }
  mlSummary.busy = true;
  if (!mlSummary.worker) mlSummary.worker = mlStartWorker();
  const progress = document.getElementById('progress');
  const progressText = document.getElementById('progressText');
  document.getElementById('working').classList.remove('hidden');
  progress.value = 0;
  progressText.textContent = mlText().reading;
  mlSummary.worker.onmessage = (e) => {
    const message = e.data;
    if (message.read !== undefined) {
      progress.value = message.total ? message.read / message.total : 1;
    } else if (message.summarising) {
      progress.removeAttribute('value'); // no measure of the summary's own work: the bar moves on its own
      progressText.textContent = mlText().summarising;
    } else if (message.failed !== undefined) {
      document.getElementById('working').classList.add('hidden');
      document.getElementById('notes').replaceChildren(mlElement('li', { class: 'file' }, mlText().failed(message.failed)));
      mlSummary.busy = false;
    } else if (message.done) {
      mlSummary.names = chosen.map((file) => file.name);
      mlSummary.paths = message.done.paths;
      mlSummary.pageNotes = message.done.pageNotes;
      mlSummary.result = message.done.result;
      document.getElementById('working').classList.add('hidden');
      mlShowResult();
      mlSummary.busy = false;
      const next = mlSummary.next;
      mlSummary.next = null;
      if (next) mlSummariseFiles(next);
    }
  };
  mlSummary.worker.postMessage({ files: chosen });
}

// --- showing -------------------------------------------------------------------

function mlShowTexts() {
  const texts = mlText();
  document.documentElement.lang = mlSummary.language;
  document.title = texts.title;
  for (const id of ['title', 'privacy', 'conditionsTitle', 'participantsTitle', 'magnitudeTitle', 'trialsTitle',
    'constantTitle', 'constantClassTitle', 'constantFitsTitle', 'constantLevelsTitle', 'psychometricTitle']) {
    document.getElementById(id).textContent = texts[id];
  }
  document.getElementById('language').textContent = texts.language;
  document.getElementById('chooseText').textContent = texts.choose;
  for (const id of ['conditionsCsv', 'participantsCsv', 'constantClassCsv', 'constantFitsCsv']) {
    document.getElementById(id).textContent = texts.csv;
  }
  document.getElementById('constantLevelsCsv').textContent = texts.levelsCsv;
  for (const id of ['limitsTitle', 'staircaseTitle', 'limitsSeriesTitle', 'staircaseSeriesTitle', 'staircasePlotTitle']) {
    document.getElementById(id).textContent = texts[id];
  }
  for (const method of ['limits', 'staircase']) {
    document.getElementById(method + 'ParticipantsTitle').textContent = texts.adaptiveParticipantsTitle;
    document.getElementById(method + 'ClassTitle').textContent = texts.adaptiveClassTitle;
    document.getElementById(method + 'SeriesCsv').textContent = texts.seriesCsv;
    for (const table of ['series', 'byParticipant', 'classes']) document.getElementById(method + '-' + table + 'Csv').textContent = texts.csv;
  }
  for (const id of ['magnitudeSvg', 'trialsSvg', 'psychometricSvg', 'staircaseSvg']) document.getElementById(id).textContent = texts.svg;
  for (const id of ['magnitudePng', 'trialsPng', 'psychometricPng', 'staircasePng']) document.getElementById(id).textContent = texts.png;
}

// A place in a note with the file's name for the module's path: the whole
// path the file was given under, which may hold ':' as the place's line does.
function mlWhere(where) {
  const folder = /^\/records\/(\d+)\//.exec(where);
  const path = folder ? mlSummary.paths[Number(folder[1])] : undefined;
  return path !== undefined && where.startsWith(path)
    ? mlSummary.names[Number(folder[1])] + where.slice(path.length) : where;
}

// A note's text with each file's path (an earlier trial's place) as its name.
function mlNamesIn(text) {
  return mlSummary.paths.reduce((shown, path, i) => (path === undefined ? shown : shown.split(path).join(mlSummary.names[i])), text);
}

function mlShowNotes() {
  const texts = mlText();
  const list = document.getElementById('notes');
  list.replaceChildren();
  for (const note of mlSummary.pageNotes) {
    const name = mlSummary.names[note.file];
    const text = note.kind === 'twice' ? texts.twice(name, mlSummary.names[note.earlier]) : texts.unreadable(name);
    list.append(mlElement('li', { class: 'file' }, text));
  }
  // A huge input may bring a note for every row: the first ones show.
  const { notes } = mlSummary.result;
  for (const note of notes.slice(0, mlMostShown)) {
    const ownRun = /^no participant code: the run counts as participant '(.*)'$/.exec(note.text);
    const text = note.leftOut
      ? texts.leftOut(mlSummary.names[note.file], `${mlWhere(note.where)}: ${note.text}`)
      : ownRun ? texts.ownRun(mlWhere(note.where), ownRun[1])
        : texts.rowLeftOut(mlWhere(note.where), mlNamesIn(note.text.replace(/^trial left out: /, '')));
    list.append(mlElement('li', { class: note.leftOut ? 'file' : 'row' }, text));
  }
  if (notes.length > mlMostShown) list.append(mlElement('li', { class: 'row' }, texts.moreNotes(notes.length - mlMostShown)));
  for (const note of mlConstantNotes().slice(0, mlMostShown)) list.append(mlElement('li', { class: 'row constant' }, note));
  if (mlSummary.result.conditions.length === 0 && mlSummary.result.constant.judgments === 0
    && mlSummary.result.limits.presentations === 0 && mlSummary.result.staircase.presentations === 0) {
    list.append(mlElement('li', { class: 'file' }, texts.noTrial));
  }
}

// The figures of the two tables, as the page shows them and as CSV holds
// them (there "NA" stays "NA").
function mlConditionRows(shown) {
  const texts = mlText();
  return mlSummary.result.conditions.map((c) => {
    const spread = (value) => (!shown || value !== 'NA' ? value : c.participants === 1 ? texts.onlyOne : texts.notAvailable);
    const figure = (value) => (!shown || value !== 'NA' ? value : texts.notAvailable);
    return [c.name, String(c.standard), String(c.participants), figure(c.pse), spread(c.sd), spread(c.se),
      figure(c.magnitude), figure(c.pseAscending), figure(c.pseDescending)];
  });
}

function mlParticipantRows(shown) {
  const texts = mlText();
  const { participants, conditions } = mlSummary.result;
  return mlSummary.result.byParticipant.map((row) => {
    const figure = (value) => (!shown || value !== 'NA' ? value : texts.notAvailable);
    const id = participants[row.participant];
    return [shown && id === '' ? texts.noParticipant : id, conditions[row.condition].name, String(row.trials),
      figure(row.pse), figure(row.magnitude)];
  });
}

// The constant method's tables: per condition and model, per participant,
// condition and model, per level. "NA" shows as a dash, stays "NA" in CSV.
function mlConstantClassRows(shown) {
  const texts = mlText();
  const figure = (value) => (!shown || value !== 'NA' ? value : texts.notAvailable);
  const rows = [];
  for (const c of mlSummary.result.constant.conditions) {
    for (const model of ['probit', 'logit']) {
      const f = c[model];
      rows.push([c.name, String(c.standard), shown ? texts.models[model] : model, String(f.participants),
        String(f.estimable), figure(f.pse), figure(f.sd), figure(f.se), figure(f.constantError), figure(f.magnitude)]);
    }
  }
  return rows;
}

function mlConstantWho(cell) {
  const { participants, conditions } = mlSummary.result.constant;
  const id = participants[cell.participant];
  return [id === '' ? mlText().noParticipant : id, conditions[cell.condition].name];
}

function mlConstantFitRows(shown) {
  const texts = mlText();
  const figure = (value) => (!shown || value !== 'NA' ? value : texts.notAvailable);
  const rows = [];
  for (const cell of mlSummary.result.constant.cells) {
    const [id, condition] = mlConstantWho(cell);
    for (const model of ['probit', 'logit']) {
      const f = cell[model];
      rows.push([shown ? id : mlSummary.result.constant.participants[cell.participant], condition,
        shown ? texts.models[model] : model, shown ? texts.outcomes[f.outcome] : f.outcome, figure(f.pse),
        figure(f.x25), figure(f.x75), figure(f.dl), figure(f.se), figure(f.constantError), figure(f.magnitude),
        figure(f.interpolated)]);
    }
  }
  return rows;
}

function mlConstantLevelRows() {
  const rows = [];
  for (const cell of mlSummary.result.constant.cells) {
    const [id, condition] = mlConstantWho(cell);
    for (const level of cell.levels) rows.push([id, condition, String(level.x), String(level.n), String(level.k), level.p]);
  }
  return rows;
}

// What a reader of the constant method's figures must know, cell by cell.
function mlConstantNotes() {
  const texts = mlText();
  const notes = [];
  for (const cell of mlSummary.result.constant.cells) {
    const who = texts.who(...mlConstantWho(cell));
    if (cell.fallsAt.length > 0) notes.push(texts.fallsAt(who, cell.fallsAt.join(', ')));
    const probit = cell.probit;
    if (probit.outcome === 'fitted' && probit.falling) notes.push(texts.curveFalls(who));
    if (probit.outcome === 'not_estimable') {
      const why = /"shorter"$/.test(cell.why) ? texts.whyNot.shorter : /"longer"$/.test(cell.why) ? texts.whyNot.longer
        : texts.whyNot.separation;
      notes.push(texts.notEstimable(who, why, probit.interpolated === 'NA' ? texts.notAvailable : probit.interpolated));
    }
    if (probit.outcome === 'refused') notes.push(texts.tooFewLevels(who, cell.levels.length));
    for (const model of ['probit', 'logit']) {
      if (cell[model].outcome === 'not_converged') notes.push(texts.notConverged(who, texts.models[model]));
    }
  }
  return notes;
}

// An adaptive method's table as the module gives it (the command line's
// header words, then its cells): the header in the page's language, words
// in its cells too when shown (the CSV keeps the command line's words).
function mlAdaptiveTable(method, table, shown) {
  const texts = mlText();
  const [header, ...rows] = mlSummary.result[method][table];
  const word = (cell) => (!shown ? cell : cell === 'NA' ? texts.notAvailable : texts.adaptiveWords[cell] || cell);
  return {
    header: header.map((name) => texts.adaptiveColumns[name] || name),
    rows: rows.map((row) => row.map(word)),
  };
}

// The most notes and table rows shown: a class has far fewer; a huge input's
// every row stays in the CSV.
const mlMostShown = 2000;

function mlFillTable(table, header, rows, firstNumber) {
  table.replaceChildren();
  const head = mlElement('tr');
  header.forEach((name) => head.append(mlElement('th', {}, name)));
  table.append(head);
  if (rows.length > mlMostShown) {
    table.append(mlElement('caption', { style: 'caption-side: bottom; text-align: left' },
      mlText().moreRows(rows.length - mlMostShown)));
  }
  for (const row of rows.slice(0, mlMostShown)) {
    const line = mlElement('tr');
    row.forEach((cell, i) => line.append(mlElement('td', i >= firstNumber ? { class: 'number' } : {}, cell)));
    table.append(line);
  }
}

// The page in its language: texts, notes, tables and plots from the summary
// at hand. The language switch comes here and never back to the summary.
function mlShow() {
  mlShowTexts();
  if (!mlSummary.result) return;
  mlShowNotes();
  const texts = mlText();
  mlShowConstant();
  mlShowAdaptive();
  const any = mlSummary.result.conditions.length > 0;
  document.getElementById('results').classList.toggle('hidden', !any);
  if (!any) return;
  mlFillTable(document.getElementById('conditions'), texts.conditionColumns, mlConditionRows(true), 1);
  mlFillTable(document.getElementById('participants'), texts.participantColumns, mlParticipantRows(true), 2);
  document.getElementById('magnitudePlot').replaceChildren(mlMagnitudePlot());
  const { picture, trials, mostPictured } = mlSummary.result;
  document.getElementById('trialsNote').textContent = picture === '' && trials > mostPictured
    ? texts.pictureLeftOut(trials, mostPictured) : '';
  mlTranslatePicture(document.getElementById('trialsPlot').querySelector('svg'));
}

// The constant method's section, when there are judgments.
function mlShowConstant() {
  const texts = mlText();
  const { constant, trials } = mlSummary.result;
  const any = constant.judgments > 0;
  document.getElementById('constantResults').classList.toggle('hidden', !any);
  if (!any) return;
  document.getElementById('constantScope').textContent = texts.constantScope(constant.judgments,
    constant.participants.length, trials);
  document.getElementById('constantExplained').replaceChildren(...texts.constantExplained.map((line) => mlElement('li', {}, line)));
  mlFillTable(document.getElementById('constantClass'), texts.constantClassColumns, mlConstantClassRows(true), 1);
  mlFillTable(document.getElementById('constantFits'), texts.constantFitColumns, mlConstantFitRows(true), 4);
  mlFillTable(document.getElementById('constantLevels'), texts.constantLevelColumns, mlConstantLevelRows(), 2);
  mlTranslatePicture(document.getElementById('psychometricPlot').querySelector('svg'));
}

// The method of limits' and the staircase's sections, for the methods
// with presentations.
function mlShowAdaptive() {
  const texts = mlText();
  for (const method of ['limits', 'staircase']) {
    const result = mlSummary.result[method];
    const any = result.presentations > 0;
    document.getElementById(method + 'Results').classList.toggle('hidden', !any);
    if (!any) continue;
    document.getElementById(method + 'Scope').textContent = texts.adaptiveScope(result.presentations, result.participants);
    document.getElementById(method + 'Notes').replaceChildren(
      ...result.notes.slice(0, mlMostShown).map((note) => mlElement('li', {}, texts.adaptiveNote(note))));
    // (Each table's first column of numbers: the participant's and the
    // condition's columns, or the condition's alone.)
    for (const table of ['series', 'byParticipant', 'classes']) {
      const { header, rows } = mlAdaptiveTable(method, table, true);
      mlFillTable(document.getElementById(method + '-' + table), header, rows, table === 'classes' ? 1 : 2);
    }
  }
  mlTranslatePicture(document.getElementById('staircasePlot').querySelector('svg'));
}

// A picture of the module's (SVG text) into its container, each text
// keeping its English words for the way back from Japanese.
function mlPutPicture(container, svg) {
  container.innerHTML = svg.replace(/^<\?xml[^>]*>\s*/, '');
  for (const text of container.querySelectorAll('svg text')) text.dataset.en = text.textContent;
  for (const element of container.querySelectorAll('svg [font-family]')) {
    element.dataset.font = element.getAttribute('font-family');
  }
}

// A new summary: its per-trial picture put in once, then shown.
function mlShowResult() {
  mlPutPicture(document.getElementById('psychometricPlot'), mlSummary.result.constant.picture);
  document.getElementById('psychometricSvg').disabled = mlSummary.result.constant.picture === '';
  document.getElementById('psychometricPng').disabled = mlSummary.result.constant.png === '';
  mlPutPicture(document.getElementById('staircasePlot'), mlSummary.result.staircase.picture);
  document.getElementById('staircaseSvg').disabled = mlSummary.result.staircase.picture === '';
  document.getElementById('staircasePng').disabled = mlSummary.result.staircase.png === '';
  mlPutPicture(document.getElementById('trialsPlot'), mlSummary.result.picture);
  const none = mlSummary.result.picture === '';
  document.getElementById('trialsSvg').disabled = none;
  document.getElementById('trialsPng').disabled = none;
  mlShow();
}

// The per-trial picture is --summary's SVG, laid out for its English words
// in a monospace font: in Japanese, its words are put in a Japanese face
// (the Japanese words are no wider than the English ones). Each text keeps
// its English words (data-en) for the way back.
function mlTranslatePicture(svg) {
  if (!svg) return;
  const ja = mlSummary.language === 'ja';
  const words = { standard: '標準刺激', mean: '平均', ascending: '上昇系列', descending: '下降系列',
    'fitted probit': 'プロビットの当てはめ', 'PSE (50 %)': 'PSE（50 %）', 'x25, x75': 'x25・x75',
    'track (length)': '系列（長さ）', 'reversal (hollow: from above)': '反転（白抜き: 上から）', estimate: '推定値' };
  for (const text of svg.querySelectorAll('text')) {
    const english = text.dataset.en;
    const title = /^final length \(px\) by condition: (\d+) trials?, (\d+) participants?$/.exec(english);
    const judged = /^proportion "longer" by comparison length \(px\): (\d+) judgments?, (\d+) participants?$/.exec(english);
    const staircase = /^staircase: length \(px\) by presentation: (\d+) presentations?, (\d+) participants?$/.exec(english);
    text.textContent = !ja ? english : title ? `条件ごとの最後の長さ（px）: ${title[1]} 試行、${title[2]} 名`
      : judged ? `長さ（px）ごとの「長い」の割合: ${judged[1]} 判断、${judged[2]} 名`
        : staircase ? `階段法: 提示ごとの長さ（px）: ${staircase[1]} 回、${staircase[2]} 名` : words[english] || english;
  }
  for (const element of svg.querySelectorAll('[font-family]')) {
    element.setAttribute('font-family', ja ? 'IPAGothic, "Noto Sans CJK JP", "Yu Gothic", Meiryo, monospace'
      : element.dataset.font);
  }
}

// --- the magnitude plot ------------------------------------------------------

const svgNamespace = 'http://www.w3.org/2000/svg';

function mlSvg(tag, attributes = {}, text) {
  const element = document.createElementNS(svgNamespace, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Round steps for an axis from low to high: about five of them.
function mlTicks(low, high) {
  if (low === high) { low -= 1; high += 1; }
  const raw = (high - low) / 5;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= raw);
  const ticks = [];
  for (let v = Math.floor(low / step) * step; v <= high + step * 1e-9; v += step) ticks.push(Number(v.toFixed(10)));
  if (ticks[ticks.length - 1] < high) ticks.push(ticks[ticks.length - 1] + step);
  return ticks;
}

// The one numeric setting that differs between the conditions (the figure
// type the same), or -1.
function mlVariedSetting() {
  const { conditions } = mlSummary.result;
  if (conditions.length < 2 || conditions.some((c) => c.figureType !== conditions[0].figureType)) return -1;
  const varied = conditions[0].values.map((v, i) => conditions.some((c) => c.values[i] !== v));
  return varied.filter(Boolean).length === 1 ? varied.indexOf(true) : -1;
}

function mlMagnitudePlot() {
  const texts = mlText();
  const { conditions, settings } = mlSummary.result;
  const width = 640, height = 400, left = 70, right = 20, top = 20, bottom = 70;
  const svg = mlSvg('svg', { xmlns: svgNamespace, width, height, viewBox: `0 0 ${width} ${height}`,
    'font-family': 'IPAPGothic, "Noto Sans CJK JP", "Yu Gothic", Meiryo, sans-serif', 'font-size': 13 });
  svg.append(mlSvg('rect', { x: 0, y: 0, width, height, fill: '#fff' }));
  // Magnitude in percent and its standard error in percent of the standard.
  const points = conditions.map((c) => ({
    magnitude: c.magnitude === 'NA' ? null : Number(c.magnitude),
    error: c.se === 'NA' || c.standard === 0 ? 0 : Math.abs(Number(c.se) / c.standard * 100),
  }));
  const shown = points.filter((p) => p.magnitude !== null);
  const yTicks = mlTicks(Math.min(0, ...shown.map((p) => p.magnitude - p.error)),
    Math.max(0, ...shown.map((p) => p.magnitude + p.error)));
  const yLow = yTicks[0], yHigh = yTicks[yTicks.length - 1];
  const y = (v) => top + (height - top - bottom) * (yHigh - v) / (yHigh - yLow);
  for (const t of yTicks) {
    svg.append(mlSvg('line', { x1: left, x2: width - right, y1: y(t), y2: y(t), stroke: t === 0 ? '#888' : '#e6e6e6' }));
    svg.append(mlSvg('text', { x: left - 6, y: y(t) + 4, 'text-anchor': 'end' }, String(t)));
  }
  svg.append(mlSvg('text', { x: 16, y: (top + height - bottom) / 2, 'text-anchor': 'middle',
    transform: `rotate(-90 16 ${(top + height - bottom) / 2})` }, texts.magnitudeAxis));
  svg.append(mlSvg('line', { x1: left, x2: left, y1: top, y2: height - bottom, stroke: '#000' }));
  const errorBar = (x, p) => {
    if (p.error <= 0) return;
    const low = y(p.magnitude - p.error), high = y(p.magnitude + p.error);
    // The bar and its two caps. (Written out: the build's minifier does not
    // take destructuring in a for-of loop.)
    svg.append(mlSvg('line', { x1: x, x2: x, y1: low, y2: high, stroke: '#000', class: 'error' }));
    svg.append(mlSvg('line', { x1: x - 5, x2: x + 5, y1: low, y2: low, stroke: '#000', class: 'error' }));
    svg.append(mlSvg('line', { x1: x - 5, x2: x + 5, y1: high, y2: high, stroke: '#000', class: 'error' }));
  };
  const varied = mlVariedSetting();
  if (varied >= 0) {
    // Against the setting: its values on a linear axis, the points joined.
    const values = conditions.map((c) => c.values[varied]);
    const xTicks = mlTicks(Math.min(...values), Math.max(...values));
    const xLow = xTicks[0], xHigh = xTicks[xTicks.length - 1];
    const x = (v) => left + 20 + (width - left - right - 40) * (v - xLow) / (xHigh - xLow);
    for (const t of xTicks) svg.append(mlSvg('text', { x: x(t), y: height - bottom + 18, 'text-anchor': 'middle' }, String(t)));
    svg.append(mlSvg('line', { x1: left, x2: width - right, y1: height - bottom, y2: height - bottom, stroke: '#000' }));
    svg.append(mlSvg('text', { x: (left + width - right) / 2, y: height - bottom + 44, 'text-anchor': 'middle' },
      texts.settingNames[settings[varied]] || settings[varied]));
    const line = points.map((p, i) => (p.magnitude === null ? null : `${x(values[i])},${y(p.magnitude)}`)).filter(Boolean);
    svg.append(mlSvg('polyline', { points: line.join(' '), fill: 'none', stroke: '#0072B2', 'stroke-width': 2 }));
    points.forEach((p, i) => {
      if (p.magnitude === null) return;
      errorBar(x(values[i]), p);
      svg.append(mlSvg('circle', { cx: x(values[i]), cy: y(p.magnitude), r: 5, fill: '#0072B2', class: 'point' }));
    });
  } else {
    // A bar per condition, named below.
    const slot = (width - left - right) / conditions.length;
    svg.append(mlSvg('line', { x1: left, x2: width - right, y1: y(0), y2: y(0), stroke: '#000' }));
    points.forEach((p, i) => {
      const middle = left + slot * (i + 0.5);
      svg.append(mlSvg('text', { x: middle, y: height - bottom + 18, 'text-anchor': 'middle', 'font-size': 11 },
        conditions[i].name));
      if (p.magnitude === null) return;
      const barWidth = Math.min(60, slot * 0.6);
      svg.append(mlSvg('rect', { x: middle - barWidth / 2, width: barWidth, y: Math.min(y(0), y(p.magnitude)),
        height: Math.abs(y(p.magnitude) - y(0)), fill: '#56B4E9', class: 'bar' }));
      errorBar(middle, p);
    });
    svg.append(mlSvg('text', { x: (left + width - right) / 2, y: height - bottom + 44, 'text-anchor': 'middle' },
      texts.conditionAxis));
  }
  return svg;
}

// --- downloads -----------------------------------------------------------------

function mlOffer(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = mlElement('a', { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// RFC 4180 with a byte-order mark, which Excel needs to read UTF-8. The
// first textColumns columns hold texts from the records (participant codes,
// condition names): one that a spreadsheet would take for a formula
// (=HYPERLINK(…), +1+1, -2, @SUM(A1), or a leading tab or carriage return)
// gets a leading ' so that it shows as the text it is. The record files
// themselves keep every code byte for byte.
function mlCsv(header, rows, textColumns) {
  const quoted = (text) => (/[",\r\n]|^\s|\s$/.test(text) ? `"${text.replace(/"/g, '""')}"` : text);
  const inert = (text, column) => (column < textColumns && /^[=+\-@\t\r]/.test(text) ? `'${text}` : text);
  return '\ufeff' + [header, ...rows].map((row, r) => row.map((text, column) =>
    quoted(r === 0 ? text : inert(text, column))).join(',')).join('\r\n') + '\r\n';
}

function mlSvgText(container) {
  const svg = container.querySelector('svg');
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg) + '\n';
}

function mlOfferPng(container, name) {
  const svg = container.querySelector('svg');
  const width = Number(svg.getAttribute('width')), height = Number(svg.getAttribute('height'));
  const image = new Image();
  image.onload = () => {
    const canvas = mlElement('canvas', { width, height });
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, height);
    context.drawImage(image, 0, 0);
    canvas.toBlob((blob) => mlOffer(name, blob), 'image/png');
  };
  image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(mlSvgText(container));
}

function mlWirePage() {
  const input = document.getElementById('files');
  input.addEventListener('change', () => mlSummariseFiles(input.files));
  const drop = document.getElementById('drop');
  drop.addEventListener('dragover', (e) => { e.preventDefault(); drop.classList.add('over'); });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (e) => {
    e.preventDefault();
    drop.classList.remove('over');
    mlSummariseFiles(e.dataTransfer.files);
  });
  document.getElementById('language').addEventListener('click', () => {
    mlSummary.language = mlSummary.language === 'ja' ? 'en' : 'ja';
    mlShow();
  });
  const csvType = { type: 'text/csv;charset=utf-8' };
  document.getElementById('conditionsCsv').addEventListener('click', () => mlOffer('summary-conditions.csv',
    new Blob([mlCsv(mlText().conditionColumns, mlConditionRows(false), 1)], csvType)));
  document.getElementById('participantsCsv').addEventListener('click', () => mlOffer('summary-participants.csv',
    new Blob([mlCsv(mlText().participantColumns, mlParticipantRows(false), 2)], csvType)));
  document.getElementById('constantClassCsv').addEventListener('click', () => mlOffer('summary-constant-conditions.csv',
    new Blob([mlCsv(mlText().constantClassColumns, mlConstantClassRows(false), 1)], csvType)));
  document.getElementById('constantFitsCsv').addEventListener('click', () => mlOffer('summary-constant-participants.csv',
    new Blob([mlCsv(mlText().constantFitColumns, mlConstantFitRows(false), 2)], csvType)));
  // The levels table, the psychometric picture's SVG and PNG: the module's
  // bytes, which are those muller-lyer-render --summary writes (the levels
  // without a byte-order mark, so that R reads them as they are).
  document.getElementById('constantLevelsCsv').addEventListener('click', () => mlOffer('summary-levels.csv',
    new Blob([mlSummary.result.constant.levels], csvType)));
  document.getElementById('psychometricSvg').addEventListener('click', () => mlOffer('summary-psychometric.svg',
    new Blob([mlSummary.result.constant.picture], { type: 'image/svg+xml' })));
  document.getElementById('psychometricPng').addEventListener('click', () => {
    const text = atob(mlSummary.result.constant.png);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
    mlOffer('summary-psychometric.png', new Blob([bytes], { type: 'image/png' }));
  });
  // The adaptive methods' tables as CSV with a byte-order mark, their
  // presentations and the staircase's picture as the module's bytes, which
  // are those of muller-lyer-render --summary's --series and --staircase.
  for (const method of ['limits', 'staircase']) {
    for (const table of ['series', 'byParticipant', 'classes']) {
      document.getElementById(method + '-' + table + 'Csv').addEventListener('click', () => {
        const { header, rows } = mlAdaptiveTable(method, table, false);
        mlOffer(`summary-${method}-${table === 'byParticipant' ? 'participants' : table === 'classes' ? 'conditions' : 'series'}.csv`,
          new Blob([mlCsv(header, rows, table === 'classes' ? 1 : 2)], csvType));
      });
    }
    document.getElementById(method + 'SeriesCsv').addEventListener('click', () => mlOffer('summary-series.csv',
      new Blob([mlSummary.result.seriesHeader + mlSummary.result.limits.csv + mlSummary.result.staircase.csv], csvType)));
  }
  document.getElementById('staircaseSvg').addEventListener('click', () => mlOffer('summary-staircase.svg',
    new Blob([mlSummary.result.staircase.picture], { type: 'image/svg+xml' })));
  document.getElementById('staircasePng').addEventListener('click', () => {
    const text = atob(mlSummary.result.staircase.png);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
    mlOffer('summary-staircase.png', new Blob([bytes], { type: 'image/png' }));
  });
  for (const plot of ['magnitude', 'trials']) {
    const container = document.getElementById(plot + 'Plot');
    document.getElementById(plot + 'Svg').addEventListener('click', () => mlOffer(`summary-${plot}.svg`,
      new Blob([mlSvgText(container)], { type: 'image/svg+xml' })));
    document.getElementById(plot + 'Png').addEventListener('click', () => mlOfferPng(container, `summary-${plot}.png`));
  }
  mlShowTexts();
}

if (mlInWorker) {
  mlWireWorker();
} else {
  // The page needs nothing of its own module but the settings table: the
  // worker does the reading and summarising.
  Module['onRuntimeInitialized'] = function () {
    mlWirePage();
    document.body.dataset.ready = 'true';
  };
}
