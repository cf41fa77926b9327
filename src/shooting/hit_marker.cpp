/*
 * Turns a rising strike count into a brief mark on the screen. Start takes the count as a
 * baseline, Update compares against it and sets a real-time deadline, and OnGUI draws twelve small
 * squares along the diagonals until that deadline passes.
 */
#include "shooting/hit_marker.h"

#include "platform/core/time.h"
#include "state/shot_log.h"

namespace rl {

bool HitMarker::showing() const {
    return Time::realtimeSinceStartup() < until_;
}

void HitMarker::Start() {
    seen_ = ShotLogState::strikes;
}

void HitMarker::Update() {
    const int strikes = ShotLogState::strikes;
    if (strikes > seen_) {
        until_ = Time::realtimeSinceStartup() + showFor;
        head_ = ShotLogState::lastStrike.head;
    }
    seen_ = strikes;  // also after a new hunt cleared them
}

void HitMarker::OnGUI() {
    if (!showing()) return;
    // Screen pixels, the ticks' size following the screen's height as the reticle's does.
    const Mat4 before = Gui::matrix();
    Gui::SetMatrix(Mat4(1));
    // On a screen 1536 pixels high k is 2, so a square is 7 pixels wide and the nearest centres
    // lie 24 pixels from the middle on both axes.
    const float k = static_cast<float>(Screen::height()) / 768.f;
    const float cx = static_cast<float>(Screen::width()) * 0.5f,
                cy = static_cast<float>(Screen::height()) * 0.5f;
    GuiStyle dot;
    dot.backgroundColor = head_ ? Color{1, 0.25f, 0.2f, 0.95f} : Color{1, 1, 1, 0.9f};
    const float size = 3.5f * k;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float d : {12.f, 16.f, 20.f})
                Gui::Box({cx + sx * d * k - size / 2, cy + sy * d * k - size / 2, size, size}, "", dot);
    Gui::SetMatrix(before);
}

}  // namespace rl
