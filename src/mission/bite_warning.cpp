/*
 * Each GUI pass asks Shown for a side; it checks the bite warning, the pause flag and the main
 * camera, then leaves the angle to SideOf. OnGUI stretches that side's picture along its edge,
 * with the warning level as its opacity.
 */
#include "mission/bite_warning.h"

#include <cmath>

#include "mission/player_health.h"
#include "platform/render/render.h"
#include "state/hud_places.h"
#include "state/mission_state.h"

namespace rl {

BiteWarning::Side BiteWarning::SideOf(Vec3 eye, Vec3 forward, Vec3 from) {
    // Compared on the ground: a wolf at the hunter's feet is in front of him, not below.
    const Vec2 ahead{forward.x, forward.z}, to{from.x - eye.x, from.z - eye.z};
    // Looking straight up or down, or a bite from the eye's own spot, leaves no ground direction
    // to measure, so Front is the answer.
    if (glm::length(ahead) < 1e-5f || glm::length(to) < 1e-5f) return Side::Front;
    // Looking along +Z, ahead is (0, 1); a biter at +X makes to (1, 0), so atan2(-1, 0) gives -90
    // degrees, which is Right.
    const float angle = std::atan2(ahead.x * to.y - ahead.y * to.x, glm::dot(ahead, to)) * math::kRad2Deg;
    // With +X to the right of +Z, a biter to the right turns the angle negative.
    if (std::abs(angle) <= 45) return Side::Front;
    if (std::abs(angle) >= 135) return Side::Behind;
    return angle > 0 ? Side::Left : Side::Right;
}

BiteWarning::Side BiteWarning::Shown() const {
    if (PlayerHealth::Warning() <= 0 || GUI_ControllerState::pause) return Side::None;
    const Camera* view = Camera::main();
    if (!view) return Side::None;
    const Transform& eye = view->transform();
    return SideOf(eye.position(), eye.forward(), PlayerHealthState::biteFrom);
}

void BiteWarning::OnGUI() {
    const Side side = Shown();
    if (side == Side::None) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float reach = h * kReach;
    const Color was = Gui::color();
    const int depth = Gui::depth();
    Gui::SetDepth(HudPlaces::kViewWarningDepth);
    Gui::SetColor({1, 1, 1, PlayerHealth::Warning()});
    switch (side) {
        case Side::Left:
            Gui::DrawTexture({0, 0, reach, h}, left.get());
            break;
        case Side::Right:
            Gui::DrawTexture({w - reach, 0, reach, h}, right.get());
            break;
        case Side::Front:
            Gui::DrawTexture({0, 0, w, reach}, top.get());
            break;
        case Side::Behind:
            Gui::DrawTexture({0, h - reach, w, reach}, bottom.get());
            break;
        case Side::None:
            break;
    }
    // Colour and depth outlast this call, so both go back to the values found on entry.
    Gui::SetColor(was);
    Gui::SetDepth(depth);
}

}  // namespace rl
