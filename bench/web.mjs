// Measures the browser build on the emulated phone, served from the loopback
// by a plain static server: navigation to the first complete title frame,
// the bytes sent before it, the script's and the wasm's compressed sizes,
// the page's CPU on a still screen and in the fog, and the time from a touch
// to the first frame of the screen it changes to. Run by bench/web.sh.

import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import {
  DEVICES, launch, openGame, serveSite, settle, siteDir, tap, tapUntilField, tapUntilScreen, untilScreen,
} from '../tests/web/lib.mjs';

const IDLE_MS = Number(process.env.IDLE_SECONDS || 10) * 1000;

const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
const gzip = (b) => gzipSync(b, { level: 9 }).length;
const brotli = (b) => brotliCompressSync(b, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;

// Watches the game from before its script runs: every present (on the
// page's clock, from navigation) with the screen it showed, and every touch's end.
function observe() {
  window.manorBench = { presents: [], touchEnds: [], fetchedBeforeTitle: null };
  performance.setResourceTimingBufferSize(100000);
  addEventListener('touchend', (e) => window.manorBench.touchEnds.push(e.timeStamp), { capture: true, passive: true });
  let last = -1;
  let titleTold = false;
  const look = () => {
    const p = window.manorProbe;
    if (!p || p.presents === last) return;
    last = p.presents;
    window.manorBench.presents.push({ at: performance.now(), screen: p.screen, pending: p.pendingPictures });
    if (!titleTold && p.screen === 'E00TITULO' && p.pendingPictures === 0) {
      titleTold = true;
      // What the page itself fetched (the service worker's own fetches are not among these).
      const now = performance.now();
      const done = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
        .filter((e) => e.responseEnd <= now);
      window.manorBench.fetchedBeforeTitle = {
        count: done.length,
        bytes: done.reduce((n, e) => n + e.encodedBodySize, 0),
      };
      window.manorBenchTitle();
    }
  };
  // Looked at once the frame's callbacks, the game's present among them, have run.
  const frame = () => {
    setTimeout(look, 0);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// CPU seconds of chromium's whole process tree (browser, renderer, GPU).
function treeCpuSeconds(rootPid) {
  const parent = new Map();
  const ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;
    }
    const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parent.set(Number(name), Number(f[1]));
    ticks.set(Number(name), Number(f[11]) + Number(f[12]));
  }
  let sum = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p)) {
      if (p === rootPid) {
        sum += t;
        break;
      }
    }
  }
  return sum / 100;  // USER_HZ
}

async function idle(game, browser, cdp, what) {
  await settle(game.page);
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const presents = () => game.page.evaluate(() => window.manorProbe.presents);
  const pid = browser.process().pid;
  const t0 = performance.now();
  const [task0, cpu0, n0] = [await metric('TaskDuration'), treeCpuSeconds(pid), await presents()];
  await new Promise((ok) => setTimeout(ok, IDLE_MS));
  const [task1, cpu1, n1] = [await metric('TaskDuration'), treeCpuSeconds(pid), await presents()];
  const wall = (performance.now() - t0) / 1000;
  console.log(`idle ${what}: ${(n1 - n0) / wall | 0} presents/s, page main thread ${((task1 - task0) / wall * 100).toFixed(1)}% ` +
    `of a core, all of chromium ${((cpu1 - cpu0) / wall * 100).toFixed(1)}% of a core (${wall.toFixed(1)} s)`);
}

// A touch that changes screen: from the end of the touch that made the
// change to the first frame presented of the new screen.
const taps = [];
async function tapToFrame(game, x, y, screen) {
  await settle(game.page);
  const since = await game.page.evaluate(() => performance.now());
  await tapUntilScreen(game, x, y, screen);
  await game.page.waitForFunction(
    ([s, t]) => window.manorBench.presents.some((p) => p.at > t && p.screen === s), { polling: 50, timeout: 10_000 }, [screen, since]);
  const ms = await game.page.evaluate(([s, t]) => {
    const b = window.manorBench;
    const first = b.presents.find((p) => p.at > t && p.screen === s);
    const touch = Math.max(...b.touchEnds.filter((e) => e < first.at));
    return first.at - touch;
  }, [screen, since]);
  taps.push(ms);
  console.log(`tap to the first frame of ${screen}: ${ms.toFixed(1)} ms`);
}

// A first visit on a fresh profile: navigation to the first complete title
// frame, and what was sent before it.
async function firstVisit(browser, server) {
  const game = await openGame(browser, server.url, DEVICES.phone);
  const { page } = game;
  let titleNodeTime = null;
  await page.exposeFunction('manorBenchTitle', () => {
    titleNodeTime = performance.now();
  });
  await page.evaluateOnNewDocument(observe);
  await page.goto(server.url);
  await page.waitForFunction(() => window.manorBench?.fetchedBeforeTitle, { polling: 50, timeout: 60_000 });
  const { title, firstPresent, fetched } = await page.evaluate(() => ({
    title: window.manorBench.presents.find((p) => p.screen === 'E00TITULO' && p.pending === 0).at,
    firstPresent: window.manorBench.presents[0].at,
    fetched: window.manorBench.fetchedBeforeTitle,
  }));
  while (titleNodeTime === null) await new Promise((ok) => setTimeout(ok, 10));
  console.log(`navigation to the first complete title frame: ${title.toFixed(0)} ms (first present at ${firstPresent.toFixed(0)} ms)`);
  console.log(`fetched by the page before it (its resource timing): ${kb(fetched.bytes)} in ${fetched.count} responses`);
  const body = (r) => readFileSync(join(siteDir, r.path === '/' ? 'index.html' : r.path));
  const before = server.served.filter((r) => r.at <= titleNodeTime);
  for (const [who, list] of [
    ['the page', before.filter((r) => !r.referrer.endsWith('/sw.js'))],
    ['the service worker', before.filter((r) => r.referrer.endsWith('/sw.js'))],
  ]) {
    console.log(`sent by the server to ${who} before it: ${kb(list.reduce((n, r) => n + r.bytes, 0))} in ${list.length} responses ` +
      `(${kb(list.reduce((n, r) => n + gzip(body(r)), 0))} gzipped, ${kb(list.reduce((n, r) => n + brotli(body(r)), 0))} ` +
      `with brotli, were each file compressed)`);
    for (const r of [...list].sort((a, b) => b.bytes - a.bytes).slice(0, 6)) console.log(`    ${kb(r.bytes).padStart(8)}  ${r.path}`);
  }
  return game;
}

const server = await serveSite();
const browser = await launch();
try {
  console.log(`phone emulation ${DEVICES.phone.width}x${DEVICES.phone.height} at ${DEVICES.phone.deviceScaleFactor}, ${await browser.version()}`);
  const game = await firstVisit(browser, server);
  const { page } = game;
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  for (const name of ['manor.wasm', 'manor.js']) {
    const b = readFileSync(join(siteDir, name));
    console.log(`${name}: ${kb(b.length)}, ${kb(gzip(b))} gzipped (-9), ${kb(brotli(b))} with brotli (11)`);
  }
  const siteBytes = (dir) => readdirSync(dir, { withFileTypes: true })
    .reduce((n, e) => n + (e.isDirectory() ? siteBytes(join(dir, e.name)) : statSync(join(dir, e.name)).size), 0);
  console.log(`the whole site: ${kb(siteBytes(siteDir))}`);

  await idle(game, browser, cdp, 'on the title (its caption pulses)');
  await tapToFrame(game, 240, 220, 'E00MENU');
  await idle(game, browser, cdp, 'on the main menu, still');
  await tapToFrame(game, 300, 125, 'EINTRO');
  await settle(page);
  await tapUntilScreen(game, 240, 290, 'E01PORTONESI', { everyMs: 700, tries: 12 });
  await untilScreen(page, 'E01PORTONES');
  await tapToFrame(game, 432, 118, 'E00LEON');
  await settle(page);
  await tapUntilField(game, 317, 229, 'llaveltomada', 1);
  await settle(page, { maxMs: 6_000 });
  await tapToFrame(game, 59, 229, 'E01PORTONES');
  await tapToFrame(game, 240, 200, 'E02CASETA');
  await idle(game, browser, cdp, 'in front of the cabin, in the fog');
  await tapToFrame(game, 392, 112, 'E03INTCASETA');
  await idle(game, browser, cdp, 'in the cabin, still');
  const sorted = [...taps].sort((a, b) => a - b);
  console.log(`tap to first frame: median ${sorted[sorted.length >> 1].toFixed(1)} ms, worst ${sorted.at(-1).toFixed(1)} ms over ${taps.length} changes of screen`);
  const errors = game.log.errors;
  if (errors.length) console.log(`console errors:\n  ${errors.join('\n  ')}`);
} finally {
  await browser.close();
  await server.close();
}
