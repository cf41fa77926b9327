// A gamepad plays the browser build as it plays the desktop's: plugged in while the game runs (the
// page's gamepadconnected), the d-pad shows the focus on the menu's first button, A presses it, B goes
// back, Start pauses a running hunt and a pad unplugged mid-hunt pauses it. Headless Chromium has no
// pads of its own, so the page is given one: navigator.getGamepads answers with a standard-mapping pad
// the test presses, and the connect and disconnect events are fired as a browser fires them. What that
// cannot show: a real pad's own mapping (non-standard pads), rumble, and the browser's rule that a pad
// shows only after a button press on the page.
//   node pad_test.mjs BUILD_WEB_FOLDER
import path from "node:path";
import {kHudCanvas, runTest, state, tap, waitFor} from "./harness.mjs";

const buildDir = path.resolve(process.argv[2] || "build-web");
const hud = (s) => s.mission.GUI_Controller;

// Installed before the page's own scripts: a pad the browser does not have yet.
function fakePads() {
  const kButtons = 17;  // the standard mapping's: A B X Y, shoulders, triggers, back, start, sticks, d-pad, home
  const pad = {id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: false, mapping: "standard", timestamp: 1,
               axes: [0, 0, 0, 0], buttons: Array.from({length: kButtons}, () => ({pressed: false, touched: false, value: 0}))};
  navigator.getGamepads = () => [pad.connected ? pad : null, null, null, null];
  const tell = (type) => {
    const e = new Event(type);
    Object.defineProperty(e, "gamepad", {value: pad});
    window.dispatchEvent(e);
  };
  window.testPad = {
    plug(on) { pad.connected = on; pad.timestamp++; tell(on ? "gamepadconnected" : "gamepaddisconnected"); },
    set(button, down) {
      pad.buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
      pad.timestamp++;
    },
  };
}
const kA = 0, kB = 1, kStart = 9, kDpadDown = 13;

async function press(page, button) {
  await page.evaluate((b) => window.testPad.set(b, true), button);
  await waitFrames(page, 3);
  await page.evaluate((b) => window.testPad.set(b, false), button);
  await waitFrames(page, 3);
}
async function waitFrames(page, n) {
  const from = (await state(page)).frame;
  await waitFor(page, `${n} frames`, (s) => s.frame >= from + n, 10);
}

async function body({page, site, step}) {
  await page.evaluateOnNewDocument(fakePads);

  step("a pad plugged in on the main menu: the d-pad shows the focus, A presses HUNT, B comes back");
  await page.goto(site.url + "?seed=3");
  await waitFor(page, "the main menu", (s) => s.scene === "Newmenu" && s.time > 2.5, 60);
  await page.evaluate(() => window.testPad.plug(true));
  await waitFrames(page, 3);
  await press(page, kDpadDown);
  await press(page, kA);
  await waitFor(page, "the animals, by A", (s) => s.scene === "AnimalSelection" && s.time > 0.5, 30);
  await press(page, kB);
  await waitFor(page, "the main menu again, by B", (s) => s.scene === "Newmenu", 30);

  step("Start pauses a running hunt, and a pad unplugged mid-hunt pauses it");
  await page.goto(site.url + "?scene=Level1&seed=3");
  await waitFor(page, "the start panel", (s) => s.scene === "Level1" && s.time > 1, 60);
  await page.evaluate(() => window.testPad.plug(true));
  await tap(page, kHudCanvas, {x: 100, y: 728 - 180, w: 242, h: 64});  // START
  await waitFor(page, "the hunt's clock", (s) => !hud(s).gameover && !hud(s).start && s.mission.hud.timeCount > 0, 30);
  await press(page, kStart);
  await waitFor(page, "the pause by Start", (s) => hud(s).pause, 10);
  await press(page, kStart);
  await waitFor(page, "the hunt again", (s) => !hud(s).pause, 10);
  await page.evaluate(() => window.testPad.plug(false));
  await waitFor(page, "the pause of an unplugged pad", (s) => hud(s).pause, 10);
}

runTest("pad test", {buildDir, shotsDir: path.join(buildDir, "test-shots"), needs: "ridgeline.wasm"}, body);
