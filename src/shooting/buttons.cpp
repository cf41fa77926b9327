/*
 * Turns touches on an on-screen button into messages for the gun holder, switches multi-touch on,
 * and circles a camera round a tagged target.
 */
#include "shooting/buttons.h"

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "shooting/gun_handdle.h"

namespace rl {

void Buttons::Start() {
    action = GetComponent<GunHanddle>();
}

void Buttons::Update() {
    const Input& in = World().Get<Input>();
    for (const Touch& t : in.touches()) {
        const bool on = btn_GUITexture && btn_GUITexture->HitTest(t.position);
        auto show = [&](size_t i) {
            if (btn_GUITexture && i < btn_Textures.size()) btn_GUITexture->texture = btn_Textures[i];
        };
        if (t.phase == TouchPhase::Began && on) show(1);
        // Any lifted finger restores the normal face, even one that slid off the button first.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) show(0);
        // Not limited to new touches: the message goes out on each Update for each touch on the
        // button.
        if (!on || !action) continue;
        if (btn_Name == "Fire")
            action->gameObject().SendMessage("Shoot");
        else if (btn_Name == "Zoom")
            action->gameObject().SendMessage("Zoom");
    }
}

void mobilebuttons::Start() {
    World().Get<Input>().multiTouchEnabled = true;
}

void Cameramove_New::Start() {
    target = World().FindWithTag("0");
}

void Cameramove_New::Update() {
    if (!target) return;
    x += 0.3f;  // per frame: one turn in 1200 frames
    const Quat rot = math::Euler(42, x, 0);
    transform().SetRotation(rot);
    // Backing off along the camera's own view direction keeps the target centred at every angle.
    transform().SetPosition(target->transform().position() + rot * Vec3(0, 0, -distance));
}

}  // namespace rl
