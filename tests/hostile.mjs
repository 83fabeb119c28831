// Hostile senders against a running host: each load is what a program on
// the same PC could send to the loopback port. Shared by the hostile-request
// suite (which checks that the host lives, stays small and answers "/ping")
// and the benchmark (which measures "/ping" under each load).
import fs from 'node:fs';
import net from 'node:net';

export const PORT = 47815;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// One raw connection; resolves with everything the host sent once it closes
// (or after `quietMs` without an end).
export function rawExchange(bytes, { port = PORT, quietMs = 15000, halfClose = false } = {}) {
  return new Promise((resolve) => {
    const chunks = [];
    const sock = net.connect(port, '127.0.0.1');
    let timer;
    const done = () => {
      clearTimeout(timer);
      sock.destroy();
      resolve(Buffer.concat(chunks).toString('latin1'));
    };
    const arm = () => { clearTimeout(timer); timer = setTimeout(done, quietMs); };
    sock.on('connect', () => {
      sock.write(bytes, () => { if (halfClose) sock.end(); });
      arm();
    });
    sock.on('data', (d) => { chunks.push(d); arm(); });
    sock.on('error', done);
    sock.on('close', done);
  });
}

// Sends as much as the host takes of an endless stream (up to `total`
// bytes), without ever ending a line or a body; resolves with the answer.
export function endlessSend(head, filler, total, { port = PORT } = {}) {
  return new Promise((resolve) => {
    const sock = net.connect(port, '127.0.0.1');
    const chunk = Buffer.alloc(64 << 10, filler);
    const chunks = [];
    let sent = 0;
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      sock.destroy();
      resolve({ answer: Buffer.concat(chunks).toString('latin1'), sent });
    };
    const pump = () => {
      while (!finished && sent < total) {
        sent += chunk.length;
        if (!sock.write(chunk)) return sock.once('drain', pump);
      }
      if (sent >= total) setTimeout(finish, 2000);
    };
    sock.on('connect', () => { sock.write(head); pump(); });
    sock.on('data', (d) => chunks.push(d));
    sock.on('error', finish);
    sock.on('close', finish);
  });
}

// Many connections kept open; each sends `first`, then one byte of `drip`
// every `everyMs` (never, when 0). Returns a handle to end them.
export async function holdConnections(count, { first = '', drip = '', everyMs = 0, port = PORT } = {}) {
  const socks = [];
  for (let i = 0; i < count; i++) {
    const s = net.connect(port, '127.0.0.1');
    s.on('error', () => {});
    if (first) s.write(first);
    socks.push(s);
    if (i % 50 === 49) await pause(10);
  }
  const timer = everyMs ? setInterval(() => { for (const s of socks) if (!s.destroyed) s.write(drip); }, everyMs) : null;
  return {
    open: () => socks.filter((s) => !s.destroyed).length,
    end() { if (timer) clearInterval(timer); for (const s of socks) s.destroy(); },
  };
}

// "/ping" over a fresh connection: the time to the answer in ms, or null
// when no answer came within the limit.
export async function timePing({ port = PORT, limitMs = 10000 } = {}) {
  const start = process.hrtime.bigint();
  const answer = await rawExchange('GET /ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n', { port, quietMs: limitMs });
  if (!answer.endsWith('korvane')) return null;
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// Resident memory of a process in MB (Linux).
export function residentMB(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) / 1024;
}

// The loads, each running for as long as its promise takes; `ctx` holds the
// host's address and token.
export function loads(ctx) {
  const host = `Host: 127.0.0.1:${ctx.port}\r\n`;
  const token = `X-KVN-Token: ${ctx.token}\r\n`;
  const big = 256 << 20;
  const at = { port: ctx.port };
  return {
    'oversized body without a token': () =>
      endlessSend(`POST /api/sc/settings/import HTTP/1.1\r\n${host}Content-Length: ${1 << 30}\r\n\r\n`, 'z', big, at),
    'oversized body with the token': () =>
      endlessSend(`POST /api/sc/settings/config HTTP/1.1\r\n${host}${token}Content-Length: ${1 << 30}\r\n\r\n`, ' ', big, at),
    'endless request line': () => endlessSend('GET /', 'a', big, at),
    'endless header line': () => endlessSend(`GET /ping HTTP/1.1\r\n${host}X-Long: `, 'a', big, at),
    'header flood': () => endlessSend(`GET /ping HTTP/1.1\r\n${host}`, 'X-Flood: 1\r\n', big, at),
    'endless chunk size line': () =>
      endlessSend(`POST /api/sc/settings/config HTTP/1.1\r\n${host}${token}Transfer-Encoding: chunked\r\n\r\n`, 'f', big, at),
    async 'slow senders'() {
      const held = await holdConnections(300, { first: `GET /ping HTTP/1.1\r\n${host}X-Slow: `, drip: 'a', everyMs: 1000, ...at });
      await pause(4000);
      held.end();
    },
    async 'a thousand idle connections'() {
      const held = await holdConnections(1000, at);
      await pause(4000);
      held.end();
    },
  };
}

// Requests that once crashed a host or hold its memory: each must be
// answered (any status), never end the host.
export function crashCases(ctx) {
  const host = `Host: 127.0.0.1:${ctx.port}\r\n`;
  const token = `X-KVN-Token: ${ctx.token}\r\n`;
  const deep = '['.repeat(1000000) + ']'.repeat(1000000);
  const multipart = `--b\r\nContent-Disposition: form-data; name="${'n'.repeat(8000)}"\r\n\r\nv\r\n--b--\r\n`;
  const close = 'Connection: close\r\n';
  return {
    'long path without a token': `GET /${'a'.repeat(8150)} HTTP/1.1\r\n${host}${close}\r\n`,
    'long path with the token': `GET /api/${'a'.repeat(7900)} HTTP/1.1\r\n${host}${token}${close}\r\n`,
    'Range of 8,000 digits': `GET / HTTP/1.1\r\n${host}Range: bytes=${'1'.repeat(7900)}-\r\n${close}\r\n`,
    'Range of 2,700 "0-"': `GET / HTTP/1.1\r\n${host}Range: bytes=${'0-,'.repeat(2600)}0-\r\n${close}\r\n`,
    'multipart name of 8,000 bytes': `POST /api/sc/settings/config HTTP/1.1\r\n${host}${token}Content-Type: multipart/form-data; boundary=b\r\nContent-Length: ${multipart.length}\r\n${close}\r\n${multipart}`,
    'deep JSON with the token': `POST /api/sc/settings/config HTTP/1.1\r\n${host}${token}Content-Type: application/json\r\nContent-Length: ${deep.length + 20}\r\n${close}\r\n{"pcName":${deep},"a":1}`,
    'deep JSON without a token': `POST /api/sc/settings/config HTTP/1.1\r\n${host}Content-Length: ${deep.length}\r\n${close}\r\n${deep}`,
    'duplicate Host': `GET /api/sc/settings/state HTTP/1.1\r\n${host}${host}${token}${close}\r\n`,
    'duplicate Content-Length': `POST /ping HTTP/1.1\r\n${host}Content-Length: 1\r\nContent-Length: 2\r\n\r\nab`,
    'HTTP/1.0 without Host': `GET /api/sc/settings/state HTTP/1.0\r\n${token}\r\n`,
    'request line without version': 'GET /ping\r\n\r\n',
    'request line of spaces': '   \r\n\r\n',
    'bare LF head': 'GET /ping HTTP/1.1\nHost: x\n\n',
    'binary garbage': Buffer.from(Array.from({ length: 4096 }, (_, i) => (i * 131 + 7) % 256)),
    'TLS hello': Buffer.from('160301002a0100002603035f', 'hex'),
    'HTTP/2 preface': 'PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n',
    'unknown method with a body': `PROPFIND /api/sc/settings/state HTTP/1.1\r\n${host}${token}Content-Length: 5\r\n${close}\r\nhello`,
    'pipelined requests': `GET /ping HTTP/1.1\r\n${host}\r\n`.repeat(20) + `GET /ping HTTP/1.1\r\n${host}${close}\r\n`,
  };
}
