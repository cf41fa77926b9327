// The page around the browser build: the URL's test options, the progress bar, the gestures the
// browser must not take, and a clear message where the game cannot run.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var fill = document.getElementById("loading-fill");
  var loadingText = document.getElementById("loading-text");
  var notice = document.getElementById("notice");

  function showNotice(text) {
    loading.hidden = true;
    notice.textContent = text;
    notice.hidden = false;
  }

  // Without WebGL2 the game cannot draw at all: say so rather than show a black page.
  var probe = document.createElement("canvas").getContext("webgl2");
  if (!probe) {
    showNotice("Ridgeline needs WebGL 2, which this browser does not offer (or has switched off). " +
               "Try a current browser, with hardware acceleration switched on.");
    return;
  }

  // The game draws at most 3 pixels per CSS pixel: phones above that gain little sharpness for
  // the extra fill.
  var kMaxPixelRatio = 3;
  var ratio = window.devicePixelRatio || 1;
  if (ratio > kMaxPixelRatio) {
    Object.defineProperty(window, "devicePixelRatio", {get: function () { return kMaxPixelRatio; }});
  }

  // The command line's options that make sense here, as query parameters:
  // ?seed=N&autoplay&scene=NAME&input=script.txt (a script served beside the page).
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.has("seed")) args.push("--seed", query.get("seed"));
  if (query.has("scene")) args.push("--scene", query.get("scene"));
  if (query.has("autoplay") && query.get("autoplay") !== "0") args.push("--autoplay");
  var inputName = query.get("input");
  if (inputName !== null) {
    if (!/^[A-Za-z0-9_.-]+$/.test(inputName) || inputName.startsWith(".")) {
      showNotice("The input script must be a plain file name beside the page, not '" + inputName + "'.");
      return;
    }
    args.push("--input", "/input/" + inputName);
  }

  // No long-press menu, no double-tap zoom, no pinch zoom, no pull-to-refresh.
  ["contextmenu", "gesturestart", "gesturechange", "dblclick", "selectstart"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, {passive: false});
  });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, {passive: false});

  var progress = {data: 0, started: false};
  function setProgress(fraction, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    if (text) loadingText.textContent = text;
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      if (inputName === null) return;
      FS.mkdir("/input");
      addRunDependency("ridgeline-input");
      fetch(inputName).then(function (r) {
        if (!r.ok) throw new Error("HTTP " + r.status);
        return r.text();
      }).then(function (text) {
        FS.writeFile("/input/" + inputName, text);
      }).catch(function (e) {
        console.warn("ridgeline: warning: the input script '" + inputName + "' could not be fetched (" + e + ")");
      }).finally(function () { removeRunDependency("ridgeline-input"); });
    }],
    // The data download reports "(loaded/total)"; the rest of the start is a few steps.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m && Number(m[2]) > 0) setProgress(0.1 + 0.8 * Number(m[1]) / Number(m[2]), "Loading…");
    },
    monitorRunDependencies: function (left) {
      if (left === 0) setProgress(0.95, "Starting…");
    },
    onRuntimeInitialized: function () {
      setProgress(1, "Starting…");
      // The first frame shows the game; the overlay goes once it is drawn.
      requestAnimationFrame(function () { requestAnimationFrame(function () { loading.hidden = true; }); });
    },
    ridgelineEnded: function () {
      showNotice("The game has closed. Reload the page to play again.");
    },
    onAbort: function (what) {
      showNotice("The game stopped with an error (" + what + "). Reload the page to try again.");
    },
  };
  canvas.addEventListener("webglcontextlost", function (e) {
    e.preventDefault();
    showNotice("The browser took the graphics away from the game. Reload the page to play on; your progress is kept.");
  });

  setProgress(0.05, "Loading…");
  var script = document.createElement("script");
  script.src = "ridgeline.js";
  script.async = true;
  script.onerror = function () { showNotice("The game could not be downloaded. Check the connection and reload."); };
  document.body.appendChild(script);
})();
