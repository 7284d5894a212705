// SPDX-License-Identifier: GPL-3.0-or-later
// Talks to a web engine through its remote debugging port (Chrome DevTools Protocol) and
// times how long a change takes to reach the page's DOM. Run by bench/live_preview.sh:
//   node --experimental-websocket live_preview_cdp.mjs live <port> <expected-prefix> <count>
//   node --experimental-websocket live_preview_cdp.mjs floor <port> <count>
// "live": each round sends one key to the editor (xdotool) and waits for the text of the
// element #k in the preview to grow by it. "floor": each round reloads the page from its
// file and waits for #k in the new document. Prints the median milliseconds.
import { spawn } from 'node:child_process';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function target(port, wanted) {
  for (let i = 0; i < 600; ++i) {
    try {
      const list = await (await fetch(`http://127.0.0.1:${port}/json`)).json();
      const t = list.find((t) => t.type === 'page' && t.url.startsWith(wanted));
      if (t) return t.webSocketDebuggerUrl;
    } catch { /* not up yet */ }
    await sleep(100);
  }
  throw new Error(`no page ${wanted}* on port ${port}`);
}

class Cdp {
  constructor(url) {
    this.ws = new WebSocket(url);
    this.id = 0;
    this.waiting = new Map();
    this.ws.onmessage = (m) => {
      const d = JSON.parse(m.data);
      if (d.id && this.waiting.has(d.id)) {
        this.waiting.get(d.id)(d);
        this.waiting.delete(d.id);
      }
    };
    this.opened = new Promise((r) => { this.ws.onopen = r; });
  }
  send(method, params = {}) {
    const id = ++this.id;
    this.ws.send(JSON.stringify({ id, method, params }));
    return new Promise((r) => this.waiting.set(id, r));
  }
  async value(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true });
    return r.result && r.result.result ? r.result.result.value : undefined;
  }
}

async function until(cdp, expression, limitMs = 60000) {
  const start = performance.now();
  while (!(await cdp.value(expression))) {
    if (performance.now() - start > limitMs) throw new Error(`timed out: ${expression}`);
  }
  return performance.now();
}

const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
const [mode, port] = process.argv.slice(2, 4);
const times = [];
if (mode === 'live') {
  const prefix = process.argv[4];
  const count = Number(process.argv[5]);
  const cdp = new Cdp(await target(port, 'pm-site:'));
  await cdp.opened;
  const text = "(function(){var e=document.getElementById('k');return e?e.textContent:'';})()";
  await until(cdp, `${text} === ${JSON.stringify(prefix)}`);
  let expected = prefix;
  for (let i = 0; i < count; ++i) {
    expected += 'Z';
    const start = performance.now();
    spawn('xdotool', ['key', 'Z'], { stdio: 'ignore' });
    const end = await until(cdp, `${text} === ${JSON.stringify(expected)}`);
    times.push(end - start);
    await sleep(300);
  }
} else {
  const count = Number(process.argv[4]);
  const cdp = new Cdp(await target(port, 'file:'));
  await cdp.opened;
  await until(cdp, "document.readyState === 'complete' && !!document.getElementById('k')");
  for (let i = 0; i < count; ++i) {
    await cdp.value('window.__before = 1');
    const start = performance.now();
    cdp.send('Page.reload', { ignoreCache: true });
    const end = await until(cdp, "window.__before === undefined && !!document.getElementById('k')");
    times.push(end - start);
    await sleep(300);
  }
}
console.log(median(times).toFixed(1));
process.exit(0);
