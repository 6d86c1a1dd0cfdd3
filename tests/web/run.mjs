// The browser build played in headless chromium by touch, on an emulated
// phone and tablet: the title against the headless player's pictures, the
// opening road, the save kept in the browser over a reload, the language,
// a monkey and the outside links.
//
//   node tests/web/run.mjs        (after scripts/web.sh build and a native build/)
//
// A failure prints what the page showed and writes its screenshot into
// build-web/web-tests/.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { compareShot } from './compare.mjs';
import {
  DEVICES, field, headlessShots, keepEvidence, launch, letterbox, openGame, playRoad, readFile, serveSite, settle,
  tap, tapUntilScreen, screenshot, untilComplete, untilScreen,
} from './lib.mjs';

let server;
const browsers = {};

// One browser per language, started when first asked for.
async function browser(language = 'en-US') {
  browsers[language] ??= launch({ language });
  return browsers[language];
}

before(async () => {
  server = await serveSite();
});

after(async () => {
  for (const b of Object.values(browsers)) await (await b).close();
  await server?.close();
});

// A game-state field, read as the script player's `expect field` reads it.
async function expectField(page, name, value) {
  assert.equal(String(await field(page, name)), String(value), `field ${name}`);
}

// Runs `body` on a fresh page of the game; on a failure the error carries
// what the page showed, and its screenshot is kept under `name`.
async function withGame(name, { device = DEVICES.phone, language } = {}, body) {
  const b = await browser(language);
  const game = await openGame(b, server.url, device);
  try {
    await game.page.goto(server.url);
    await body(game, b);
  } catch (e) {
    e.message += `\n${await keepEvidence(game, name)}`;
    throw e;
  } finally {
    await game.context.close();
  }
}

// The title's caption pulses between full strength and faint: the browser's
// caption may lie anywhere between the headless player's two ends of it.
const CAPTION = { x: 98, y: 213, width: 296, height: 18 };
const TITLE_ENDS = 'shot full.png\nwait 1500\nshot faint.png\n';

async function expectTitleLikeHeadless(game, b, language) {
  await untilComplete(game.page, 'E00TITULO');
  const box = letterbox(game.device);
  const shots = await headlessShots(TITLE_ENDS, { scale: box.scale, language });
  const seen = await compareShot(b, {
    screen: await screenshot(game),
    box,
    shots: [shots['full.png'], shots['faint.png']],
    between: CAPTION,
    scale: box.scale,
  });
  expectLike(seen, 'the title');
  assert.ok(seen.movingOutside < 0.05, `${(seen.movingOutside * 100).toFixed(2)}% of the caption off its pulse`);
}

// A picture of the browser close to the headless player's: few pixels
// differ, none by much on average, and the bars around the canvas are black.
function expectLike(seen, what) {
  assert.equal(seen.error, undefined, seen.error);
  const said = `${what}: ${JSON.stringify(seen)}`;
  assert.ok(seen.differing < 0.01, `${(seen.differing * 100).toFixed(2)}% of the pixels differ; ${said}`);
  assert.ok(seen.meanDifference < 4, `mean difference ${seen.meanDifference.toFixed(2)}; ${said}`);
  assert.ok(seen.barMax <= 8, `the bars around the canvas are not black; ${said}`);
}

for (const [name, device] of Object.entries(DEVICES)) {
  test(`the title on the ${name} matches the headless player's`, () =>
    withGame(`title-${name}`, { device }, async (game, b) => {
      await expectTitleLikeHeadless(game, b, 'en');
    }));
}

// The browser's first language picks the game's; one the game has no texts
// in falls back to English.
for (const [browserLanguage, language] of [['es-ES', 'es'], ['en-GB', 'en'], ['fr-FR', 'en']]) {
  test(`a browser in ${browserLanguage} plays in ${language}`, () =>
    withGame(`language-${browserLanguage}`, { language: browserLanguage }, async (game, b) => {
      await untilScreen(game.page, 'E00TITULO');
      await expectField(game.page, 'idioma', language);
      await expectTitleLikeHeadless(game, b, language);
    }));
}

// The same road in the headless player to the open box, then a suspend, a
// relaunch and the menu's continue: its picture of the cabin.
const HEADLESS_ROAD = `wait 500
tap 240 220
wait 1300
tap 300 125
wait 2200
tap 240 290
wait 50
tap 240 290
wait 4000
tap 432 118
wait 1000
tap 317 229
wait 4000
tap 59 229
wait 1000
tap 240 200
wait 3000
tap 392 112
wait 1000
tap 43 285
wait 300
tap 112 289
wait 50
tap 174 122
wait 1000
suspend
relaunch
wait 500
tap 240 220
wait 1300
tap 400 125
wait 1500
shot cabin.png
`;

test('the road of one touch, saved on hiding the page, continues after a reload in the cabin with the box open', () =>
  withGame('road', {}, async (game, b) => {
    const { page } = game;
    await playRoad(game);
    // The key went from the tray into the box.
    await expectField(page, 'llaveltomada', 1);
    await expectField(page, 'llavecajitaei', 0);
    await expectField(page, 'llavecajitaes', 0);

    // Another tab in front hides the game's page, as switching apps does.
    const saved = await readFile(page, 'datosb.txt');
    const other = await game.context.newPage();
    await other.bringToFront();
    await page.waitForFunction(
      (before) => {
        const line = window.manorProbe.readFile('datosb.txt');
        return line !== null && line !== before && line.startsWith('E03INTCASETA,');
      },
      { timeout: 15_000, polling: 100 },
      saved,
    ).catch(async () => {
      throw new Error(`hiding the page saved no cabin line; datosb.txt: ${await readFile(page, 'datosb.txt')}`);
    });
    await other.close();
    await page.bringToFront();

    // The reload reads the save back from the browser's storage.
    await page.reload();
    await untilComplete(page, 'E00TITULO');
    await expectField(page, 'escena', 'E03INTCASETA');
    await expectField(page, 'cajaabierta', 1);
    await tapUntilScreen(game, 240, 220, 'E00MENU');
    await settle(page);
    await tapUntilScreen(game, 400, 125, 'E03INTCASETA');
    await untilComplete(page, 'E03INTCASETA');
    await settle(page);

    const box = letterbox(game.device);
    const shots = await headlessShots(HEADLESS_ROAD, { scale: box.scale, language: 'en' });
    const screen = await screenshot(game);
    const cabin = { screen, box, shots: [shots['cabin.png']], scale: box.scale };
    expectLike(await compareShot(b, cabin), 'the cabin after the continue');
    // The box alone, open with the big key in it, is a small part of the whole.
    expectLike(await compareShot(b, { ...cabin, within: { x: 103, y: 55, width: 142, height: 135 } }), 'the box');
  }));

// The main menu's three outside links, each in a new tab that has no handle
// on the game's page, which stays on the menu.
test('an outside link opens a new tab', () =>
  withGame('links', {}, async (game, b) => {
    const { page } = game;
    await untilComplete(page, 'E00TITULO');
    await tapUntilScreen(game, 240, 220, 'E00MENU');
    await settle(page);
    const cdp = await b.target().createCDPSession();
    for (const [x, y, address] of [
      [240, 312, 'https://www.example.com/'],
      [363, 276, 'https://microblog.example.com/manor'],
      [411, 276, 'https://m.social.example.com/manor'],
    ]) {
      const opened = b.waitForTarget((t) => t.url() === address, { timeout: 10_000 }).catch(() => null);
      await tap(game, x, y);
      const target = await opened;
      assert.ok(target, `no tab opened on ${address}`);
      const { targetInfos } = await cdp.send('Target.getTargets');
      const info = targetInfos.find((t) => t.url === address);
      assert.equal(info.canAccessOpener, false, `${address} was opened with a handle on the game`);
      await (await target.page())?.close();
      await page.bringToFront();
      assert.equal((await page.evaluate(() => window.manorProbe.screen)), 'E00MENU');
    }
    assert.deepEqual(game.log.errors, []);
  }));

// A thousand touches anywhere on the screen, quick and slow, from the title:
// the game answers throughout and says nothing on the console's error side.
test('a monkey of 1,000 touches leaves no error on the console', () =>
  withGame('monkey', {}, async (game, b) => {
    const { page } = game;
    await untilComplete(page, 'E00TITULO');
    // Outside links open tabs in front of the game's, closed again at once.
    const closeTabs = async (t) => {
      if (t.type() !== 'page' || t.url() === server.url) return;
      await (await t.page())?.close();
      await page.bringToFront();
    };
    b.on('targetcreated', closeTabs);
    let seed = Number(process.env.MANOR_MONKEY_SEED || 29);
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    const screens = new Set();
    try {
      for (let i = 0; i < 1000; i++) {
        await tap(game, Math.floor(random() * 480), Math.floor(random() * 320));
        const pause = random() < 0.05 ? 300 : random() * 40;
        await new Promise((ok) => setTimeout(ok, pause));
        if (i % 50 === 49) {
          // A page whose loop hangs answers nothing.
          const screen = await Promise.race([
            page.evaluate(() => window.manorProbe.screen),
            new Promise((ok) => setTimeout(ok, 15_000, null)),
          ]);
          assert.ok(screen, `the page did not answer after touch ${i + 1}`);
          screens.add(screen);
        }
      }
    } finally {
      b.off('targetcreated', closeTabs);
    }
    console.log(`monkey reached: ${[...screens].join(' ')}`);
    assert.deepEqual(game.log.errors, []);
  }));
