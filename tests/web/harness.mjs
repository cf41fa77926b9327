// What the browser tests share: Debian's Chromium started headless as the tests need it, the page's
// reports watched, the game's state read, and taps by real touch events on the game's canvases.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import {serve} from "./serve.mjs";

export const kPhone = {width: 800, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
// The menus lay out a 1024 x 768 canvas over the screen, the hunt's HUD a 1024 x 728 one.
export const kMenuCanvas = {width: 1024, height: 768};
export const kHudCanvas = {width: 1024, height: 728};

export function launch(executablePath, profile, extraArgs = []) {
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--no-default-browser-check", ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({executablePath, headless: true, args, userDataDir: profile});
}

export function chromiumPath() {
  for (const p of [process.env.CHROMIUM, "/usr/lib/chromium/chromium"]) if (p && fs.existsSync(p)) return p;
  try { return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(); } catch { return null; }
}

export const problems = [];
export function watch(page) {
  page.on("console", (m) => {
    const text = m.text();
    if (m.type() === "error" || /WebGL|GL_INVALID|GL ERROR/i.test(text)) problems.push(`console ${m.type()}: ${text}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("requestfailed", (r) => problems.push(`request failed: ${r.url()}`));
}

export async function state(page) {
  const text = await page.evaluate(() => (window.ridgeline ? window.ridgeline.state() : ""));
  return text ? JSON.parse(text) : null;
}

export async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await state(page);
    if (last && test(last)) return last;
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error(`waited ${seconds} s for ${what}; the state is ${last ? `scene ${last.scene} at ${last.time} s` : "not there"}`);
}

// A tap by real touch events at the centre of `rect` on a canvas stretched over the viewport.
export async function tap(page, canvas, rect) {
  const vp = page.viewport();
  await page.touchscreen.tap((rect.x + rect.w / 2) * vp.width / canvas.width, (rect.y + rect.h / 2) * vp.height / canvas.height);
}

// One test: the build served on 127.0.0.1, a fresh profile, a phone-shaped page watched for errors;
// `body` walks it and says what it does through `step`. Fails the process on any throw or report.
export async function runTest(name, {buildDir, shotsDir, needs}, body) {
  const step = (text) => console.log(`${name}: ${text}`);
  try {
    if (!fs.existsSync(path.join(buildDir, needs))) throw new Error(`no browser build in ${buildDir} (no ${needs}): run make web`);
    const executablePath = chromiumPath();
    if (!executablePath) throw new Error("no Chromium: run scripts/install-deps.sh --web");
    fs.mkdirSync(shotsDir, {recursive: true});
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ridgeline-browser-"));
    const site = await serve([buildDir]);
    const browser = await launch(executablePath, profile);
    try {
      const page = await browser.newPage();
      watch(page);
      await page.emulate({viewport: kPhone, userAgent: await browser.userAgent()});
      await body({browser, page, site, step});
      if (problems.length) throw new Error(`the page reported:\n  ${problems.join("\n  ")}`);
      step("passed");
    } finally {
      await browser.close();
      await site.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  } catch (e) {
    console.error(`${name}: FAILED: ${e.message}`);
    if (problems.length) console.error(`the page reported:\n  ${problems.join("\n  ")}`);
    process.exit(1);
  }
}
