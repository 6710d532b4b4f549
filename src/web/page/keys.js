// The page's keyboard, as the window's: Tab wraps round the tab order, the
// arrow keys on a push button move along it, and Alt+C (or C where it types
// nothing) closes the window. The radio items and the length control take
// their own keys; everything else is the browser's.

'use strict';

// Listens to the keys the page takes for the window (page: MlWindowPage).
function mlWatchKeys(page) {
  document.addEventListener('keydown', (event) => mlOnKeyDown(page, event));
}

function mlOnKeyDown(page, event) {
  page.userArrived();
  if (page.ended || page.errorBox.open || page.noticeBox.open) return;
  const active = document.activeElement;
  const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
  if (event.key === 'Tab' && plain) {
    // The tab order wraps, from the last stop to the first and back; the
    // browser's own order does the rest.
    const stops = mlTabStopTargets(page);
    const at = stops.findIndex((s) => s === active || s.contains(active));
    const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : -1) : (at === stops.length - 1 ? 0 : -1);
    if (next >= 0) {
      event.preventDefault();
      page.focusElement(stops[next]);
    }
    return;
  }
  // The arrow keys on a push button move the focus along the tab order, as
  // the window's navigation does; the radio items and the length control
  // take them themselves.
  const arrowBack = event.key === 'ArrowUp' || event.key === 'ArrowLeft';
  const arrowOn = arrowBack || event.key === 'ArrowDown' || event.key === 'ArrowRight';
  if (arrowOn && plain && !event.shiftKey && active && active.tagName === 'BUTTON' && page.root.contains(active)) {
    event.preventDefault();
    const stops = mlTabStopTargets(page);
    const at = stops.indexOf(active);
    page.focusElement(stops[(at + (arrowBack ? stops.length - 1 : 1)) % stops.length]);
    return;
  }
  if (event.code !== 'KeyC' || event.ctrlKey || event.metaKey || event.shiftKey) return;
  // Alt+C closes from anywhere; C alone only where it types nothing.
  const onButtonOrGroup = active && (active.tagName === 'BUTTON' || (active.tagName === 'INPUT' && active.type === 'radio'));
  if (event.altKey || onButtonOrGroup) {
    event.preventDefault();
    page.close();
  }
}

// The elements the tab stops give the focus to, in tab order: the radio
// group's selected item, the length control's field.
function mlTabStopTargets(page) {
  return page.tabStops.map((s) => (s.tagName === 'FIELDSET' ? page.radioItems().find((r) => r.checked) || s
    : s.classList.contains('spin') ? page.lengthField : s));
}
