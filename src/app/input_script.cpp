/*
 * Turns a text script of timed input into touches, keys and gamepad signals on an Input.
 * ReadInputScript loads text from a file of limited size; ParseInputScript reads text line by line
 * into events, sorts them by time and then checks the order of pad use, stopping at the first
 * error with its line number in the message. ScriptPlayer walks the sorted events with one index,
 * as far as the time given to each Feed. Taps, keys and pad presses go down in one Feed and come
 * up at the start of the next, by way of releases_. Screenshot, dump and quit events are returned
 * to the caller instead.
 */
#include "app/input_script.h"

#include <algorithm>
#include <sstream>

#include "app/checked_text.h"
#include "platform/files/small_file.h"
#include "platform/input/input.h"

namespace rl {

namespace {

// Refusing a point or an exponent first leaves only whole numbers, so the cast drops nothing: "7"
// gives 7, while "7.0" and "1e2" are refused. The ceiling of 1000 keeps a script's finger ids
// below kTapFinger. On failure out is left as it was.
bool ToInt(const std::string& s, int& out) {
    double v = 0;
    if (s.find_first_of(".eE") != std::string::npos || !ParseNumberIn(s, 0, 1000, v)) return false;
    out = static_cast<int>(v);
    return true;
}

// Meaningful only for press, down and up events: for an axis event padCode holds a PadAxis, not a
// PadButton.
bool IsPressOfTrigger(const ScriptEvent& e) {
    const auto b = static_cast<PadButton>(e.padCode);
    return b == PadButton::LeftTrigger || b == PadButton::RightTrigger;
}

// `pad <action> ...`: the words after the time. Half-way buttons other than the triggers follow the
// left stick and are not pressed by name.
template <class Fail>
bool ParsePad(const std::vector<std::string>& w, ScriptEvent& e, const Fail& fail) {
    // w[0] is the time, w[1] the word "pad" and w[2] the action, so an action's own arguments
    // begin at w[3]. As in ParseInputScript, fail stores the message and returns false, so its
    // result can be returned directly.
    e.verb = ScriptEvent::Verb::Pad;
    const std::string form =
        "connect, disconnect, press <button>, down <button>, up <button> or axis <axis> <value>";
    if (w.size() < 3) return fail("\"pad\" takes: " + form);
    const std::string& action = w[2];
    // Must pass before w[3] or w[4] is read. For example, "2 pad axis" followed by a name and a
    // value has 5 words, which is 2 + 3.
    auto count = [&](size_t n) {
        if (w.size() == n + 3) return true;
        return fail("\"pad " + action + "\" takes " +
                    (n == 0 ? std::string("nothing more") : std::to_string(n) + " more"));
    };
    if (action == "connect" || action == "disconnect") {
        e.padAction =
            action == "connect" ? ScriptEvent::PadAction::Connect : ScriptEvent::PadAction::Disconnect;
        return count(0);
    }
    if (action == "press" || action == "down" || action == "up") {
        e.padAction = action == "press"  ? ScriptEvent::PadAction::Press
                      : action == "down" ? ScriptEvent::PadAction::Down
                                         : ScriptEvent::PadAction::Up;
        if (!count(1)) return false;
        const auto b = PadButtonNamed(w[3]);
        // The comparison relies on the enum's order: a button placed after RightTrigger has a name
        // but is refused here.
        if (!b || *b > PadButton::RightTrigger)
            return fail("unknown pad button " + QuoteForError(w[3]) +
                        " (a, b, x, y, back, guide, start, "
                        "leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright, "
                        "lefttrigger, righttrigger)");
        e.padCode = static_cast<int>(*b);
        return true;
    }
    if (action == "axis") {
        e.padAction = ScriptEvent::PadAction::Axis;
        if (!count(2)) return false;
        const auto a = PadAxisNamed(w[3]);
        if (!a) return fail("unknown pad axis " + QuoteForError(w[3]) + " (" + PadAxisNames() + ")");
        e.padCode = static_cast<int>(*a);
        // A trigger rests at 0 and is pulled towards 1, while a stick moves both ways from its
        // centre, so -0.5 is valid for a stick axis and an error for a trigger.
        const bool trigger = *a == PadAxis::LeftTrigger || *a == PadAxis::RightTrigger;
        double v = 0;
        if (!ParseNumberIn(w[4], trigger ? 0 : -1, 1, v))
            return fail(std::string(trigger ? "a trigger takes 0 to 1" : "a stick takes -1 to 1") + ", not " +
                        QuoteForError(w[4]));
        e.padValue = static_cast<float>(v);
        return true;
    }
    return fail("unknown pad action " + QuoteForError(action) + " (" + form + ")");
}

// The pad must be connected before it is used, and connected or disconnected only once at a time.
bool CheckPadOrder(const std::vector<ScriptEvent>& events, std::string& error) {
    bool connected = false;
    for (const ScriptEvent& e : events) {
        if (e.verb != ScriptEvent::Verb::Pad) continue;
        const char* why = nullptr;
        if (e.padAction == ScriptEvent::PadAction::Connect) {
            if (connected) why = "the pad is connected already";
            connected = true;
        } else if (!connected) {
            why = "the pad is not connected: add \"pad connect\" before it";
        } else if (e.padAction == ScriptEvent::PadAction::Disconnect) {
            connected = false;
        }
        if (why) {
            error = "input script line " + std::to_string(e.line) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

// On failure error names the path in quoted form, so odd bytes in it can't garble the message.
bool ReadInputScript(const std::string& path, std::string& text, std::string& error) {
    const std::string name = QuoteForError(path);
    std::string why;
    switch (ReadSmallFile(path, kMaxScriptBytes, text, why)) {
        case SmallFileRead::Ok:
            return true;
        case SmallFileRead::Missing:
        case SmallFileRead::CannotOpen:
        case SmallFileRead::ReadFailed:
            error = "cannot read the input script " + name + ": " + why;
            return false;
        case SmallFileRead::NotRegular:
            error = "the input script " + name + " is not a regular file";
            return false;
        case SmallFileRead::TooLarge:
            // Shifting right by 20 turns bytes into whole megabytes.
            error = "the input script " + name + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                    " MB";
            return false;
    }
    return false;
}

// Events are appended to out, which is not cleared first, and a failure can leave the events of
// earlier lines in it. Text with no events adds none.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Measured before the comment is cut off, so a long comment counts towards the limit too.
        if (raw.size() > kMaxScriptLineBytes) {
            error = "input script line " + std::to_string(lineNo) + ": longer than " +
                    std::to_string(kMaxScriptLineBytes) + " bytes";
            return false;
        }
        // A # starts a comment wherever it stands, even inside a word: "1 dump a#b" gives the path
        // "a". Since words are split at white space, a path can't hold a space either.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream line(raw);
        std::vector<std::string> w;
        for (std::string word; line >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        ScriptEvent e;
        // Kept in the event because sorting loses the file's order, and CheckPadOrder still has to
        // name the line.
        e.line = lineNo;
        if (!ParseNumberIn(w[0], 0, kMaxScriptSeconds, e.at))
            return fail("it must start with the time in seconds, 0 to 1000000, not " + QuoteForError(w[0]));
        if (w.size() < 2)
            return fail(
                "a verb must follow the time (down, move, up, tap, key, pad, hide, show, screenshot, dump, "
                "quit)");
        const std::string& verb = w[1];
        // Counts the words after the time and the verb. It must come first in each condition
        // below: finger and point index w without checking its size, and the || stops before them
        // when a word is missing.
        auto args = [&](size_t n, const char* form) {
            if (w.size() != n + 2) return fail(QuoteForError(verb) + " takes: " + form);
            return true;
        };
        auto point = [&](size_t i) {
            double x, y;
            if (!ParseNumberIn(w[i], -kMaxScriptPixels, kMaxScriptPixels, x) ||
                !ParseNumberIn(w[i + 1], -kMaxScriptPixels, kMaxScriptPixels, y))
                return fail("x and y must be numbers of window pixels, -100000 to 100000, not " +
                            QuoteForError(w[i] + " " + w[i + 1]));
            e.position = Vec2(static_cast<float>(x), static_cast<float>(y));
            return true;
        };
        auto finger = [&](size_t i) {
            if (!ToInt(w[i], e.finger))
                return fail("the finger id must be a whole number 0 to 1000, not " + QuoteForError(w[i]));
            return true;
        };
        if (verb == "down" || verb == "move") {
            e.verb = verb == "down" ? ScriptEvent::Verb::Down : ScriptEvent::Verb::Move;
            if (!args(3, "<id> <x> <y>") || !finger(2) || !point(3)) return false;
        } else if (verb == "up") {
            e.verb = ScriptEvent::Verb::Up;
            if (!args(1, "<id>") || !finger(2)) return false;
        } else if (verb == "tap") {
            e.verb = ScriptEvent::Verb::Tap;
            if (!args(2, "<x> <y>") || !point(2)) return false;
        } else if (verb == "key") {
            e.verb = ScriptEvent::Verb::Key;
            if (!args(1, "<name>, such as back, space or f")) return false;
            e.text = w[2];
            // Key names are matched in lower case, so "Back" and "back" send the same name. The
            // unsigned char parameter matters because tolower is undefined for negative values
            // other than EOF.
            std::transform(e.text.begin(), e.text.end(), e.text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
        } else if (verb == "pad") {
            if (!ParsePad(w, e, fail)) return false;
        } else if (verb == "hide" || verb == "show") {
            e.verb = verb == "hide" ? ScriptEvent::Verb::Hide : ScriptEvent::Verb::Show;
            if (!args(0, "nothing more")) return false;
        } else if (verb == "screenshot" || verb == "dump") {
            e.verb = verb == "dump" ? ScriptEvent::Verb::Dump : ScriptEvent::Verb::Screenshot;
            if (!args(1, "<path>")) return false;
            e.text = w[2];
        } else if (verb == "quit") {
            e.verb = ScriptEvent::Verb::Quit;
            if (!args(0, "nothing more")) return false;
        } else {
            return fail("unknown verb " + QuoteForError(verb) +
                        " (down, move, up, tap, key, pad, hide, show, screenshot, dump, quit)");
        }
        out.push_back(std::move(e));
    }
    // Lines may stand in any order in the file. The sort has to be stable so that events with
    // equal times keep their file order, such as a down and a move of one finger both at 1.5.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return CheckPadOrder(out, error);
}

// A tap uses its own finger id so it never ends a finger the script holds down.
static constexpr int kTapFinger = 1001;

// The script's one pad.
static constexpr int kScriptPad = 0;

// The events must be in time order, as ParseInputScript leaves them: Feed stops at the first one
// not yet due and would hold back earlier ones behind it.
ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

namespace {

// The triggers are sent as axis motion rather than as buttons, with 1 for fully pulled and 0 for
// let go.
void PullTrigger(const ScriptEvent& e, Input& input, float value) {
    const PadAxis axis = static_cast<PadButton>(e.padCode) == PadButton::LeftTrigger ? PadAxis::LeftTrigger
                                                                                     : PadAxis::RightTrigger;
    input.PadAxisMotion(kScriptPad, axis, value);
}

}  // namespace

void ScriptPlayer::FeedPad(const ScriptEvent& e, Input& input) {
    // For an axis event this value means nothing, as padCode is then a PadAxis; only the button
    // cases below use it.
    const auto button = static_cast<PadButton>(e.padCode);
    switch (e.padAction) {
        case ScriptEvent::PadAction::Connect:
            input.PadAdded(kScriptPad);
            break;
        case ScriptEvent::PadAction::Disconnect:
            input.PadRemoved(kScriptPad);
            break;
        // Press and down act alike here. The difference lies in Feed, which queues a release for a
        // press, while a down holds until the script's own up.
        case ScriptEvent::PadAction::Press:
        case ScriptEvent::PadAction::Down:
            if (IsPressOfTrigger(e))
                PullTrigger(e, input, 1);
            else
                input.PadButtonDown(kScriptPad, button);
            break;
        case ScriptEvent::PadAction::Up:
            ReleasePad(e, input);
            break;
        case ScriptEvent::PadAction::Axis:
            input.PadAxisMotion(kScriptPad, static_cast<PadAxis>(e.padCode), e.padValue);
            break;
    }
}

// Shared by the script's "pad up" and by the automatic release of a press, so both let a trigger
// go through its axis.
void ScriptPlayer::ReleasePad(const ScriptEvent& e, Input& input) {
    if (IsPressOfTrigger(e))
        PullTrigger(e, input, 0);
    else
        input.PadButtonUp(kScriptPad, static_cast<PadButton>(e.padCode));
}

// Call it with a time that doesn't go backwards. Releases come before new events, so a tap lasts
// from one call to the next, and a second tap in the following call finds the finger already
// lifted.
std::vector<ScriptEvent> ScriptPlayer::Feed(double now, Input& input) {
    std::vector<ScriptEvent> actions;
    for (const ScriptEvent& r : releases_) {
        if (r.verb == ScriptEvent::Verb::Tap)
            input.FingerUp(kTapFinger);
        else if (r.verb == ScriptEvent::Verb::Pad)
            ReleasePad(r, input);
        else
            input.KeyUp(r.text);
    }
    // Emptied before new events are fed, so what they queue waits for the next call.
    releases_.clear();
    // The small slack absorbs rounding in a clock summed from steps: ten steps of 0.1 add up to
    // slightly less than 1, yet an event at 1 is still due. After a long frame, several events can
    // be fed in one call, in order.
    while (next_ < events_.size() && events_[next_].at <= now + 1e-9) {
        const ScriptEvent& e = events_[next_++];
        switch (e.verb) {
            case ScriptEvent::Verb::Down:
                input.FingerDown(e.finger, e.position);
                break;
            case ScriptEvent::Verb::Move:
                input.FingerMove(e.finger, e.position);
                break;
            case ScriptEvent::Verb::Up:
                input.FingerUp(e.finger);
                break;
            case ScriptEvent::Verb::Tap:
                input.FingerDown(kTapFinger, e.position);
                releases_.push_back(e);
                break;
            case ScriptEvent::Verb::Key:
                input.KeyDown(e.text);
                releases_.push_back(e);
                break;
            case ScriptEvent::Verb::Hide:
            case ScriptEvent::Verb::Show:
                input.SetInView(e.verb == ScriptEvent::Verb::Show);
                break;
            case ScriptEvent::Verb::Pad:
                FeedPad(e, input);
                if (e.padAction == ScriptEvent::PadAction::Press) releases_.push_back(e);
                break;
            default:
                // Screenshot, dump and quit end up here. The loop doesn't stop at a quit, so later
                // events that are also due are still fed.
                actions.push_back(e);
                break;
        }
    }
    return actions;
}

}  // namespace rl
