/*
 * Turns the command line into an Options record in one pass from left to right. A flag sets its
 * field at once, while an option with a value takes the next argument and checks it. The first bad
 * argument ends the pass with false and a message in `error`; fields set before it stay set, so
 * the record is not to be used after a failure. A repeated single-valued option keeps the last
 * value, while screenshots add up.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

#include "app/checked_text.h"
#include "platform/text/text.h"

namespace rl {

std::string UsageText() {
    return R"(usage: ridgeline [options]
  --headless            run with no window and no sound, at a fixed frame time
  --scene NAME          scene to start in (default "Newmenu")
  --prefs PATH          preference store file (default: the user's data folder)
  --language CODE       speak this language as if the system named it (en, es, pt-BR, fr, de, it, ru,
                        pl, tr); a language chosen in the settings still wins
  --seed N              seed of the game's random numbers (default 1)
  --frames N            stop after N frames
  --seconds S           stop after S seconds of run time
  --dt S                frame time of a headless run (default 1/60)
  --refresh HZ          a headless run's display refreshes HZ times a second and frames come at
                        the player's frame-rate setting, as on a screen (default: a frame every --dt)
  --input FILE          scripted input, one event a line (see README)
  --dump-state FILE     write the game state as JSON at exit
  --frame-log FILE      write when each frame was shown (ms from the start) and its scene
  --screenshot S:PATH   write the frame shown at S seconds as PNG (window only)
  --size WxH            window or screen size in pixels (default 1280x720)
  --safe-area L,T,R,B   pixels of each screen edge a notch or rounded corner takes (default 0,0,0,0)
  --fullscreen          start in full screen (F11 toggles)
  --no-vsync            do not wait for the display's refresh
  --autoplay            a hunter plays the hunt of every map scene
  --bench               render a fixed camera path and print frame figures
  --help                this text
)";
}

namespace {

// from_chars takes no leading space or plus sign and reports overflow as an error. The pointer
// check refuses anything left after the digits, so "12" passes while "12x", "1.5" and empty text
// fail. A minus sign gets through, so callers test the lower bound themselves.
bool ParseLong(std::string_view s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// Expects `o` to hold its defaults on entry, since an option that is not given leaves its field
// alone.
bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves `i` on to the value, so the loop does not read it again as an option. Whatever
        // follows is taken, even text that begins with dashes: `--scene --bench` asks for a scene
        // named "--bench".
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value (see --help)";
                return false;
            }
            v = argv[++i];
            if (v.empty()) {
                error = std::string(arg) + " needs a value, not an empty one (see --help)";
                return false;
            }
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still makes the
            // whole call fail.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--bench") {
            o.bench = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--no-vsync") {
            o.vsync = false;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            o.scene = v;
        } else if (arg == "--prefs") {
            if (!value(v)) return false;
            o.prefsPath = v;
        } else if (arg == "--input") {
            if (!value(v)) return false;
            o.inputFile = v;
        } else if (arg == "--dump-state") {
            if (!value(v)) return false;
            o.dumpState = v;
        } else if (arg == "--language") {
            if (!value(v)) return false;
            if (!LanguageOfLocale(v)) {
                error =
                    "--language takes one of en, es, pt-BR, fr, de, it, ru, pl, tr, not " + QuoteForError(v);
                return false;
            }
            o.language = v;
        } else if (arg == "--frame-log") {
            if (!value(v)) return false;
            o.frameLog = v;
        } else if (arg == "--seed") {
            long n;
            if (!value(v)) return false;
            // The sign is ruled out before the cast, since -1 as a uint64_t would become a huge
            // seed.
            if (!ParseLong(v, n) || n < 0) {
                error = "--seed takes a whole number of 0 or more, not " + QuoteForError(v);
                return false;
            }
            o.seed = static_cast<uint64_t>(n);
            o.seedGiven = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            // Zero is allowed and ends the run before its first frame; -1, the mark for no limit,
            // cannot be typed. The number goes straight into the field, so a refused one may be
            // left there.
            if (!ParseLong(v, o.frames) || o.frames < 0 || o.frames > kMaxFrames) {
                error = "--frames takes a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " +
                        QuoteForError(v);
                return false;
            }
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            if (!ParseNumberIn(v, 0, kMaxRunSeconds, o.seconds)) {
                error = "--seconds takes a number of seconds from 0 to 1000000, not " + QuoteForError(v);
                return false;
            }
        } else if (arg == "--dt") {
            if (!value(v)) return false;
            if (!ParseNumberIn(v, kMinFrameTime, kMaxFrameTime, o.dt)) {
                error = "--dt takes a frame time in seconds from 0.0001 to 1, not " + QuoteForError(v);
                return false;
            }
        } else if (arg == "--refresh") {
            if (!value(v)) return false;
            // The lower bound of 1 means the default 0, which stands for a frame every --dt,
            // cannot be typed.
            if (!ParseNumberIn(v, kMinRefresh, kMaxRefresh, o.refresh)) {
                error = "--refresh takes refreshes a second from 1 to 1000, not " + QuoteForError(v);
                return false;
            }
        } else if (arg == "--size") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            long w = 0, h = 0;
            // The bounds are tested on the long values, before they are narrowed to int. In
            // 1280x720 the x is at index 4, giving "1280" and "720"; in 1280x720x2 the second part
            // is "720x2", which ParseLong refuses.
            if (x == std::string_view::npos || !ParseLong(v.substr(0, x), w) ||
                !ParseLong(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--size takes WIDTHxHEIGHT in pixels, each 64 to 16384, such as 1280x720; not " +
                        QuoteForError(v);
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (arg == "--safe-area") {
            if (!value(v)) return false;
            long edges[4] = {};
            size_t from = 0;
            bool ok = true;
            for (int k = 0; k < 4 && ok; ++k) {
                // The first three edges end at a comma and the fourth at the end of the text, so a
                // fifth number lands inside the fourth field and fails. For 100,0,100,0 the fields
                // start at 0, 4, 6 and 10. A missing comma clears `ok`, which stops the loop
                // before `from` is used again.
                const size_t comma = k < 3 ? v.find(',', from) : v.size();
                ok = comma != std::string_view::npos && ParseLong(v.substr(from, comma - from), edges[k]) &&
                     edges[k] >= 0 && edges[k] <= 4096;
                from = comma + 1;
            }
            if (!ok) {
                error =
                    "--safe-area takes LEFT,TOP,RIGHT,BOTTOM in pixels, each 0 to 4096, such as 100,0,100,0; "
                    "not " +
                    QuoteForError(v);
                return false;
            }
            o.safeArea = {static_cast<int>(edges[0]), static_cast<int>(edges[1]), static_cast<int>(edges[2]),
                          static_cast<int>(edges[3])};
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            const auto colon = v.find(':');
            double at;
            // The split is at the first colon, so the path may hold more of them. In 2.5:shot.png
            // the colon is at index 3 and the path starts at 4; an empty path is refused.
            if (colon == std::string_view::npos ||
                !ParseNumberIn(v.substr(0, colon), 0, kMaxRunSeconds, at) || colon + 1 >= v.size()) {
                error =
                    "--screenshot takes SECONDS:PATH, seconds from 0 to 1000000, such as 2.5:shot.png; not " +
                    QuoteForError(v);
                return false;
            }
            o.screenshots.emplace_back(at, std::string(v.substr(colon + 1)));
        } else {
            error = "unknown option " + QuoteForError(arg) + " (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace rl
