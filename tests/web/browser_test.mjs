// The browser build played as a phone: headless Chromium (SwiftShader WebGL2) at 800 x 360 CSS
// pixels, device pixel ratio 3, landscape, touch. From a fresh profile real touch events walk the
// main menu -> HUNT -> stag -> level 1 -> START with the autoplay hunter on; the win shows in
// window.ridgeline.state(), and after a reload the cash and progress are still there. Then the menu,
// a level screen and a hunt are shot at 2400 x 1080, 1280 x 720 and 1024 x 768 and each must hold
// a picture. Any console error or WebGL error fails the test.
//   node browser_test.mjs BUILD_WEB_FOLDER [SHOTS_FOLDER]
import fs from "node:fs";
import path from "node:path";
import {kHudCanvas, kMenuCanvas, kPhone, runTest, state, tap, waitFor} from "./harness.mjs";

const buildDir = path.resolve(process.argv[2] || "build-web");
const shotsDir = path.resolve(process.argv[3] || path.join(buildDir, "test-shots"));
const kSizes = [
  {name: "2400x1080", viewport: kPhone},
  {name: "1280x720", viewport: {width: 1280, height: 720, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true}},
  {name: "1024x768", viewport: {width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true}},
];

// Non-blank: a real picture has many colours and light and dark parts, a cleared canvas has one.
async function pictureStats(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = 240; c.height = Math.round(240 * img.height / img.width);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0, c.width, c.height);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let sum = 0, sum2 = 0, n = 0;
    for (let i = 0; i < d.length; i += 4) {
      colours.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3));
      const y = 0.3 * d[i] + 0.59 * d[i + 1] + 0.11 * d[i + 2];
      sum += y; sum2 += y * y; n++;
    }
    const mean = sum / n;
    return {width: img.width, height: img.height, colours: colours.size, spread: Math.sqrt(sum2 / n - mean * mean)};
  }, png.toString("base64"));
}

async function body({browser, page, site, step}) {

  step("a fresh profile opens the main menu");
  const began = Date.now();
  await page.goto(site.url + "?autoplay&seed=3");
  await waitFor(page, "the main menu", (s) => s.scene === "Newmenu" && s.frame > 0, 60);
  step(`main menu after ${Date.now() - began} ms`);
  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  if (size[0] !== 2400 || size[1] !== 1080) throw new Error(`the canvas is ${size[0]} x ${size[1]}, not 2400 x 1080`);
  await waitFor(page, "the menu to settle", (s) => s.time > 2.5, 60);

  await tap(page, kMenuCanvas, {x: 40, y: 330, w: 300, h: 100});  // HUNT
  await waitFor(page, "the animals", (s) => s.scene === "AnimalSelection", 30);
  await waitFor(page, "the animals to settle", (s) => s.scene === "AnimalSelection" && s.frame > 0, 30);
  await new Promise((r) => setTimeout(r, 700));
  await tap(page, kMenuCanvas, {x: 744, y: 688, w: 200, h: 62});  // the stag, the first category
  await waitFor(page, "the stag's levels", (s) => s.scene === "LevelSelection", 30);
  await new Promise((r) => setTimeout(r, 700));
  await tap(page, kMenuCanvas, {x: 50, y: 304, w: 112, h: 112});  // level 1
  const hunt = await waitFor(page, "the hunt", (s) => s.scene !== "LevelSelection" && s.level, 60);
  step(`level 1 opens ${hunt.scene}`);
  await new Promise((r) => setTimeout(r, 1000));
  const before = await state(page);
  if (before.mission.GUI_Controller.gameover) await tap(page, kHudCanvas, {x: 100, y: 728 - 180, w: 242, h: 64});  // START
  const won = await waitFor(page, "the win", (s) => s.mission.GUI_Controller.missionsuccess, 240);
  const cash = won.prefs.Earnings, progress = won.prefs.StagLevelCompleted;
  step(`won: cash ${cash}, stag levels open ${progress}`);
  if (!(cash > 0) || !(progress >= 2)) throw new Error(`a win should pay and open level 2: cash ${cash}, progress ${progress}`);

  step("a reload keeps the win");
  await page.goto(site.url);
  const again = await waitFor(page, "the main menu after the reload", (s) => s.scene === "Newmenu" && s.frame > 0, 60);
  if (again.prefs.Earnings !== cash || again.prefs.StagLevelCompleted !== progress)
    throw new Error(`after the reload cash ${again.prefs.Earnings} and progress ${again.prefs.StagLevelCompleted}, before it ${cash} and ${progress}`);

  for (const {name, viewport} of kSizes) {
    await page.emulate({viewport, userAgent: await browser.userAgent()});
    for (const [label, scene, seconds] of [["menu", "Newmenu", 2.5], ["levels", "LevelSelection", 1.5], ["hunt", "Level6", 2.5]]) {
      await page.goto(site.url + `?scene=${scene}&seed=3`);
      await waitFor(page, `${label} at ${name}`, (s) => s.scene === scene && s.time > seconds, 90);
      const png = await page.screenshot({type: "png"});
      const file = path.join(shotsDir, `${label}-${name}.png`);
      fs.writeFileSync(file, png);
      const stats = await pictureStats(page, png);
      step(`${label} at ${name}: ${stats.width} x ${stats.height}, ${stats.colours} colours, spread ${stats.spread.toFixed(1)}`);
      if (`${stats.width}x${stats.height}` !== name) throw new Error(`${file} is ${stats.width} x ${stats.height}`);
      if (stats.colours < 64 || stats.spread < 8) throw new Error(`${file} looks blank (${stats.colours} colours)`);
    }
  }
}

runTest("browser test", {buildDir, shotsDir, needs: "ridgeline.wasm"}, body);
