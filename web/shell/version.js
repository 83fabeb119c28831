// The page's version: printed in the saved report and written into the footer.
export const VERSION = '1.5.0';

export function showVersion() {
  const el = document.getElementById('verTxt');
  if (el) el.textContent = VERSION;
}
