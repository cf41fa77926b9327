// The browser build behaves as a phone app: after the first visit it starts and plays a hunt with the
// network switched off; the browser's back goes back one screen at a time, opens the exit dialog on
// the main menu and pauses a running hunt, never leaving the page; a hidden page pauses the hunt with
// its clock stopped; held upright the page shows the "turn your phone" notice; with a 100-pixel
// notch on the left and right at 2400 x 1080 the screens keep inside (screenshots to look at).
// Any console error fails it.
//   node phone_test.mjs BUILD_WEB_FOLDER [SHOTS_FOLDER]
import fs from "node:fs";
import path from "node:path";
import {kHudCanvas, kMenuCanvas, kPhone, runTest, state, tap, waitFor} from "./harness.mjs";

const buildDir = path.resolve(process.argv[2] || "build-web");
const shotsDir = path.resolve(process.argv[3] || path.join(buildDir, "test-shots"));
const hud = (s) => s.mission.GUI_Controller;
const clock = (s) => s.mission.hud.timeCount;  // whole seconds left in the hunt

// The browser's back, as the phone's back button gives it: the page must stay.
async function back(page) {
  const url = page.url();
  await page.evaluate(() => new Promise((r) => {
    window.addEventListener("popstate", () => setTimeout(r, 0), {once: true});
    history.back();
  }));
  if (page.url() !== url) throw new Error(`back left the page for ${page.url()}`);
}

// A scene that has drawn a few frames of its own takes touches and keys (its first frames load it).
async function settled(page, what, scene) {
  const first = await waitFor(page, what, (s) => s.scene === scene, 60);
  return waitFor(page, what, (s) => s.scene === scene && s.frame >= first.frame + 20, 30);
}

async function body({browser, page, site, step}) {

  step("the first visit keeps every file of the build");
  await page.goto(site.url + "?seed=3");
  await waitFor(page, "the main menu", (s) => s.scene === "Newmenu" && s.time > 2.5, 60);
  const kept = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 100; i++) {
      const names = await caches.keys();
      const cache = names.length ? await caches.open(names[0]) : null;
      const files = cache ? (await cache.keys()).map((r) => new URL(r.url).pathname) : [];
      if (files.includes("/ridgeline.wasm") && files.includes("/ridgeline.data")) return {names, files};
      await new Promise((r) => setTimeout(r, 200));
    }
    return null;
  });
  if (!kept) throw new Error("the service worker kept no copy of the build");
  step(`cache ${kept.names.join(", ")}: ${kept.files.length} files`);

  step("a phone draws the world at 75 % of its pixels, and a menu nobody touches at most 30 frames a second");
  const menu = await state(page);
  if (menu.screen.pixelDensity !== 3 || menu.screen.drawn.join() !== "1800,810")
    throw new Error(`the world is drawn at ${menu.screen.drawn} on a screen of ${menu.screen.pixelDensity} pixels a point`);
  await new Promise((r) => setTimeout(r, 2000));
  const menuLater = await state(page);
  const rate = (menuLater.frame - menu.frame) / (menuLater.unscaledTime - menu.unscaledTime);
  step(`the menu at ${rate.toFixed(1)} frames a second`);
  if (rate > 32) throw new Error(`the menu drew ${rate.toFixed(1)} frames a second`);

  step("the page is installable: its manifest reads clean and every icon is the size it says");
  const cdp = await page.target().createCDPSession();
  const manifest = await cdp.send("Page.getAppManifest");
  if (manifest.errors.length) throw new Error(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);
  const icons = JSON.parse(manifest.data).icons;
  const sizes = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
    const img = new Image();
    img.src = icon.src;
    await img.decode();
    return {want: icon.sizes, got: `${img.naturalWidth}x${img.naturalHeight}`, purpose: icon.purpose};
  })), icons);
  for (const {want, got} of sizes) if (want !== got) throw new Error(`an icon said to be ${want} is ${got}`);
  if (!sizes.some((i) => i.purpose === "maskable")) throw new Error("no maskable icon for the phone to cut its shape from");
  await cdp.detach();

  step("back goes back one screen at a time and opens the exit dialog on the main menu");
  await tap(page, kMenuCanvas, {x: 40, y: 330, w: 300, h: 100});  // HUNT
  await settled(page, "the animals", "AnimalSelection");
  await tap(page, kMenuCanvas, {x: 744, y: 688, w: 200, h: 62});  // the stag
  await settled(page, "the stag's levels", "LevelSelection");
  for (const [from, to] of [["LevelSelection", "AnimalSelection"], ["AnimalSelection", "Newmenu"]]) {
    await back(page);
    await settled(page, `back from ${from}`, to);
  }
  await back(page);
  const dialog = await waitFor(page, "the exit dialog", (s) => s.menus && s.menus.MenuScript && s.menus.MenuScript.exitdialogue, 10);
  if (dialog.scene !== "Newmenu") throw new Error(`back on the main menu went to ${dialog.scene}`);

  step("back pauses a running hunt");
  await page.goto(site.url + "?scene=Level1&seed=3");
  await waitFor(page, "the start panel", (s) => s.scene === "Level1" && s.time > 1, 60);
  await tap(page, kHudCanvas, {x: 100, y: 728 - 180, w: 242, h: 64});  // START
  const running = await waitFor(page, "the hunt's clock", (s) => !hud(s).gameover && !hud(s).start && clock(s) > 0, 30);
  await back(page);
  await waitFor(page, "the pause", (s) => hud(s).pause, 10);
  await back(page);
  // The clock runs again: the hunt is live, not only the pause panel gone.
  await waitFor(page, "the hunt again", (s) => !hud(s).pause && clock(s) < clock(running) - 1, 30)
    .catch(async (e) => { const s = await state(page); throw new Error(`${e.message}; hud ${JSON.stringify(hud(s))} clock ${clock(s)} from ${clock(running)}`); });

  step("a hidden page pauses the hunt and its clock stops");
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === "hidden", {timeout: 10000});
  // A hidden page draws no frames: the game hears of it all in the first frame back.
  const away = await state(page);
  await new Promise((r) => setTimeout(r, 2000));  // hidden for a while: nothing may move meanwhile
  const stillAway = await state(page);
  await page.bringToFront();
  const shown = await waitFor(page, "the page in view, the hunt paused", (s) => s.screen.inView && hud(s).pause, 10);
  const later = await waitFor(page, "a few frames after", (s) => s.frame >= shown.frame + 30, 30);
  step(`clock ${clock(away)} s when hidden, ${clock(stillAway)} s hidden, ${clock(later)} s after; game time ${away.time.toFixed(2)} s and ${later.time.toFixed(2)} s`);
  // At most the one frame that heard of it before pausing: one tick of the clock if it fell there.
  if (Math.abs(clock(later) - clock(away)) > 1 || clock(stillAway) !== clock(away) && clock(stillAway) !== clock(later))
    throw new Error("the hunt's clock ran while the page was hidden or paused");
  if (later.time - away.time > 0.05) throw new Error(`game time ran ${later.time - away.time} s while hidden and paused`);
  await other.close();

  step("held upright the page asks for the phone to be turned");
  await page.emulate({viewport: {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false}, userAgent: await browser.userAgent()});
  await waitFor(page, "the game out of view in portrait", (s) => !s.screen.inView, 10);
  const notice = await page.evaluate(() => {
    const t = document.getElementById("turn");
    return {display: getComputedStyle(t).display, text: t.textContent};
  });
  fs.writeFileSync(path.join(shotsDir, "portrait-1080x2400.png"), await page.screenshot({type: "png"}));
  if (notice.display === "none" || !/turn your phone/i.test(notice.text)) throw new Error("no turn-your-phone notice in portrait");

  step("a 100-pixel notch on the left and right at 2400 x 1080");
  await page.emulate({viewport: kPhone, userAgent: await browser.userAgent()});
  // The notch as the page reads it, a third of 100 device pixels in CSS pixels each side.
  await page.evaluateOnNewDocument(() => {
    const style = document.createElement("style");
    style.textContent = "#safe-probe { padding: 0 33.3334px !important; }";
    document.addEventListener("DOMContentLoaded", () => document.head.appendChild(style));
  });
  const inside = (s) => s.screen.safeArea.map(Math.round).join() === "100,0,2200,1080";
  for (const [label, scene] of [["menu", "Newmenu"], ["levels", "LevelSelection"], ["hunt", "Level6"]]) {
    await page.goto(site.url + `?scene=${scene}&seed=3`);
    const seen = await waitFor(page, `${label} inside the notch`, (s) => s.scene === scene && s.time > 1.5 && inside(s), 90);
    await waitFor(page, `${label} drawn inside`, (s) => s.frame >= seen.frame + 30, 30);
    fs.writeFileSync(path.join(shotsDir, `safe-${label}-2400x1080.png`), await page.screenshot({type: "png"}));
  }

  step("with the network off the page loads and plays a hunt");
  await page.setOfflineMode(true);
  await site.close();  // and nothing left to serve it
  await page.goto(site.url + "?scene=Level1&autoplay&seed=3");
  await waitFor(page, "the hunt offline", (s) => s.scene === "Level1", 60);
  const won = await waitFor(page, "the win offline", (s) => hud(s).missionsuccess, 240);
  step(`won offline after ${won.time.toFixed(1)} s of game time`);
  await page.setOfflineMode(false);

}

runTest("phone test", {buildDir, shotsDir, needs: "sw.js"}, body);
