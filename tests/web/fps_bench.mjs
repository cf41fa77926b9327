// Frame rates of the browser build beside the native window, at 2400 x 1080, in one run: the menu and
// each map's hunt as the autoplay hunter plays it (start, scope, shots). Not a pass/fail test.
//   node fps_bench.mjs BUILD_WEB_FOLDER NATIVE_EXE [SECONDS]
// Needs DISPLAY for the native window. The browser runs as a phone twice: at the phone's own
// resolution (75 % of the pixels on a screen of 3 pixels a point) and at 100 %, set on the settings
// page; the native window draws every pixel (a desktop's screen is 1 pixel a point) with --no-vsync at
// the display's rate. The browser's frames follow its animation frames (at most 60 a second). A menu
// nobody touches draws at most 30 a second in both. Frames a second are counted on the wall clock,
// CPU ms a frame over every process of each (the browser's page, GPU and helper processes; the game
// with its software GL threads), with the machine's load at the start and the end: on a shared machine
// the CPU time says more than the frame rate.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {execFileSync} from "node:child_process";
import {chooseDisplay, endedChildrenCpu, nativeStore, treeCpu} from "./bench_kit.mjs";
import {chromiumPath, kPhone, launch} from "./harness.mjs";
import {serve} from "./serve.mjs";

const [buildDir, nativeExe] = [path.resolve(process.argv[2] || "build-web"), path.resolve(process.argv[3] || "build/ridgeline")];
const seconds = Number(process.argv[4] || 6);
const kWarmUp = 3;  // seconds of game time before counting
const scenes = ["Newmenu", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level8", "Level9"];

function nativeFps(scene) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-fps-"));
  const dump = path.join(dir, "state.json"), prefs = path.join(dir, "p.db");
  // As many frames as the window can draw: the store asks for the display's rate, which --no-vsync
  // leaves unpaced.
  nativeStore(nativeExe, prefs, {FrameRate: -1});
  const run = (s) => {
    const cpu = endedChildrenCpu(), at = Date.now();
    execFileSync(nativeExe, ["--scene", scene, "--size", "2400x1080", "--no-vsync", "--seed", "3", "--prefs", prefs,
                             "--seconds", String(s), "--dump-state", dump, ...(scene === "Newmenu" ? [] : ["--autoplay"])],
                 {stdio: "ignore", env: {...process.env, ALSOFT_DRIVERS: "null"}});
    return {frames: JSON.parse(fs.readFileSync(dump, "utf8")).frame, ms: Date.now() - at, cpu: endedChildrenCpu() - cpu};
  };
  // The frames, wall time and CPU between the warm-up's end and the run's end, from two runs that
  // differ only in length (the start-up and the warm-up cancel).
  const a = run(kWarmUp), b = run(kWarmUp + seconds);
  fs.rmSync(dir, {recursive: true, force: true});
  const frames = b.frames - a.frames;
  return {fps: frames / ((b.ms - a.ms) / 1000), cpuMs: (b.cpu - a.cpu) * 1000 / frames};
}

async function browserFps(page, pid, url, scene) {
  await page.goto(url + `?scene=${scene}&seed=3` + (scene === "Newmenu" ? "" : "&autoplay"));
  await page.waitForFunction((w) => window.ridgeline && window.ridgeline.state() && JSON.parse(window.ridgeline.state()).unscaledTime > w, {timeout: 120000, polling: 200}, kWarmUp);
  const sample = async () => ({frames: JSON.parse(await page.evaluate(() => window.ridgeline.state())).frame, at: Date.now(), cpu: treeCpu(pid)});
  const a = await sample();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const b = await sample();
  await page.goto("about:blank");  // nothing else draws while the next page counts
  const frames = b.frames - a.frames;
  return {fps: frames / ((b.at - a.at) / 1000), cpuMs: (b.cpu - a.cpu) * 1000 / frames};
}

const scriptDir = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-fps-scripts-"));
const site = await serve([buildDir, scriptDir]);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-fps-profile-"));
const browser = await launch(chromiumPath(), profile, ["--autoplay-policy=no-user-gesture-required"]);
const load = () => os.loadavg()[0].toFixed(1);
try {
  const pid = browser.process().pid;
  // Each resolution in a store of its own: the phone's choice in a fresh one, 100 % as a player sets it.
  const pages = {};
  for (const scale of [75, 100]) {
    const context = await browser.createBrowserContext();
    pages[scale] = await context.newPage();
    await pages[scale].emulate({viewport: kPhone, userAgent: await browser.userAgent()});
    if (scale !== 75) {
      await chooseDisplay(pages[scale], site.url, scriptDir, `fps-${scale}.txt`, {rate: 60, scale});
      await pages[scale].goto("about:blank");
    }
  }
  console.log(`load ${load()} at the start`);
  console.log("| scene | browser fps 75 % / 100 % | native fps | ratio 75 % / 100 % | browser CPU ms/frame 75 % / 100 % | native CPU ms/frame |");
  console.log("|---|---|---|---|---|---|");
  const f = (v) => v.toFixed(1), r = (v) => v.toFixed(2);
  for (const scene of scenes) {
    const phone = await browserFps(pages[75], pid, site.url, scene);
    const full = await browserFps(pages[100], pid, site.url, scene);
    const native = nativeFps(scene);
    console.log(`| ${scene} | ${f(phone.fps)} / ${f(full.fps)} | ${f(native.fps)} | ${r(phone.fps / native.fps)} / ${r(full.fps / native.fps)} | ${f(phone.cpuMs)} / ${f(full.cpuMs)} | ${f(native.cpuMs)} |`);
  }
  console.log(`load ${load()} at the end`);
} finally {
  await browser.close();
  await site.close();
  fs.rmSync(scriptDir, {recursive: true, force: true});
  fs.rmSync(profile, {recursive: true, force: true});
}
