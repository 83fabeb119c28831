// Run mode. The host writes its run token over the placeholder in the
// page's "kvn-token" meta element when it serves the page; a page served by
// an ordinary web server keeps the placeholder and runs stand-alone.
function readToken() {
  if (typeof document === 'undefined') return '@KVNTOKEN' + '@';
  const meta = document.querySelector('meta[name="kvn-token"]');
  return meta ? meta.getAttribute('content') || '' : '';
}

export const TOKEN = readToken();
// Inside the app exactly when the placeholder was replaced.
export const HAS_API = TOKEN !== '' && !TOKEN.includes('@');
