/*
 * Sets up the snow map from saved flags, then offers a night-vision toggle. Start walks four
 * flags, and each one at 1 places the hunter and rewrites the active state of all ten animal
 * slots. OnGUI then draws the toggle until the game is over.
 */
#include "levels/level_controller_snow.h"

#include <algorithm>

#include "mission/gui_controller.h"
#include "platform/prefs.h"
#include "state/pref_keys.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
// Slot indices: the stags first, then the wolves.
constexpr int S1 = 0, S2 = 1, S3 = 2, S4 = 3, W1 = 4, W2 = 5, W3 = 6, W4 = 7, W5 = 8, W6 = 9;
}  // namespace

// The order must match S1 to W6, since Apply compares positions in this array with those indices.
std::array<Ref<GameObject>*, 10> Level_Controller_Snow::Slots() {
    return {&Stag1, &Stag2, &Stag3, &Stag4, &Wolf1, &Wolf2, &Wolf3, &Wolf4, &Wolf5, &Wolf6};
}

void Level_Controller_Snow::Apply(const Ref<GameObject>& campoint, std::initializer_list<int> active) {
    // If the hunter or the camera point is missing, he stays where he is, but the animals are
    // still switched.
    if (playerTransform && campoint) {
        playerTransform->transform().SetPosition(campoint->transform().position());
        playerTransform->transform().SetRotation(campoint->transform().rotation());
    }
    const auto slots = Slots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (GameObject* o = slots[static_cast<size_t>(i)]->get())
            o->SetActive(std::find(active.begin(), active.end(), i) != active.end());
}

void Level_Controller_Snow::Start() {
    nightmode = false;
    // Every flag of the list, in order: a later flag left at 1 overrides an earlier one.
    if (PlayerPrefs::GetInt(keys::Staglevel1) == 1) Apply(stagcampoint, {S1, S2});
    if (PlayerPrefs::GetInt(keys::Staglevel6) == 1) Apply(stagcampoint, {S1, S2, S3, S4});
    // With Staglevel6 also at 1, this second call switches slots 0 to 3 off again and leaves 4, 5,
    // 6, 7 and 9 on; W5 (8) stays asleep.
    if (PlayerPrefs::GetInt(keys::Wolflevel5) == 1) Apply(WolfCamPoint, {W1, W2, W3, W4, W6});
    if (PlayerPrefs::GetInt(keys::Wolflevel7) == 1) Apply(WolfCamPoint, {W1, W2, W3, W4, W5, W6});
}

void Level_Controller_Snow::ToggleNightVision() {
    nightmode = !nightmode;
    if (nightvision) nightvision->SetEnabled(nightmode);
    if (nightvision1) nightvision1->SetEnabled(nightmode);
}

void Level_Controller_Snow::OnGUI() {
    if (GUI_Controller::gameover) return;
    VirtualCanvas canvas;
    if (Gui::Button(kNightButton, "", nightstyle)) ToggleNightVision();
}

}  // namespace rl
