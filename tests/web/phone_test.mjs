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
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const hud = (s) => s.mission.GUI_Controller;

async function back(page) {
  const url = page.url();
  await page.evaluate(() => history.back());
  await pause(600);
  if (page.url() !== url) throw new Error(`back left the page for ${page.url()}`);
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

  step("back goes back one screen at a time and opens the exit dialog on the main menu");
  await tap(page, kMenuCanvas, {x: 40, y: 330, w: 300, h: 100});  // HUNT
  await waitFor(page, "the animals", (s) => s.scene === "AnimalSelection" && s.frame > 0, 30);
  await pause(700);
  await tap(page, kMenuCanvas, {x: 744, y: 688, w: 200, h: 62});  // the stag
  await waitFor(page, "the stag's levels", (s) => s.scene === "LevelSelection", 30);
  await pause(1000);
  for (const [from, to] of [["LevelSelection", "AnimalSelection"], ["AnimalSelection", "Newmenu"]]) {
    await back(page);
    await waitFor(page, `back from ${from}`, (s) => s.scene === to && s.frame > 0, 30);
    await pause(1000);
  }
  await back(page);
  const dialog = await waitFor(page, "the exit dialog", (s) => s.menus && s.menus.MenuScript && s.menus.MenuScript.exitdialogue, 10);
  if (dialog.scene !== "Newmenu") throw new Error(`back on the main menu went to ${dialog.scene}`);

  step("back pauses a running hunt");
  await page.goto(site.url + "?scene=Level1&seed=3");
  await waitFor(page, "the start panel", (s) => s.scene === "Level1" && s.time > 1, 60);
  await tap(page, kHudCanvas, {x: 100, y: 728 - 180, w: 242, h: 64});  // START
  await waitFor(page, "the hunt", (s) => !hud(s).gameover && !hud(s).start, 30);
  await back(page);
  await waitFor(page, "the pause", (s) => hud(s).pause, 10);
  await back(page);
  await waitFor(page, "the hunt again", (s) => !hud(s).pause, 10);

  step("a hidden page pauses the hunt and its clock stops");
  await pause(1500);
  const shown = await state(page);
  const other = await browser.newPage();
  await other.bringToFront();
  const hidden = await page.evaluate(() => document.visibilityState);
  if (hidden !== "hidden") throw new Error(`the page behind another tab is ${hidden}`);
  await pause(3000);
  await page.bringToFront();
  const after = await waitFor(page, "the paused hunt", (s) => hud(s).pause, 10);
  await pause(1500);
  const later = await state(page);
  step(`clock ${hud(shown).timeCount} s before, ${hud(after).timeCount} s and ${hud(later).timeCount} s after`);
  if (hud(later).timeCount < hud(shown).timeCount - 1) throw new Error("the clock ran while the page was hidden");
  if (later.time - after.time > 0.01) throw new Error("game time runs in the paused hunt");
  await other.close();

  step("held upright the page asks for the phone to be turned");
  await page.emulate({viewport: {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false}, userAgent: await browser.userAgent()});
  await pause(500);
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
  for (const [label, scene, seconds] of [["menu", "Newmenu", 2.5], ["levels", "LevelSelection", 1.5], ["hunt", "Level6", 2.5]]) {
    await page.goto(site.url + `?scene=${scene}&seed=3`);
    await waitFor(page, label, (s) => s.scene === scene && s.time > seconds, 90);
    await pause(1200);  // the insets reach the game within a second
    fs.writeFileSync(path.join(shotsDir, `safe-${label}-2400x1080.png`), await page.screenshot({type: "png"}));
  }

  step("with the network off the page loads and plays a hunt");
  await page.setOfflineMode(true);
  await page.goto(site.url + "?scene=Level1&autoplay&seed=3");
  await waitFor(page, "the hunt offline", (s) => s.scene === "Level1", 60);
  const won = await waitFor(page, "the win offline", (s) => hud(s).missionsuccess, 240);
  step(`won offline after ${won.time.toFixed(1)} s of game time`);
  await page.setOfflineMode(false);

}

runTest("phone test", {buildDir, shotsDir, needs: "sw.js"}, body);
