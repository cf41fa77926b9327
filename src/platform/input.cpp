/*
 * Turns raw finger and key reports into one steady picture per frame. The feeding calls append to
 * queue_, and BeginFrame replays that queue in order to update the fingers, the keys, the emulated
 * mouse and the GUI's pointer events. HandOverTakenFingers then removes what belongs to a grab,
 * and the touch list is built last from the fingers left over. Input fed between two BeginFrame
 * calls stays unseen by readers until the second one.
 */
#include "platform/input.h"

#include <algorithm>

namespace rl {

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
void Input::FingerUp(int f) {
    queue_.push_back({Raw::Kind::Up, f, {}, {}});
}
void Input::KeyDown(std::string_view k) {
    queue_.push_back({Raw::Kind::KeyDown, 0, {}, std::string(k)});
}
void Input::KeyUp(std::string_view k) {
    queue_.push_back({Raw::Kind::KeyUp, 0, {}, std::string(k)});
}

// Queues lifts instead of clearing state, so the next BeginFrame reports them like real ones. A
// finger that has already ended may get a lift too; FindFinger skips it there and nothing happens.
void Input::ReleaseAll() {
    for (auto& f : fingers_) FingerUp(f.id);
    for (auto& k : held_) KeyUp(k);
}

void Input::SetGrab(InputGrab* grab) {
    grab_ = grab;
}

void Input::HandOverTakenFingers() {
    if (grab_)
        for (const Finger& f : fingers_)
            if (std::find(taken_.begin(), taken_.end(), f.id) == taken_.end()) taken_.push_back(f.id);
    // With the grab gone, fingers it took may still be down, so the filtering goes on until taken_
    // is empty; their events are then dropped with nobody to receive them.
    if (taken_.empty() && !grab_) return;
    auto taken = [&](int finger) { return std::find(taken_.begin(), taken_.end(), finger) != taken_.end(); };
    std::vector<PointerEvent> theirs;
    std::erase_if(events_, [&](const PointerEvent& e) {
        if (!taken(e.finger)) return false;
        theirs.push_back(e);
        return true;
    });
    if (grab_) {
        // The presses are cleared only after the grab has read them. held_ is left alone, so a key
        // still down when the grab ends does not count as a new press.
        grab_->Grabbed(theirs, down_);
        down_.clear();
        up_.clear();
    }
    if (mouseFinger_ >= 0 && taken(mouseFinger_)) {
        mouseFinger_ = -1;
        mouseHeld_ = mouseDown_ = mouseUp_ = false;
    }
    // A taken finger is the grab's until it lifts; then it is gone for both.
    std::erase_if(fingers_, [&](const Finger& f) { return taken(f.id) && (f.ended || f.ending); });
    std::erase_if(taken_, [&](int id) {
        return std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    });
}

// An ended touch and a new one can share an id for a frame, after a lost lift for instance, so
// ended entries are passed over to reach the live one.
Input::Finger* Input::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

static bool Has(const std::vector<std::string>& v, std::string_view k) {
    return std::find(v.begin(), v.end(), k) != v.end();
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
        // Taken before the queue is replayed, so the delta spans the whole frame: moves from x 10
        // to 14 and then to 20 give 10, not 6.
        f.lastPx = f.px;
        f.began = f.moved = false;
        if (f.ending) f.ended = true;  // lifted in the frame it went down: ends now
        f.ending = false;
    }
    events_.clear();
    down_.clear();
    up_.clear();
    mouseDown_ = mouseUp_ = false;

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
                if (Finger* f = FindFinger(r.finger); f && !f->ending) {
                    if (f->px != r.px) f->moved = true;
                    f->px = r.px;
                    events_.push_back({PointerEvent::Type::Drag, r.finger, r.px});
                }
                break;
            case Raw::Kind::Up:
                if (Finger* f = FindFinger(r.finger)) {
                    // A tap within one frame must still show scripts both phases: Began now, and
                    // Ended next frame through ending. The GUI's Up event and mouseUp_ do not wait
                    // for that.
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
                if (!Has(held_, r.key)) {
                    held_.push_back(r.key);
                    down_.push_back(r.key);
                }
                break;
            case Raw::Kind::KeyUp:
                if (Has(held_, r.key)) {
                    std::erase(held_, r.key);
                    up_.push_back(r.key);
                }
                break;
        }
    }
    // Replaced before the hand-over, so input fed from inside Grabbed lands in the new queue and
    // is kept for the next frame.
    queue_ = std::move(later);
    HandOverTakenFingers();

    touches_.clear();
    auto toTouch = [&](Vec2 px) { return Vec2(px.x, static_cast<float>(height_) - px.y); };
    for (auto& f : fingers_) {
        if (std::find(taken_.begin(), taken_.end(), f.id) != taken_.end()) continue;
        Touch t;
        t.fingerId = f.id;
        t.position = toTouch(f.px);
        t.deltaPosition = t.position - toTouch(f.lastPx);
        t.phase = f.began   ? TouchPhase::Began
                  : f.ended ? TouchPhase::Ended
                  : f.moved ? TouchPhase::Moved
                            : TouchPhase::Stationary;
        if (!multiTouchEnabled && !touches_.empty()) break;
        touches_.push_back(t);
        // A lift has already reset mouseFinger_ to -1, so the second test lets the mouse still
        // take the position where its finger ended.
        if (f.id == mouseFinger_ || (mouseUp_ && f.ended)) mouse_ = t.position;
    }
}

}  // namespace rl
