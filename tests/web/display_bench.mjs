// Frame time and CPU time per frame at each display setting, in the browser build (headless Chromium as
// a 2400 x 1080 phone) and in the native window at 2400 x 1080: the main menu and a Level6 hunt as the
// autoplay hunter plays it. Not a pass/fail test.
//   node display_bench.mjs BUILD_WEB_FOLDER NATIVE_EXE [SECONDS]
// Needs DISPLAY for the native window. CPU time is every process of the run together (the browser's
// page, GPU and helper processes; the game with its software GL threads), so it counts the drawing
// that a phone's GPU would do.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {spawn} from "node:child_process";
import {chooseDisplay, nativeStore, treeCpu} from "./bench_kit.mjs";
import {chromiumPath, kPhone, launch} from "./harness.mjs";
import {serve} from "./serve.mjs";

const buildDir = path.resolve(process.argv[2] || "build-web");
const nativeExe = path.resolve(process.argv[3] || "build/ridgeline");
const seconds = Number(process.argv[4] || 6);
const kWarmUp = 4;  // seconds before counting
// The choices: frame rate (stored FrameRate: 30, 60, -1 = the display's) and render scale (percent).
const choices = [
  {rate: 30, scale: 100}, {rate: 60, scale: 100}, {rate: -1, scale: 100},
  {rate: 60, scale: 75}, {rate: 60, scale: 50},
];
const scenes = ["Newmenu", "Level6"];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function native(scene, choice) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-bench-"));
  const prefs = path.join(dir, "p.db"), log = path.join(dir, "frames.txt");
  nativeStore(nativeExe, prefs, {FrameRate: choice.rate, RenderScale: choice.scale});
  const args = ["--scene", scene, "--size", "2400x1080", "--seed", "3", "--prefs", prefs, "--frame-log", log,
                "--seconds", String(kWarmUp + seconds + 2), ...(scene === "Newmenu" ? [] : ["--autoplay"])];
  const spawned = Date.now();
  const child = spawn(nativeExe, args, {stdio: "ignore", env: {...process.env, ALSOFT_DRIVERS: "null"}});
  await sleep(kWarmUp * 1000);
  const a = {cpu: treeCpu(child.pid), at: Date.now()};
  await sleep(seconds * 1000);
  const b = {cpu: treeCpu(child.pid), at: Date.now()};
  await new Promise((r) => child.on("exit", r));
  // The frame log is written as the run goes but reaches the file at its end: count its frames
  // shown between the two samples (its times count from the game's start, a few ms after the spawn).
  const shown = fs.readFileSync(log, "utf8").split("\n").filter(Boolean).map((l) => Number(l.split(" ")[0]));
  const count = (t) => shown.filter((ms) => ms <= t - spawned).length;
  a.frames = count(a.at);
  b.frames = count(b.at);
  fs.rmSync(dir, {recursive: true, force: true});
  return figures(a, b);
}

function figures(a, b) {
  const frames = b.frames - a.frames;
  return {fps: frames / ((b.at - a.at) / 1000), frameMs: (b.at - a.at) / frames, cpuMs: (b.cpu - a.cpu) * 1000 / frames};
}

async function browserRun(browser, site, scriptDir, scene, choice) {
  // A fresh store for each choice: the settings script starts from the phone's own choices.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({viewport: kPhone, userAgent: await browser.userAgent()});
  await chooseDisplay(page, site.url, scriptDir, `display-${choice.rate}-${choice.scale}.txt`, choice);
  const state = async () => JSON.parse(await page.evaluate(() => window.ridgeline.state()));
  await page.goto(site.url + `?scene=${scene}&seed=3` + (scene === "Newmenu" ? "" : "&autoplay"));
  await page.waitForFunction((w) => window.ridgeline && window.ridgeline.state() && JSON.parse(window.ridgeline.state()).unscaledTime > w, {timeout: 120000, polling: 200}, kWarmUp);
  const pid = browser.process().pid;
  const s1 = await state();
  const a = {frames: s1.frame, cpu: treeCpu(pid), at: Date.now()};
  await sleep(seconds * 1000);
  const s2 = await state();
  const b = {frames: s2.frame, cpu: treeCpu(pid), at: Date.now()};
  await context.close();
  return {...figures(a, b), drawn: s2.screen.drawn.join("x")};
}

const scriptDir = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-bench-scripts-"));
const site = await serve([buildDir, scriptDir]);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-bench-profile-"));
const browser = await launch(chromiumPath(), profile);
try {
  console.log("| scene | frame rate | scale | browser fps | browser frame ms | browser CPU ms/frame | drawn | native fps | native frame ms | native CPU ms/frame |");
  console.log("|---|---|---|---|---|---|---|---|---|---|");
  for (const scene of scenes)
    for (const choice of choices) {
      const web = await browserRun(browser, site, scriptDir, scene, choice);
      const nat = await native(scene, choice);
      const f = (v) => v.toFixed(1);
      console.log(`| ${scene} | ${choice.rate < 0 ? "display" : choice.rate} | ${choice.scale} % | ${f(web.fps)} | ${f(web.frameMs)} | ${f(web.cpuMs)} | ${web.drawn} | ${f(nat.fps)} | ${f(nat.frameMs)} | ${f(nat.cpuMs)} |`);
    }
} finally {
  await browser.close();
  await site.close();
  fs.rmSync(scriptDir, {recursive: true, force: true});
  fs.rmSync(profile, {recursive: true, force: true});
}
