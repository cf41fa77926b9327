/*
 * Collects touch, key, gamepad and view changes in queue_ and replays them in arrival order once
 * per frame. BeginFrame clears the one-frame flags, applies each queued event, lets a grab take
 * its share and then builds the touch list; pad events go through ApplyPad, which merges all pads
 * into one set of buttons. Stick and trigger readings are computed on demand from the axes stored
 * per pad. Screen size, safe insets and rumble requests bypass the queue and take effect at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rl {

namespace {

// Indexed by PadButton, so the order here must follow the enum exactly.
constexpr std::string_view kPadButtonNames[] = {"a",
                                                "b",
                                                "x",
                                                "y",
                                                "back",
                                                "guide",
                                                "start",
                                                "leftstick",
                                                "rightstick",
                                                "leftshoulder",
                                                "rightshoulder",
                                                "dpup",
                                                "dpdown",
                                                "dpleft",
                                                "dpright",
                                                "lefttrigger",
                                                "righttrigger",
                                                "leftstickup",
                                                "leftstickdown",
                                                "leftstickleft",
                                                "leftstickright"};
// Catches a button added without a name, but not two names in the wrong order: only the sizes are
// compared.
static_assert(std::size(kPadButtonNames) == static_cast<size_t>(PadButton::Count));
// The two trigger names also appear among the buttons. PadButtonNamed gives the half-way button
// for them, PadAxisNamed the analogue axis.
constexpr std::string_view kPadAxisNames[] = {"leftx",  "lefty",       "rightx",
                                              "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kPadAxisNames) == static_cast<size_t>(PadAxis::Count));

bool Has(const std::vector<std::string>& v, std::string_view k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}

// A half-way button goes down past kPress and up again only under kRelease, so a trigger or stick
// resting near half way (or a noisy one) gives one press, not a stutter of them.
constexpr float kPress = 0.5f, kRelease = 0.35f;

// The previous state picks the threshold. A trigger reading 0.4, 0.5, 0.4, 0.34 is up, down, still
// down, then up.
bool HalfWay(bool was, float value) {
    return was ? value >= kRelease : value >= kPress;
}

}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt, so the caller can tell it
// from button A, whose value is 0.
std::optional<PadButton> PadButtonNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadButtonNames); ++i)
        if (kPadButtonNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}
std::optional<PadAxis> PadAxisNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadAxisNames); ++i)
        if (kPadAxisNames[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}
std::string PadAxisNames() {
    std::string out;
    for (std::string_view n : kPadAxisNames) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

void Input::SetScreenSize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

void Input::FingerDown(int f, Vec2 px) {
    queue_.push_back({Raw::Kind::Down, f, px, {}});
}
void Input::FingerMove(int f, Vec2 px) {
    queue_.push_back({Raw::Kind::Move, f, px, {}});
}
// A lift carries no position; BeginFrame reports it at the finger's last known one.
void Input::FingerUp(int f) {
    queue_.push_back({Raw::Kind::Up, f, {}, {}});
}
void Input::KeyDown(std::string_view k) {
    queue_.push_back({Raw::Kind::KeyDown, 0, {}, std::string(k)});
}
void Input::KeyUp(std::string_view k) {
    queue_.push_back({Raw::Kind::KeyUp, 0, {}, std::string(k)});
}

// Pad events reuse the finger field of Raw for the pad's number, and code for the button or axis.
void Input::PadAdded(int pad) {
    queue_.push_back({Raw::Kind::PadAdded, pad, {}, {}});
}
void Input::PadRemoved(int pad) {
    queue_.push_back({Raw::Kind::PadRemoved, pad, {}, {}});
}
void Input::PadButtonDown(int pad, PadButton b) {
    queue_.push_back({Raw::Kind::PadDown, pad, {}, {}, static_cast<int>(b)});
}
void Input::PadButtonUp(int pad, PadButton b) {
    queue_.push_back({Raw::Kind::PadUp, pad, {}, {}, static_cast<int>(b)});
}
void Input::PadAxisMotion(int pad, PadAxis a, float value) {
    // A value that is no number reads as the stick at rest.
    const float v = std::isfinite(value) ? value : 0.f;
    queue_.push_back({Raw::Kind::PadAxis, pad, {}, {}, static_cast<int>(a), v});
}

// Everything goes through the queue, so releases show up as ordinary ones in the next BeginFrame.
// The button loop stops before LeftTrigger because the half-way buttons cannot be released
// directly: ApplyPad ignores such events. Setting every axis to 0 brings them up instead, since 0
// is below kRelease.
void Input::ReleaseAll() {
    for (auto& f : fingers_) FingerUp(f.id);
    for (auto& k : held_) KeyUp(k);
    for (const Pad& p : pads_) {
        for (int b = 0; b < static_cast<int>(PadButton::LeftTrigger); ++b)
            if (p.held & (1u << b)) PadButtonUp(p.id, static_cast<PadButton>(b));
        for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
            PadAxisMotion(p.id, static_cast<PadAxis>(a), 0);
    }
}

// Stores the insets as given, apart from negative or non-finite ones, which become 0. Fitting them
// to the screen is left to safeArea, so a later change of screen size is taken into account.
void Input::SetSafeInsets(float left, float top, float right, float bottom) {
    auto pixels = [](float v) { return std::isfinite(v) ? std::max(0.f, v) : 0.f; };
    insetLeft_ = pixels(left);
    insetTop_ = pixels(top);
    insetRight_ = pixels(right);
    insetBottom_ = pixels(bottom);
}

Rect Input::safeArea() const {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Half the screen stays in each direction however large the insets are.
    auto fit = [](float a, float b, float size) {
        // With size 800 and insets 300 and 500, the sum of 800 exceeds 400, so both are halved to
        // 150 and 250 and 400 pixels remain. Two zero insets never reach the division, as the size
        // is at least 1.
        const float f = a + b > size / 2 ? size / 2 / (a + b) : 1.f;
        return std::pair{a * f, b * f};
    };
    const auto [l, r] = fit(insetLeft_, insetRight_, w);
    const auto [t, b] = fit(insetTop_, insetBottom_, h);
    return {l, t, w - l - r, h - t - b};
}

// The releases are queued ahead of the view change, so one BeginFrame applies both, and a script
// that sees leftView finds the fingers, keys and buttons held until then already let go.
void Input::SetInView(bool inView) {
    if (!inView) ReleaseAll();
    queue_.push_back({Raw::Kind::View, 0, {}, {}, 0, inView ? 1.f : 0.f});
}

bool Input::viewChangeHeard() const {
    return std::any_of(queue_.begin(), queue_.end(), [](const Raw& r) { return r.kind == Raw::Kind::View; });
}

// Strengths are limited to 0..1 and the length to 5 seconds, so a request for 8 seconds plays as
// 5. Non-finite values become 0.
void Input::RumblePads(float low, float high, float seconds) {
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; };
    rumble_ = Rumble{unit(low), unit(high), std::isfinite(seconds) ? std::clamp(seconds, 0.f, 5.f) : 0.f};
}

// Empties the request while handing it out, so each one is played once.
std::optional<Input::Rumble> Input::TakeRumble() {
    return std::exchange(rumble_, std::nullopt);
}

// The pointer leads into pads_ and holds only until a pad is added or removed.
Input::Pad* Input::FindPad(int id) {
    for (auto& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

uint32_t Input::MergedPadButtons() const {
    uint32_t held = 0;
    for (const Pad& p : pads_) held |= p.held;
    return held;
}

// Presses and releases are found by comparing the merged buttons before and after the event, not
// by looking at the one pad. If pad 1 holds A and pad 2 presses it too, the merged bit does not
// change and no second press is reported; the release comes when the last pad lets go.
void Input::ApplyPad(const Raw& r) {
    const uint32_t before = MergedPadButtons();
    Pad* pad = FindPad(r.finger);
    switch (r.kind) {
        case Raw::Kind::PadAdded:
            if (!pad) pads_.push_back({r.finger});
            break;
        case Raw::Kind::PadRemoved:
            if (pad) {
                // The pad's held bits leave the merge with it, so the comparison below reports
                // them as released. The pad pointer is invalid from here on.
                std::erase_if(pads_, [&](const Pad& p) { return p.id == r.finger; });
                padRemoved_ = true;
            }
            break;
        case Raw::Kind::PadDown:
        case Raw::Kind::PadUp: {
            // Only the real buttons: the half-way ones follow their axes.
            if (!pad || r.code < 0 || r.code >= static_cast<int>(PadButton::LeftTrigger)) break;
            const uint32_t bit = 1u << r.code;
            pad->held = r.kind == Raw::Kind::PadDown ? pad->held | bit : pad->held & ~bit;
            break;
        }
        case Raw::Kind::PadAxis: {
            if (!pad || r.code < 0 || r.code >= static_cast<int>(PadAxis::Count)) break;
            const auto a = static_cast<PadAxis>(r.code);
            const bool trigger = a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger;
            // Clamped by kind: a trigger reporting -0.2 is stored as 0, while a stick keeps its
            // negative half.
            pad->axes[static_cast<size_t>(r.code)] = std::clamp(r.value, trigger ? 0.f : -1.f, 1.f);
            auto follow = [&](PadButton b, float v) {
                // The button's own bit serves as the previous state HalfWay needs, so pressing and
                // releasing use different thresholds on each pad separately.
                const bool on = HalfWay((pad->held & Bit(b)) != 0, v);
                pad->held = on ? pad->held | Bit(b) : pad->held & ~Bit(b);
            };
            const auto& ax = pad->axes;
            // All six are checked again whichever axis moved. That is harmless, because an
            // unchanged value leaves its button as it was.
            follow(PadButton::LeftTrigger, ax[static_cast<size_t>(PadAxis::LeftTrigger)]);
            follow(PadButton::RightTrigger, ax[static_cast<size_t>(PadAxis::RightTrigger)]);
            const float lx = ax[static_cast<size_t>(PadAxis::LeftX)],
                        ly = ax[static_cast<size_t>(PadAxis::LeftY)];
            // The y axis runs downwards, so pushing up gives a negative ly. At ly = -0.6 the up
            // button sees 0.6 and goes down, while the down button sees -0.6 and stays up.
            follow(PadButton::LeftStickUp, -ly);
            follow(PadButton::LeftStickDown, ly);
            follow(PadButton::LeftStickLeft, -lx);
            follow(PadButton::LeftStickRight, lx);
            break;
        }
        default:
            break;
    }
    const uint32_t after = MergedPadButtons();
    // Added to the flags, not assigned, because several events can arrive in one frame. A quick
    // press and release sets both padDown_ and padUp_, though padHeld_ ends without the bit.
    padDown_ |= after & ~before;
    padUp_ |= before & ~after;
    padHeld_ = after;
}

// Takes the stick's x axis and reads y from the next index, so each Y must directly follow its X
// in PadAxis. The pad pushed furthest supplies both components; values of different pads are not
// mixed.
Vec2 Input::Stick(PadAxis x) const {
    const size_t i = static_cast<size_t>(x);
    Vec2 best{0};
    for (const Pad& p : pads_) {
        const Vec2 v{p.axes[i], p.axes[i + 1]};
        if (glm::length(v) > glm::length(best)) best = v;
    }
    // Radial: a stick pushed along a diagonal is not cut to a cross.
    const float len = glm::length(best);
    // Also keeps a centred stick from reaching the division by len below.
    if (len <= kStickDeadZone) return Vec2(0);
    // A push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, so the reach grows smoothly from 0 at the edge
    // of the dead zone. A corner reading of (1, 1) is longer than 1 and is cut to length 1,
    // keeping its direction.
    const float reach = std::min(1.f, (len - kStickDeadZone) / (1 - kStickDeadZone));
    return best / len * reach;
}

// The deepest pull among the pads counts, rescaled like the sticks: 0.55 gives 0.45 / 0.9 = 0.5.
float Input::Trigger(PadAxis a) const {
    float best = 0;
    for (const Pad& p : pads_) best = std::max(best, p.axes[static_cast<size_t>(a)]);
    return best <= kTriggerDeadZone ? 0.f : std::min(1.f, (best - kTriggerDeadZone) / (1 - kTriggerDeadZone));
}

// Only stores the pointer. Fingers already down pass to the grab at the next HandOverTakenFingers,
// so touches built for the current frame stay readable.
void Input::SetGrab(InputGrab* grab) {
    grab_ = grab;
}

// Must run after the queue is replayed, so that fingers pressed this frame are included, and
// before the touches are built, so that scripts do not get the taken ones.
void Input::HandOverTakenFingers() {
    if (grab_)
        for (const Finger& f : fingers_)
            if (std::find(taken_.begin(), taken_.end(), f.id) == taken_.end()) taken_.push_back(f.id);
    if (taken_.empty() && !grab_) return;
    auto taken = [&](int finger) { return std::find(taken_.begin(), taken_.end(), finger) != taken_.end(); };
    std::vector<PointerEvent> theirs;
    std::erase_if(events_, [&](const PointerEvent& e) {
        if (!taken(e.finger)) return false;
        theirs.push_back(e);
        return true;
    });
    if (grab_) {
        // The pad's B is the back key to the grab too; the game sees no pad presses meanwhile.
        if (GetPadButtonDown(PadButton::B) && !Has(down_, "back")) down_.push_back("back");
        grab_->Grabbed(theirs, down_);
        down_.clear();
        up_.clear();
        // Only the edges are wiped. The pads keep their held bits, so a button still down when the
        // grab ends is not reported as a fresh press.
        padDown_ = padUp_ = 0;
    }
    // Frees the mouse role without a mouse release, so a later finger can take it.
    if (mouseFinger_ >= 0 && taken(mouseFinger_)) {
        mouseFinger_ = -1;
        mouseHeld_ = mouseDown_ = mouseUp_ = false;
    }
    // A taken finger is the grab's until it lifts; then it is gone for both.
    std::erase_if(fingers_, [&](const Finger& f) { return taken(f.id) && (f.ended || f.ending); });
    // An id stays taken while a finger still carries it; once none does, the next press with that
    // id belongs to the game again, unless a grab is active then.
    std::erase_if(taken_, [&](int id) {
        return std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    });
}

Input::Finger* Input::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

bool Input::GetKey(std::string_view k) const {
    return Has(held_, k);
}
bool Input::GetKeyDown(std::string_view k) const {
    return Has(down_, k);
}
bool Input::GetKeyUp(std::string_view k) const {
    return Has(up_, k);
}

// A finger lifted in the frame it went down is still listed, since it is marked ending and not yet
// ended.
std::vector<Vec2> Input::pointersDown() const {
    std::vector<Vec2> out;
    for (auto& f : fingers_)
        if (!f.ended) out.push_back(f.px);
    return out;
}

void Input::BeginFrame() {
    // Fingers that ended last frame are gone now; the rest start the frame stationary.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (auto& f : fingers_) {
        f.lastPx = f.px;
        f.began = f.moved = false;
        if (f.ending) f.ended = true;  // lifted in the frame it went down: ends now
        f.ending = false;
    }
    events_.clear();
    down_.clear();
    up_.clear();
    mouseDown_ = mouseUp_ = false;
    // Has to happen before the replay, because ApplyPad only adds bits to these two.
    padDown_ = padUp_ = 0;
    padRemoved_ = false;
    leftView_ = cameIntoView_ = false;

    // For down, up, down of one finger in a single frame, the second press waits here. Scripts see
    // Began in this frame, then Ended for the old touch and Began for the new one in the next.
    std::vector<Raw> later;
    for (Raw& r : queue_) {
        switch (r.kind) {
            case Raw::Kind::Down: {
                if (Finger* f = FindFinger(r.finger)) {
                    if (f->began || f->ending) {
                        later.push_back(r);  // a second press before the first was seen: next frame
                        break;
                    }
                    f->ended = true;  // a lost lift: end the old touch
                }
                fingers_.push_back({r.finger, r.px, r.px, true, false, false, false});
                events_.push_back({PointerEvent::Type::Down, r.finger, r.px});
                if (mouseFinger_ < 0) {
                    mouseFinger_ = r.finger;
                    mouseHeld_ = mouseDown_ = true;
                }
                break;
            }
            case Raw::Kind::Move:
                // Moves after a lift in the same frame are ignored. A move to the same spot still
                // sends a Drag event but leaves the phase stationary.
                if (Finger* f = FindFinger(r.finger); f && !f->ending) {
                    if (f->px != r.px) f->moved = true;
                    f->px = r.px;
                    events_.push_back({PointerEvent::Type::Drag, r.finger, r.px});
                }
                break;
            case Raw::Kind::Up:
                if (Finger* f = FindFinger(r.finger)) {
                    if (f->began)
                        f->ending = true;
                    else
                        f->ended = true;
                    events_.push_back({PointerEvent::Type::Up, r.finger, f->px});
                    if (mouseFinger_ == r.finger) {
                        mouseFinger_ = -1;
                        mouseHeld_ = false;
                        mouseUp_ = true;
                    }
                }
                break;
            case Raw::Kind::KeyDown:
                // Repeated reports of a key already held, such as keyboard auto-repeat, do not
                // make further presses.
                if (!Has(held_, r.key)) {
                    held_.push_back(r.key);
                    down_.push_back(r.key);
                }
                break;
            case Raw::Kind::KeyUp:
                // After ReleaseAll the real key-up may still arrive; the key is no longer held by
                // then, so it is not reported twice.
                if (Has(held_, r.key)) {
                    std::erase(held_, r.key);
                    up_.push_back(r.key);
                }
                break;
            case Raw::Kind::View: {
                const bool now = r.value > 0;
                // Reports that repeat the current state set no flag. Going away and coming back
                // within one frame sets both, with inView_ ending true.
                if (now != inView_) (now ? cameIntoView_ : leftView_) = true;
                inView_ = now;
                break;
            }
            default:
                ApplyPad(r);
                break;
        }
    }
    queue_ = std::move(later);
    HandOverTakenFingers();

    touches_.clear();
    // Flips y to count from the bottom: at height 720, a window y of 100 becomes 620. Both
    // positions in the delta use the current height, so a resize alone does not look like
    // movement.
    auto toTouch = [&](Vec2 px) { return Vec2(px.x, static_cast<float>(height_) - px.y); };
    for (auto& f : fingers_) {
        if (std::find(taken_.begin(), taken_.end(), f.id) != taken_.end()) continue;
        Touch t;
        t.fingerId = f.id;
        t.position = toTouch(f.px);
        t.deltaPosition = t.position - toTouch(f.lastPx);
        // The order of the tests matters, as several flags can be set: a finger that moved and
        // then lifted reports Ended, with its movement still in deltaPosition.
        t.phase = f.began   ? TouchPhase::Began
                  : f.ended ? TouchPhase::Ended
                  : f.moved ? TouchPhase::Moved
                            : TouchPhase::Stationary;
        // With multi-touch off, the earliest pressed finger still listed and not taken is the one
        // reported.
        if (!multiTouchEnabled && !touches_.empty()) break;
        touches_.push_back(t);
        if (f.id == mouseFinger_ || (mouseUp_ && f.ended)) mouse_ = t.position;
    }
}

}  // namespace rl
