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
    postRun: [function () { tellView(); tellInsets(); }],
    onRuntimeInitialized: function () {
      setProgress(1, "Starting…");
      // The first frame shows the game; the overlay goes once it is drawn.
      requestAnimationFrame(function () { requestAnimationFrame(function () { loading.hidden = true; }); });
    },
    ridgelineEnded: function () {
      Module.ridgelineClosed = true;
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

  // ---- a phone app, not a web page ----
  function running() { return Module.calledRun && !Module.ridgelineClosed; }
  var portrait = window.matchMedia("(orientation: portrait)");

  // Hidden (another app, a call, the lock screen) or held upright behind the "turn your phone"
  // notice, the game is out of view: a running hunt pauses and its sound holds.
  function tellView() {
    if (running()) Module._ridgeline_in_view(document.visibilityState === "visible" && !portrait.matches ? 1 : 0);
  }
  document.addEventListener("visibilitychange", tellView);
  if (portrait.addEventListener) portrait.addEventListener("change", tellView);

  // What the notch and rounded corners take (CSS env(safe-area-inset-*)), in the canvas's pixels.
  var probe = document.getElementById("safe-probe");
  var insets = "";
  function tellInsets() {
    if (!running() || !canvas.clientWidth) return;
    var css = getComputedStyle(probe);
    var k = canvas.width / canvas.clientWidth;
    var edges = [css.paddingLeft, css.paddingTop, css.paddingRight, css.paddingBottom].map(function (v) {
      return (parseFloat(v) || 0) * k;
    });
    var key = edges.join(",");
    if (key === insets) return;
    insets = key;
    Module._ridgeline_safe_insets(edges[0], edges[1], edges[2], edges[3]);
  }
  window.addEventListener("resize", function () { insets = ""; setTimeout(tellInsets, 0); });
  setInterval(tellInsets, 1000);  // the canvas's own size follows the window a frame later

  // The browser's back (the phone's back button or gesture) is the game's back key on every screen:
  // one entry of history is kept in hand, so back never leaves the page while the game runs.
  history.pushState({ridgeline: true}, "");
  window.addEventListener("popstate", function () {
    if (!running()) return;
    history.pushState({ridgeline: true}, "");
    Module._ridgeline_back();
  });

  // Full screen and the landscape lock are asked for on the first touch, where the browser allows
  // them (an installed app already has them).
  var installed = window.matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
  document.addEventListener("touchend", function askOnce() {
    document.removeEventListener("touchend", askOnce);
    var root = document.documentElement;
    if (installed || document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({navigationUI: "hide"}).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
    }).catch(function () { /* the browser said no: the game plays in the page as it is */ });
  });

  // After the first visit every file of the build comes from the service worker's cache, so the game
  // starts and plays with no network.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("ridgeline: warning: the game cannot be kept for playing offline (" + e + ")");
    });
  }

  setProgress(0.05, "Loading…");
  var script = document.createElement("script");
  script.src = "ridgeline.js";
  script.async = true;
  script.onerror = function () { showNotice("The game could not be downloaded. Check the connection and reload."); };
  document.body.appendChild(script);
})();
