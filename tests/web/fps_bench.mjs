// Frame rates of the browser build beside the native window, at 2400 x 1080, in one run: the menu and
// each map's hunt as the autoplay hunter plays it (start, scope, shots). Not a pass/fail test.
//   node fps_bench.mjs BUILD_WEB_FOLDER NATIVE_EXE [SECONDS]
// Needs DISPLAY for the native window. The browser's frames follow its animation frames (at most
// 60 a second); the native window runs with --no-vsync at the display's rate. A menu nobody touches
// draws at most 30 a second in both.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {execFileSync} from "node:child_process";
import puppeteer from "puppeteer-core";
import {serve} from "./serve.mjs";

const [buildDir, nativeExe] = [path.resolve(process.argv[2] || "build-web"), path.resolve(process.argv[3] || "build/ridgeline")];
const seconds = Number(process.argv[4] || 6);
const kWarmUp = 3;  // seconds of game time before counting
const scenes = ["Newmenu", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level8", "Level9"];

function nativeFps(scene) {
  const dump = path.join(os.tmpdir(), `ridgeline-fps-${process.pid}.json`);
  const prefs = path.join(os.tmpdir(), `ridgeline-fps-${process.pid}.db`);
  // As many frames as the window can draw: the store asks for the display's rate, which --no-vsync
  // leaves unpaced.
  execFileSync(nativeExe, ["--headless", "--frames", "1", "--prefs", prefs]);
  execFileSync("python3", ["-c", "import sqlite3, sys\nc = sqlite3.connect(sys.argv[1])\nc.execute(\"INSERT OR REPLACE INTO prefs VALUES ('FrameRate', -1)\")\nc.commit()", prefs]);
  const run = (s) => {
    execFileSync(nativeExe, ["--scene", scene, "--size", "2400x1080", "--no-vsync", "--seed", "3", "--prefs", prefs,
                             "--seconds", String(s), "--dump-state", dump, ...(scene === "Newmenu" ? [] : ["--autoplay"])],
                 {stdio: "ignore", env: {...process.env, ALSOFT_DRIVERS: "null"}});
    return JSON.parse(fs.readFileSync(dump, "utf8"));
  };
  // Frames between the warm-up's end and the run's end, from two runs that differ only in length.
  const a = run(kWarmUp), b = run(kWarmUp + seconds);
  for (const f of [dump, prefs, prefs + "-wal", prefs + "-shm"]) fs.rmSync(f, {force: true});
  return (b.frame - a.frame) / (b.unscaledTime - a.unscaledTime);
}

async function browserFps(page, url, scene) {
  await page.goto(url + `?scene=${scene}&seed=3` + (scene === "Newmenu" ? "" : "&autoplay"));
  await page.waitForFunction((w) => window.ridgeline && window.ridgeline.state() && JSON.parse(window.ridgeline.state()).unscaledTime > w, {timeout: 120000, polling: 200}, kWarmUp);
  const a = JSON.parse(await page.evaluate(() => window.ridgeline.state()));
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const b = JSON.parse(await page.evaluate(() => window.ridgeline.state()));
  return (b.frame - a.frame) / (b.unscaledTime - a.unscaledTime);
}

const site = await serve([buildDir]);
const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const chromium = fs.existsSync("/usr/lib/chromium/chromium") ? "/usr/lib/chromium/chromium" : execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
try {
  const page = await browser.newPage();
  await page.emulate({viewport: {width: 800, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true}, userAgent: await browser.userAgent()});
  console.log("scene      browser fps  native fps  ratio");
  for (const scene of scenes) {
    const web = await browserFps(page, site.url, scene);
    const native = nativeFps(scene);
    console.log(`${scene.padEnd(10)} ${web.toFixed(1).padStart(11)} ${native.toFixed(1).padStart(11)} ${(web / native).toFixed(2).padStart(6)}`);
  }
} finally {
  await browser.close();
  await site.close();
}
