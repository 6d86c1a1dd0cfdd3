// Holds a screenshot of the browser against the headless player's shots of
// the same moment. The pixels are read in a blank page of the browser itself
// (its PNG decoder and canvas), so no image library is needed here.

// A channel difference above this counts the pixel as different: resampling
// and text edges differ by less.
const DIFFERENT = 40;

// `screen`: the device's screenshot. `box`: where the canvas lies in it.
// `shots`: one or two reference PNGs of the canvas alone at the box's size;
// where two are given, a pixel of `between` (canvas points: the part that
// moves, such as a pulsing caption) may lie anywhere between the two, every
// other pixel must match the first. `within` (canvas points) holds only that
// part of the canvas against the shots.
// Returns the share of differing pixels inside the box, the mean channel
// difference, the share of `between` pixels outside their range, and the
// brightest channel found in the bars around the box.
export async function compareShot(browser, { screen, box, shots, between = null, within = null, scale }) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(
      async ({ screen, shots, box, between, within, scale, DIFFERENT }) => {
        const pixels = async (b64) => {
          const img = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
          const c = new OffscreenCanvas(img.width, img.height);
          const g = c.getContext('2d');
          g.drawImage(img, 0, 0);
          return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
        };
        const s = await pixels(screen);
        const refs = await Promise.all(shots.map(pixels));
        const r0 = refs[0];
        const r1 = refs[1] || refs[0];
        if (s.w !== box.screenWidth || s.h !== box.screenHeight) {
          return { error: `screenshot is ${s.w}x${s.h}, the device is ${box.screenWidth}x${box.screenHeight}` };
        }
        if (r0.w !== box.width || r0.h !== box.height) {
          return { error: `reference is ${r0.w}x${r0.h}, the canvas box is ${box.width}x${box.height}` };
        }
        const inside = (r, x, y) =>
          x >= r.x * scale && x < (r.x + r.width) * scale && y >= r.y * scale && y < (r.y + r.height) * scale;
        const inMoving = (x, y) => between && inside(between, x, y);
        // The box where the rule puts it, or a device pixel off where the
        // page's layout rounded it: whichever matches best.
        const measure = (ox, oy) => {
          let differing = 0;
          let total = 0;
          let sum = 0;
          let movingOut = 0;
          let moving = 0;
          // One pixel in from the box's edges: the edge pixel is a blend with the bar.
          for (let y = 1; y < box.height - 1; y++) {
            for (let x = 1; x < box.width - 1; x++) {
              const si = ((box.y + oy + y) * s.w + box.x + ox + x) * 4;
              const ri = (y * r0.w + x) * 4;
              let worst = 0;
              if (within && !inside(within, x, y)) continue;
              if (inMoving(x, y)) {
                moving++;
                for (let c = 0; c < 3; c++) {
                  const lo = Math.min(r0.d[ri + c], r1.d[ri + c]);
                  const hi = Math.max(r0.d[ri + c], r1.d[ri + c]);
                  const v = s.d[si + c];
                  worst = Math.max(worst, lo - v, v - hi);
                }
                if (worst > DIFFERENT) movingOut++;
                continue;
              }
              for (let c = 0; c < 3; c++) {
                const diff = Math.abs(s.d[si + c] - r0.d[ri + c]);
                sum += diff;
                worst = Math.max(worst, diff);
              }
              total++;
              if (worst > DIFFERENT) differing++;
            }
          }
          return {
            differing: differing / total,
            meanDifference: sum / (total * 3),
            movingOutside: moving ? movingOut / moving : 0,
            offset: [ox, oy],
          };
        };
        let best = null;
        for (const oy of [0, -1, 1]) {
          for (const ox of [0, -1, 1]) {
            if (box.y + oy < 0 || box.x + ox < 0) continue;
            if (box.y + oy + box.height > s.h || box.x + ox + box.width > s.w) continue;
            const m = measure(ox, oy);
            if (!best || m.differing + m.movingOutside < best.differing + best.movingOutside) best = m;
          }
        }
        const [ox, oy] = best.offset;
        let barMax = 0;
        for (let y = 0; y < s.h; y++) {
          for (let x = 0; x < s.w; x++) {
            if (x >= box.x + ox && x < box.x + ox + box.width && y >= box.y + oy && y < box.y + oy + box.height) continue;
            const i = (y * s.w + x) * 4;
            barMax = Math.max(barMax, s.d[i], s.d[i + 1], s.d[i + 2]);
          }
        }
        return { ...best, barMax };
      },
      {
        screen: screen.toString('base64'),
        shots: shots.map((b) => b.toString('base64')),
        box,
        between,
        within,
        scale,
        DIFFERENT,
      },
    );
  } finally {
    await page.close();
  }
}
