// Linked into ridgeline.js ahead of the program (--pre-js): what the engine's browser backend needs
// from the page's side. The store's folder is IndexedDB storage, loaded before the program starts and
// copied back after every commit that changed it and whenever the page is hidden or left;
// window.ridgeline.state() reads the state dump.
var Module = typeof Module !== "undefined" ? Module : {};

(function () {
  // The store lives at $XDG_DATA_HOME/ridgeline/prefs.db, as on the desktop.
  var kDataHome = "/data";
  var kRetryMs = 2000;
  var syncing = false, again = false, retry = null;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = kDataHome;
    FS.mkdir(kDataHome);
    FS.mount(IDBFS, {}, kDataHome);
    addRunDependency("ridgeline-store");
    FS.syncfs(true, function (err) {
      if (err) console.warn("ridgeline: warning: the saved progress could not be read from the browser's storage (" + err + "); the game starts afresh and saves as it goes");
      removeRunDependency("ridgeline-store");
    });
  });

  // One copy at a time: a commit during a copy is copied after it. A failed copy is tried again
  // until it works; meanwhile the game tells the player, as it does of a full disk.
  Module.ridgelineSyncFailing = false;
  Module.ridgelineSync = function () {
    if (syncing) { again = true; return; }
    if (retry !== null) { clearTimeout(retry); retry = null; }
    syncing = true;
    again = false;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        if (!Module.ridgelineSyncFailing)
          console.warn("ridgeline: warning: progress could not be saved to the browser's storage (" + err + "); it is kept and saved as soon as the browser takes it again: check the site's storage permission and free space");
        Module.ridgelineSyncFailing = true;
        retry = setTimeout(function () { retry = null; Module.ridgelineSync(); }, kRetryMs);
        return;
      }
      if (Module.ridgelineSyncFailing) console.warn("ridgeline: warning: progress saves to the browser's storage again");
      Module.ridgelineSyncFailing = false;
      if (again) Module.ridgelineSync();
    });
  };
  // A hidden page runs no frames, so the game cannot hold its sound itself: the page stops the sound
  // device while hidden and starts it again when shown (where the browser lets it before a touch).
  function holdSound(hold) {
    if (typeof AL === "undefined" || !AL.contexts) return;
    for (var id in AL.contexts) {
      var ctx = AL.contexts[id];
      if (!ctx || !ctx.audioCtx) continue;
      var done = hold ? ctx.audioCtx.suspend() : ctx.audioCtx.resume();
      if (done && done.catch) done.catch(function () { /* it starts with the next touch */ });
    }
  }
  Module.ridgelineHoldSound = holdSound;
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      holdSound(document.visibilityState === "hidden");
      if (document.visibilityState === "hidden" && Module.calledRun) Module.ridgelineSync();
    });
    window.addEventListener("pagehide", function () { if (Module.calledRun) Module.ridgelineSync(); });
  }

  // The game's log goes to stderr as "ridgeline: <level>: ..."; each level keeps its console level.
  Module.printErr = function (line) {
    if (/^ridgeline: error:/.test(line)) console.error(line);
    else if (/^ridgeline: warning:/.test(line)) console.warn(line);
    else console.log(line);
  };

  window.ridgeline = window.ridgeline || {};
  // The same JSON text as --dump-state at this moment ("" before the game runs).
  window.ridgeline.state = function () {
    if (!Module.calledRun) return "";
    var p = Module._ridgeline_state();
    var text = UTF8ToString(p);
    Module._free(p);
    return text;
  };
})();
