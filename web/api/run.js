// Run mode. The host writes its run token over the placeholder in the
// page's "kvn-token" meta element when it serves the page; a page served by
// an ordinary web server keeps the placeholder and runs stand-alone.
function readToken() {
  // Without a document (Node tests) there is no token: stand-alone. The
  // placeholder's text must not appear here: the bundler would fold any
  // expression spelling it into a second copy in the built page.
  if (typeof document === 'undefined') return '';
  const meta = document.querySelector('meta[name="kvn-token"]');
  return meta ? meta.getAttribute('content') || '' : '';
}

export const TOKEN = readToken();
// Inside the app exactly when the placeholder was replaced.
export const HAS_API = TOKEN !== '' && !TOKEN.includes('@');
