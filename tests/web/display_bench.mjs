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
import {execFileSync, spawn} from "node:child_process";
import {chromiumPath, kPhone, launch} from "./harness.mjs";
import {serve} from "./serve.mjs";

const buildDir = path.resolve(process.argv[2] || "build-web");
const nativeExe = path.resolve(process.argv[3] || "build/ridgeline");
const seconds = Number(process.argv[4] || 6);
const kWarmUp = 4;  // seconds before counting
const kTick = 100;  // clock ticks a second of /proc's CPU times (USER_HZ)
// The choices: frame rate (stored FrameRate: 30, 60, -1 = the display's) and render scale (percent).
const choices = [
  {rate: 30, scale: 100}, {rate: 60, scale: 100}, {rate: -1, scale: 100},
  {rate: 60, scale: 75}, {rate: 60, scale: 50},
];
const scenes = ["Newmenu", "Level6"];

// CPU seconds of a process and all its descendants.
function treeCpu(pid) {
  const stats = [];
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const text = fs.readFileSync(`/proc/${name}/stat`, "utf8");
      const f = text.slice(text.lastIndexOf(")") + 2).split(" ");
      stats.push({pid: Number(name), ppid: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / kTick});
    } catch { /* gone */ }
  }
  const inTree = new Set([pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const s of stats) if (!inTree.has(s.pid) && inTree.has(s.ppid)) { inTree.add(s.pid); grew = true; }
  }
  return stats.filter((s) => inTree.has(s.pid)).reduce((sum, s) => sum + s.cpu, 0);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function native(scene, choice) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-bench-"));
  const prefs = path.join(dir, "p.db"), log = path.join(dir, "frames.txt");
  execFileSync(nativeExe, ["--headless", "--frames", "1", "--prefs", prefs]);
  execFileSync("python3", ["-c", `import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?)", [("FrameRate", ${choice.rate}), ("RenderScale", ${choice.scale})])
c.commit()`, prefs]);
  const args = ["--scene", scene, "--size", "2400x1080", "--seed", "3", "--prefs", prefs, "--frame-log", log,
                "--seconds", String(kWarmUp + seconds + 2), ...(scene === "Newmenu" ? [] : ["--autoplay"])];
  const child = spawn(nativeExe, args, {stdio: "ignore", env: {...process.env, ALSOFT_DRIVERS: "null"}});
  const lines = () => fs.existsSync(log) ? fs.readFileSync(log, "utf8").split("\n").filter(Boolean) : [];
  await sleep(kWarmUp * 1000);
  const a = {frames: lines().length, cpu: treeCpu(child.pid), at: Date.now()};
  await sleep(seconds * 1000);
  const b = {frames: lines().length, cpu: treeCpu(child.pid), at: Date.now()};
  child.kill();
  await new Promise((r) => child.on("exit", r));
  fs.rmSync(dir, {recursive: true, force: true});
  return figures(a, b);
}

function figures(a, b) {
  const frames = b.frames - a.frames;
  return {fps: frames / ((b.at - a.at) / 1000), frameMs: (b.at - a.at) / frames, cpuMs: (b.cpu - a.cpu) * 1000 / frames};
}

// The settings page as the player walks it, by touch on the 2400 x 1080 canvas: the gear, DISPLAY,
// the frame-rate button until it shows the choice, the resolution's minus or plus from the phone's 75 %.
function settingsScript(choice) {
  const at = (x, y) => `${Math.round(x * 2400 / 1024)} ${Math.round(y * 1080 / 768)}`;
  const lines = [`3.0 tap ${at(296, 714)}`, `3.6 tap ${at(632, 462)}`];
  let t = 4.2;
  for (let i = 0; i < {60: 0, [-1]: 1, 30: 2}[choice.rate]; ++i, t += 0.5) lines.push(`${t.toFixed(1)} tap ${at(621, 318)}`);
  const steps = (choice.scale - 75) / 5;
  for (let i = 0; i < Math.abs(steps); ++i, t += 0.5) lines.push(`${t.toFixed(1)} tap ${steps < 0 ? at(510, 402) : at(674, 402)}`);
  return lines.join("\n") + "\n";
}

async function browserRun(browser, site, scriptDir, scene, choice) {
  const page = await browser.newPage();
  await page.emulate({viewport: kPhone, userAgent: await browser.userAgent()});
  const name = `display-${choice.rate}-${choice.scale}.txt`;
  fs.writeFileSync(path.join(scriptDir, name), settingsScript(choice));
  const state = async () => JSON.parse(await page.evaluate(() => window.ridgeline.state()));
  await page.goto(site.url + `?input=${name}`);
  await page.waitForFunction(() => window.ridgeline && window.ridgeline.state() && JSON.parse(window.ridgeline.state()).time > 9, {timeout: 120000, polling: 200});
  const set = (await state()).prefs;
  if (set.FrameRate !== choice.rate || set.RenderScale !== choice.scale) throw new Error(`the settings page left ${set.FrameRate} / ${set.RenderScale}`);
  await page.goto(site.url + `?scene=${scene}&seed=3` + (scene === "Newmenu" ? "" : "&autoplay"));
  await page.waitForFunction((w) => window.ridgeline && window.ridgeline.state() && JSON.parse(window.ridgeline.state()).unscaledTime > w, {timeout: 120000, polling: 200}, kWarmUp);
  const pid = browser.process().pid;
  const s1 = await state();
  const a = {frames: s1.frame, cpu: treeCpu(pid), at: Date.now()};
  await sleep(seconds * 1000);
  const s2 = await state();
  const b = {frames: s2.frame, cpu: treeCpu(pid), at: Date.now()};
  await page.close();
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
