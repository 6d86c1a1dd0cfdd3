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
// page's clock, from navigation) with the screen it showed, and every touch's
// end. At the title's first present it notes what the page had fetched and
// keeps a copy of the frame, to hold against the title once all is in.
function observe() {
  window.manorBench = { presents: [], touchEnds: [], fetchedBeforeTitle: null, firstTitle: null };
  performance.setResourceTimingBufferSize(100000);
  addEventListener('touchend', (e) => window.manorBench.touchEnds.push(e.timeStamp), { capture: true, passive: true });
  // Each frame put on the canvas is noted with the screen it shows as it is
  // put there (the game may draw between the browser's frames, for a
  // touch), and counts as presented once the frame it goes out with is made.
  let drawn = null;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    const p = window.manorProbe;
    if (p) drawn = { screen: p.screen, pending: p.pendingPictures };
  };
  let titleTold = false;
  const look = () => {
    const p = window.manorProbe;
    if (!p || !drawn) return;
    window.manorBench.presents.push({ at: performance.now(), ...drawn });
    drawn = null;
    if (!titleTold && p.screen === 'E00TITULO') {
      titleTold = true;
      // What the page itself fetched (the service worker's own fetches are not among these).
      const now = performance.now();
      const canvas = document.querySelector('canvas');
      const g = canvas?.getContext('2d');
      if (g) window.manorBench.firstTitle = g.getImageData(0, 0, canvas.width, canvas.height);
      const done = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
        .filter((e) => e.responseEnd <= now);
      window.manorBench.fetchedBeforeTitle = {
        count: done.length,
        bytes: done.reduce((n, e) => n + e.encodedBodySize, 0),
        each: done.sort((a, b) => b.encodedBodySize - a.encodedBodySize)
          .map((e) => [e.encodedBodySize, new URL(e.name).pathname]),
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
  while (titleNodeTime === null) await new Promise((ok) => setTimeout(ok, 10));
  await page.waitForFunction(() => window.manorProbe.pendingPictures === 0, { polling: 50, timeout: 60_000 });
  await new Promise((ok) => setTimeout(ok, 500));
  const { title, allIn, fetched, differing } = await page.evaluate(() => {
    const b = window.manorBench;
    // The first frame against the title as it is now, but for the pulsing
    // caption's band: does the game present the title only once it is whole?
    let differing = null;
    const canvas = document.querySelector('canvas');
    if (b.firstTitle && b.firstTitle.width === canvas.width && b.firstTitle.height === canvas.height) {
      const now = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const then = b.firstTitle.data;
      let n = 0;
      let off = 0;
      for (let y = 0; y < canvas.height; y++) {
        const canvasY = (y / canvas.height) * 320;
        if (canvasY > 205 && canvasY < 240) continue;
        for (let x = 0; x < canvas.width; x++) {
          const i = (y * canvas.width + x) * 4;
          n++;
          if (Math.abs(now[i] - then[i]) + Math.abs(now[i + 1] - then[i + 1]) + Math.abs(now[i + 2] - then[i + 2]) > 60) off++;
        }
      }
      differing = off / n;
    }
    return {
      title: b.presents.find((p) => p.screen === 'E00TITULO').at,
      allIn: b.presents.find((p) => p.screen === 'E00TITULO' && p.pending === 0)?.at,
      fetched: b.fetchedBeforeTitle,
      differing,
    };
  });
  console.log(`navigation to the first title frame: ${title.toFixed(0)} ms; ` +
    (differing === null ? 'its completeness could not be read off the canvas' :
      `${(differing * 100).toFixed(2)}% of its pixels (the caption's band left out) differ from the title once all is in`));
  console.log(`first present with nothing more in flight: ${allIn === undefined ? 'none yet' : `${allIn.toFixed(0)} ms`}`);
  const file = (path) => readFileSync(join(siteDir, path === '/' ? 'index.html' : path));
  const packed = (paths, size) => kb(paths.reduce((n, p) => n + size(file(p)), 0));
  const paths = fetched.each.map(([, path]) => path);
  console.log(`fetched by the page before it (its resource timing): ${kb(fetched.bytes)} in ${fetched.count} responses ` +
    `(${packed(paths, gzip)} gzipped, ${packed(paths, brotli)} with brotli, were each file compressed)`);
  for (const [bytes, path] of fetched.each.slice(0, 8)) console.log(`    ${kb(bytes).padStart(8)}  ${path}`);
  // The service worker keeps the site for playing offline; the server is
  // told of the title a moment late, so this is a little more than it was.
  const kept = server.served.filter((r) => r.at <= titleNodeTime && r.referrer.endsWith('/sw.js'));
  console.log(`sent to the service worker by then: ${kb(kept.reduce((n, r) => n + r.bytes, 0))} in ${kept.length} responses`);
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
