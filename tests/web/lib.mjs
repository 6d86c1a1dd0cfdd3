// What the browser tests and the browser benchmark share: the site's static
// server, the headless chromium, the emulated devices, the game's probe, the
// touches on canvas points and the headless player's reference shots.

import { execFile } from 'node:child_process';
import { createServer } from 'node:http';
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';

export const repo = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const siteDir = resolve(repo, process.env.MANOR_WEB_SITE || 'build-web/site');
export const nativeBuild = resolve(repo, process.env.MANOR_NATIVE_BUILD || 'build');
export const outDir = resolve(repo, 'build-web/web-tests');

export const CANVAS = { width: 480, height: 320 };

// Landscape phone and tablet, and the phone held upright.
export const DEVICES = {
  phone: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  tablet: { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  portrait: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
};

// Where the canvas lands in the device's pixels: the largest scale that fits,
// centred across on a whole pixel, at the top (the window's letterbox rule).
export function letterbox(device) {
  const w = device.width * device.deviceScaleFactor;
  const h = device.height * device.deviceScaleFactor;
  const scale = Math.min(w / CANVAS.width, h / CANVAS.height);
  return {
    scale,
    x: Math.floor((w - CANVAS.width * scale) / 2),
    y: 0,
    width: Math.round(CANVAS.width * scale),
    height: Math.round(CANVAS.height * scale),
    screenWidth: w,
    screenHeight: h,
  };
}

// A canvas point in the page's CSS pixels, where a touch there lands.
export function pagePoint(device, x, y) {
  const box = letterbox(device);
  const d = device.deviceScaleFactor;
  return { x: (box.x + x * box.scale) / d, y: (box.y + y * box.scale) / d };
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.mp3': 'audio/mpeg',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
  '.txt': 'text/plain; charset=utf-8',
};

// The site as any plain web server gives it: files as they are, no
// compression, on a free loopback port. `served` lists each response sent
// (path, bytes, when it was done on performance.now()'s clock, and the
// referrer, which tells a service worker's fetches from the page's).
export async function serveSite(dir = siteDir) {
  const served = [];
  try {
    statSync(join(dir, 'index.html'));
  } catch {
    throw new Error(`no ${join(dir, 'index.html')}: build the site first (scripts/web.sh build)`);
  }
  const server = createServer((req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(dir, path));
    if (file !== dir && !file.startsWith(dir + sep)) {
      res.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = readFileSync(file);
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
    });
    res.on('finish', () => served.push({ path, bytes: body.length, at: performance.now(), referrer: req.headers.referer || '' }));
    res.end(body);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, served, close: () => new Promise((ok) => server.close(ok)) };
}

// Chromium from MANOR_CHROMIUM, or the first of the usual names on PATH.
export function findChromium() {
  if (process.env.MANOR_CHROMIUM) return process.env.MANOR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    for (const dir of (process.env.PATH || '').split(delimiter)) {
      const file = join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH: scripts/setup.sh web-tests installs it, or set MANOR_CHROMIUM');
}

// Headless chromium on a fresh profile, in the language given. Nothing leaves
// the machine: background services are off and every host but the loopback
// resolves to nowhere, so an outside link opens a tab that loads nothing.
export async function launch({ language = 'en-US' } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'manor-chromium-'));
  const args = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--autoplay-policy=user-gesture-required',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    `--lang=${language}`,
    // Headless chromium takes navigator.languages from here, not from --lang.
    `--accept-lang=${language},${language.split('-')[0]}`,
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    protocolTimeout: 120_000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of its own storage (a fresh context) emulating the device, with
// everything the game says on its console collected.
export async function openGame(browser, url, device) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: device, userAgent: await browser.userAgent() });
  const log = { lines: [], errors: [] };
  page.on('console', (m) => {
    const line = m.text();
    log.lines.push(line);
    if (m.type() === 'error') log.errors.push(`console.error: ${line}`);
  });
  page.on('pageerror', (e) => log.errors.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => {
    if (r.url().startsWith(url)) log.errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  page.on('response', (r) => {
    if (r.url().startsWith(url) && r.status() >= 400) log.errors.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  return { context, page, log, device };
}

export async function probe(page) {
  return page.evaluate(() => {
    const p = window.manorProbe;
    if (!p) return null;
    return { presents: p.presents, screen: p.screen, pendingPictures: p.pendingPictures };
  });
}

export async function field(page, name) {
  return page.evaluate((n) => window.manorProbe?.field(n) ?? null, name);
}

export async function readFile(page, name) {
  return page.evaluate((n) => window.manorProbe?.readFile(n) ?? null, name);
}

// Waits until `test` (run in the page, with `arg`) holds; generous, since a
// loaded machine may be slow, and polled, so a fast one is not held back.
export async function until(page, what, test, arg, timeout = 30_000) {
  try {
    await page.waitForFunction(test, { timeout, polling: 50 }, arg);
  } catch (e) {
    throw new Error(`waited ${timeout} ms for ${what}; saw ${JSON.stringify(await probe(page).catch(() => null))}`);
  }
}

export function untilScreen(page, name, timeout) {
  return until(page, `screen ${name}`, (n) => window.manorProbe?.screen === n, name, timeout);
}

// The screen shown with no picture in flight, and a frame presented since or
// none needed (a still screen already shown whole: the game presents an
// arriving screen only with its pictures): what a player sees is complete.
export async function untilComplete(page, screen, timeout = 30_000) {
  await untilScreen(page, screen, timeout);
  await until(page, `${screen}'s pictures`, () => window.manorProbe.pendingPictures === 0, undefined, timeout);
  const seen = (await probe(page)).presents;
  const start = Date.now();
  await until(page, `a present of ${screen}`, ([n, since]) => window.manorProbe.presents > n ||
    (window.manorProbe.presents > 0 && Date.now() - since > 500), [seen, start], timeout);
}

// Until the game has nothing more to show: no picture pending and no frame
// presented for `quietMs`. A screen that moves for ever (fog, a pulse) is
// left after `maxMs`.
export async function settle(page, { quietMs = 300, maxMs = 3_000 } = {}) {
  await page.evaluate(
    ({ quietMs, maxMs }) =>
      new Promise((done) => {
        const start = performance.now();
        let last = window.manorProbe.presents;
        let since = start;
        const look = () => {
          const now = performance.now();
          const p = window.manorProbe;
          if (p.presents !== last || p.pendingPictures > 0) {
            last = p.presents;
            since = now;
          }
          if (now - since >= quietMs || now - start >= maxMs) done();
          else setTimeout(look, 25);
        };
        look();
      }),
    { quietMs, maxMs },
  );
}

export async function tap(game, x, y) {
  const p = pagePoint(game.device, x, y);
  await game.page.touchscreen.tap(p.x, p.y);
}

// Taps the canvas point again every `everyMs` until `test` holds: for the
// touches that change screen, which a screen still fading in may not take.
export async function tapUntil(game, x, y, what, test, arg, { everyMs = 1_500, tries = 6 } = {}) {
  for (let i = 0; i < tries; i++) {
    await tap(game, x, y);
    try {
      await until(game.page, what, test, arg, everyMs);
      return;
    } catch {}
  }
  await until(game.page, `${what} after ${tries} taps at ${x},${y}`, test, arg, everyMs);
}

export function tapUntilScreen(game, x, y, screen, options) {
  return tapUntil(game, x, y, `screen ${screen}`, (n) => window.manorProbe?.screen === n, screen, options);
}

export function tapUntilField(game, x, y, name, value, options) {
  return tapUntil(game, x, y, `field ${name} = ${value}`,
    ([n, v]) => String(window.manorProbe?.field(n)) === String(v), [name, value], options);
}

// The opening road as tests/scripts/act1_road.txt plays it, by touch: from
// the title through the opening to the gate, the lion's key, the cabin, and
// the cabin's box opened with the key.
// `upTo` 'E02CASETA' stops in front of the cabin, in its fog.
export async function playRoad(game, { upTo = 'open box' } = {}) {
  const { page } = game;
  await untilComplete(page, 'E00TITULO');
  await tapUntilScreen(game, 240, 220, 'E00MENU');
  await settle(page);
  await tapUntilScreen(game, 300, 125, 'EINTRO');
  await settle(page);
  // The opening takes no touch while its newspaper spins in; then one touch
  // turns to the letter and the next starts the act with its title card.
  await tapUntilScreen(game, 240, 290, 'E01PORTONESI', { everyMs: 700, tries: 12 });
  await untilScreen(page, 'E01PORTONES');
  await settle(page);
  await tapUntilScreen(game, 432, 118, 'E00LEON');
  await settle(page);
  await tapUntilField(game, 317, 229, 'llaveltomada', 1);
  // The find's banner and the balloon play out before the way back.
  await settle(page, { maxMs: 6_000 });
  await tapUntilScreen(game, 59, 229, 'E01PORTONES');
  await settle(page);
  await tapUntilScreen(game, 240, 200, 'E02CASETA');
  await settle(page);
  if (upTo === 'E02CASETA') return;
  await tapUntilScreen(game, 392, 112, 'E03INTCASETA');
  await untilComplete(page, 'E03INTCASETA');
  await settle(page);
  // The tray, the small key in it, then the box.
  await tap(game, 43, 285);
  await settle(page);
  await tapUntilField(game, 112, 289, 'llavecajitaes', 1, { tries: 1, everyMs: 5_000 });
  await tapUntilField(game, 174, 122, 'cajaabierta', 1, { tries: 1, everyMs: 5_000 });
  await settle(page);
}

// The device's whole screen as the player sees it, as a PNG.
export async function screenshot(game) {
  return Buffer.from(await game.page.screenshot({ type: 'png', captureBeyondViewport: false }));
}

// Writes what a failed test saw: its screenshot, the probe and the console.
export async function keepEvidence(game, name) {
  mkdirSync(outDir, { recursive: true });
  const file = join(outDir, `${name}.png`);
  try {
    writeFileSync(file, await screenshot(game));
  } catch (e) {
    return `(no screenshot: ${e.message})`;
  }
  const state = await probe(game.page).catch(() => null);
  return `probe ${JSON.stringify(state)}; screenshot ${file}; console tail:\n  ` +
    game.log.lines.slice(-15).join('\n  ') + (game.log.errors.length ? `\nerrors:\n  ${game.log.errors.join('\n  ')}` : '');
}

const run = promisify(execFile);

// The headless player's shots: `script` run at `scale`, its `shot` lines
// written into a fresh folder whose PNGs are returned by name.
export async function headlessShots(script, { scale, language = 'en' }) {
  const dir = mkdtempSync(join(tmpdir(), 'manor-shots-'));
  const file = join(dir, 'script.txt');
  writeFileSync(file, script);
  try {
    await run(join(nativeBuild, 'manor-script'),
      ['--shots', dir, '--save-dir', join(dir, 'save'), '--device-language', language, '--scale', String(scale), file],
      { cwd: nativeBuild });
    const shots = {};
    for (const m of script.matchAll(/^shot (\S+)$/gm)) shots[m[1]] = readFileSync(join(dir, m[1]));
    return shots;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
