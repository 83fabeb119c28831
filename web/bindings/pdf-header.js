// Whether bytes hold a PDF at all: pdf-lib, like PDF programs, looks for
// "%PDF-" within the first 1024 bytes. Pure, for the page and Node tests.
const MARK = [0x25, 0x50, 0x44, 0x46, 0x2d]; // %PDF-
const LOOK_WITHIN = 1024;

export function hasPdfHeader(bytes) {
  if (!bytes) return false;
  const b = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  const end = Math.min(b.length, LOOK_WITHIN) - MARK.length;
  for (let i = 0; i <= end; i++) {
    let k = 0;
    while (k < MARK.length && b[i + k] === MARK[k]) k++;
    if (k === MARK.length) return true;
  }
  return false;
}
