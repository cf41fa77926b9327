#pragma once
// The hunt HUD of a map scene, ready to place: the HUD itself with its pictures, styles and sounds,
// the kill counter, the cash holder, player health, the damage model's score holder and the
// last-seconds tick. A map scene's builder calls BuildHud once.
namespace rl {
class Runtime;
class GameObject;
class GUI_Controller;
class DragonCounter;
class Coins;
class PlayerHealth;
class GUI_Score;
}  // namespace rl

namespace rl::content {

struct HudObjects {
    GUI_Controller* hud;
    DragonCounter* counter;
    Coins* coins;
    PlayerHealth* health;
    GUI_Score* score;
    GameObject* timeraudio;  // inactive until the last seconds
};

HudObjects BuildHud(Runtime& rt);

// Names in the sound library of what the HUD plays.
inline constexpr const char* kClickSound = "button_click";
inline constexpr const char* kTimerTickSound = "timer_tick";
inline constexpr const char* kCompleteSound = "mission_success";
inline constexpr const char* kFailedSound = "mission_failed";

}  // namespace rl::content
