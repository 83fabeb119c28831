// Hands bytes to the browser as a download under `name`.
// The object URL is let go once the browser has taken the file.
const RELEASE_MS = 1500;

export function saveFile(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), RELEASE_MS);
}
