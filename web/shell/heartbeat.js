// The heartbeat that keeps the host alive while the page is open.
const HEARTBEAT_MS = 5000;

// Pings the host every 5 s while the page is open. The timer runs in a
// dedicated worker because browsers slow a hidden page's own timers to once
// a minute, which the host's idle rule would take for a closed window.
export function startHeartbeat() {
  if (location.protocol !== 'http:') return;
  const url = location.origin + '/ping';
  const ping = () => { fetch(url, { cache: 'no-store' }).catch(() => {}); };
  try {
    const code = `const u=${JSON.stringify(url)};` +
      'const p=()=>fetch(u,{cache:"no-store"}).catch(()=>{});' +
      `p();setInterval(p,${HEARTBEAT_MS});`;
    const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    worker.onerror = () => { worker.terminate(); ping(); setInterval(ping, HEARTBEAT_MS); };
  } catch (e) {
    ping();
    setInterval(ping, HEARTBEAT_MS);
  }
}
