// What the browser benchmarks share: CPU time of a process tree, a native store with chosen
// preferences, and the settings page walked by touch to a display choice.
import fs from "node:fs";
import {execFileSync} from "node:child_process";

const kTick = 100;  // clock ticks a second of /proc's CPU times (USER_HZ)

// CPU seconds of a process and all its descendants.
export function treeCpu(pid) {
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

// CPU seconds of this process's children that have ended (what a finished execFileSync used).
export function endedChildrenCpu() {
  const text = fs.readFileSync("/proc/self/stat", "utf8");
  const f = text.slice(text.lastIndexOf(")") + 2).split(" ");
  return (Number(f[13]) + Number(f[14])) / kTick;
}

// A fresh native store at `prefs` holding the given preferences ({FrameRate: -1, RenderScale: 75}).
export function nativeStore(nativeExe, prefs, values) {
  execFileSync(nativeExe, ["--headless", "--frames", "1", "--prefs", prefs]);
  execFileSync("python3", ["-c", `import json, sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?)", json.loads(sys.argv[2]).items())
c.commit()`, prefs, JSON.stringify(values)]);
}

// The settings page as the player walks it, by touch on the 2400 x 1080 canvas from the main menu:
// the gear, DISPLAY, the frame-rate button until it shows `rate` (30, 60, -1 = the display's), the
// resolution's minus or plus from the phone's 75 % to `scale`. An input script for ?input=.
// The buttons' centres on the menus' 1024 x 768 canvas: the main menu's gear, then SettingsPanel's
// kDisplay, kFrameRateButton, kScaleMinus and kScalePlus (src/menus/settings_panel.h).
const kGear = [296, 714], kDisplay = [632, 480], kFrameRate = [621, 274], kMinus = [510, 352], kPlus = [674, 352];
export function settingsScript({rate, scale}) {
  const at = ([x, y]) => `${Math.round(x * 2400 / 1024)} ${Math.round(y * 1080 / 768)}`;
  const lines = [`3.0 tap ${at(kGear)}`, `3.6 tap ${at(kDisplay)}`];
  let t = 4.2;
  for (let i = 0; i < {60: 0, [-1]: 1, 30: 2}[rate]; ++i, t += 0.5) lines.push(`${t.toFixed(1)} tap ${at(kFrameRate)}`);
  const steps = (scale - 75) / 5;
  for (let i = 0; i < Math.abs(steps); ++i, t += 0.5) lines.push(`${t.toFixed(1)} tap ${at(steps < 0 ? kMinus : kPlus)}`);
  return lines.join("\n") + "\n";
}

// Walks the settings page in `page` to `choice` with the script saved as `name` in `scriptDir`
// (served beside the build), and checks the store took it.
export async function chooseDisplay(page, siteUrl, scriptDir, name, choice) {
  fs.writeFileSync(`${scriptDir}/${name}`, settingsScript(choice));
  await page.goto(siteUrl + `?input=${name}`);
  await page.waitForFunction(() => window.ridgeline && window.ridgeline.state() && JSON.parse(window.ridgeline.state()).time > 9, {timeout: 120000, polling: 200});
  const set = JSON.parse(await page.evaluate(() => window.ridgeline.state())).prefs;
  if ((set.FrameRate ?? 60) !== choice.rate || (set.RenderScale ?? 75) !== choice.scale)
    throw new Error(`the settings page left frame rate ${set.FrameRate} and scale ${set.RenderScale}, not ${choice.rate} and ${choice.scale}`);
}
