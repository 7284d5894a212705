// SPDX-License-Identifier: GPL-3.0-or-later
// Talks to a web engine through its remote debugging port (Chrome DevTools Protocol) and
// times how long a change takes to reach the page's DOM. Run by bench/live_preview.sh:
//   node --experimental-websocket live_preview_cdp.mjs live <port> <expected-prefix> <count>
//   node --experimental-websocket live_preview_cdp.mjs floor <port> <count>
//   node --experimental-websocket live_preview_cdp.mjs pick <port> <count> <log> <x> <y>
// "live": each round sends one key to the editor (bench/xinput.py, one connection to the
// display for all keys) and waits for the text of the element #k in the preview to grow by
// it. "floor": each round reloads the page from its file and waits for #k in the new
// document. "pick": each round scrolls a paragraph deep in the page into view, Ctrl+clicks its
// bold text and waits for the editor's log (its file given) to say where the caret went; the
// point x, y of the screen lies in the preview. Prints the median milliseconds.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';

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

// One xinput.py for the whole run: each command's answer is the monotonic time it was sent.
function xinput() {
  const child = spawn('python3', [new URL('./xinput.py', import.meta.url).pathname],
                      { stdio: ['pipe', 'pipe', 'inherit'] });
  const answers = [];
  let waiting = null;
  createInterface({ input: child.stdout }).on('line', (line) => {
    if (waiting) { const w = waiting; waiting = null; w(Number(line)); } else answers.push(Number(line));
  });
  return {
    send(command) {
      child.stdin.write(command + '\n');
      return new Promise((r) => { if (answers.length) r(answers.shift()); else waiting = r; });
    },
    end() { child.stdin.end(); },
  };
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
  // Typing starts on a page loaded whole, as the floor's rounds do.
  await until(cdp, `document.readyState === 'complete' && ${text} === ${JSON.stringify(prefix)}`);
  await sleep(1000);
  const input = xinput();
  await input.send('key Shift_L');
  let expected = prefix;
  for (let i = 0; i < count; ++i) {
    expected += 'z';
    const start = performance.now();
    input.send('key z');
    const end = await until(cdp, `${text} === ${JSON.stringify(expected)}`);
    times.push(end - start);
    await sleep(300);
  }
  input.end();
} else if (mode === 'pick') {
  const [count, log, x, y] = process.argv.slice(4).map((v, i) => (i === 1 ? v : Number(v)));
  const cdp = new Cdp(await target(port, 'pm-site:'));
  await cdp.opened;
  await until(cdp, "document.readyState === 'complete' && !!document.getElementById('k')");
  const input = xinput();
  // Where the page's client area lies on the screen: the pointer moved to a known point.
  await cdp.value('window.__mm = null; addEventListener("mousemove", function (e) {'
                  + ' window.__mm = [e.clientX, e.clientY]; });');
  await input.send(`move ${x - 1} ${y}`);
  await input.send(`move ${x} ${y}`);
  await until(cdp, 'window.__mm !== null');
  const [cx, cy] = await cdp.value('window.__mm');
  const rows = await cdp.value("document.getElementsByClassName('r').length");
  let logged = readFileSync(log, 'utf8').length;
  for (let i = 0; i < count; ++i) {
    const row = Math.floor(rows * (0.3 + 0.6 * i / count));
    // Scrolled there and settled: the editor's own outline may scroll the page too.
    const rect = `(function(){var b=document.getElementsByClassName('r')[${row}].querySelector('b');`
      + 'var r=b.getBoundingClientRect(); return [r.left + 3, r.top + r.height / 2];})()';
    let at = null;
    for (let k = 0; k < 50; ++k) {
      await cdp.value(`document.getElementsByClassName('r')[${row}].scrollIntoView({block:'center'})`);
      await sleep(300);
      const a = await cdp.value(rect);
      await sleep(200);
      const b = await cdp.value(rect);
      if (a[0] === b[0] && a[1] === b[1] && b[1] > 0 && b[1] < await cdp.value('innerHeight')) {
        at = b;
        break;
      }
    }
    if (!at) throw new Error('the page does not settle');
    const sent = await input.send(`ctrlclick ${Math.round(x - cx + at[0])} ${Math.round(y - cy + at[1])}`);
    // The page's rows start on the third line.
    const line = `picked: caret on line ${row + 3},`;
    let found = null;
    for (let k = 0; k < 2000 && !found; ++k) {
      const added = readFileSync(log, 'utf8').slice(logged);
      const hit = added.split('\n').find((l) => l.includes('picked:'));
      if (hit) {
        if (!hit.includes(line)) throw new Error(`caret went elsewhere: ${hit} (wanted ${line})`);
        found = hit;
      } else {
        await sleep(2);
      }
    }
    if (!found) throw new Error('the editor logged no pick');
    logged = readFileSync(log, 'utf8').length;
    times.push((Number(found.trim().split(/\s+/)[0]) - sent) * 1000);
    await sleep(300);
  }
  input.end();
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
