// An experiment asked for by the page's address (?experiment=FILE, with
// &seed= and &order= as the desktop's options): its conditions file is
// fetched from the page's own origin only, and handed to the WebAssembly side
// before the first trial, which reads it as the desktop reads the file.

'use strict';

// The error box's text when the experiment cannot run, or '' when it can.
// resumedSeed: the seed of the run a reload goes on with ('' for none).
async function mlLoadExperiment(params, resumedSeed) {
  const address = params.get('experiment');
  const seed = params.has('seed') ? params.get('seed') : resumedSeed;
  const order = params.has('order') ? params.get('order') : '';
  const unreadable = (refused, reason) => mlWithTexts([address, reason],
    (a, r) => UTF8ToString(_ml_experiment_unreadable(a, refused ? 1 : 0, r)));
  // Only a relative address: a scheme or a host of its own ("//host/…", and
  // "\\host", which a browser reads alike) could fetch from another origin.
  let url = null;
  if (!/^[A-Za-z][A-Za-z0-9+.-]*:|^[\\/]{2}/.test(address)) {
    try {
      url = new URL(address, location.href);
    } catch (e) {
      url = null;
    }
  }
  if (url === null || url.origin !== location.origin) return unreadable(true, '');
  let bytes;
  try {
    const response = await fetch(url, { credentials: 'same-origin', cache: 'no-store' });
    if (new URL(response.url).origin !== location.origin) return unreadable(true, '');
    if (!response.ok) return unreadable(false, response.status + ' ' + response.statusText);
    bytes = new Uint8Array(await response.arrayBuffer());
  } catch (e) {
    return unreadable(false, String((e && e.message) || e));
  }
  const buffer = _malloc(Math.max(bytes.length, 1));
  try {
    HEAPU8.set(bytes, buffer);
    return mlWithTexts([address, seed, order],
      (a, s, o) => UTF8ToString(_ml_experiment_start(buffer, bytes.length, a, s, o)));
  } finally {
    _free(buffer);
  }
}
