#pragma once
// The shared mission state: the class-level fields of GUI_Controller, DragonCounter, Coins,
// GUI_Score, PlayerHealth, FPSInputController, Hit_Body and AdScheduler. They live for the whole process and
// no scene load clears them. Each of those classes derives from its block below, so the fields read the same
// under the class's own name (GUI_Controller::gameover); scripts that sit below the class (the controls below
// the HUD) reach them through the block (GUI_ControllerState::gameover).
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace rl {

struct GUI_ControllerState {
    // ---- mission settings: written by a level screen just before it loads a map scene ----
    static inline int time_Limit = 0;  // whole seconds
    static inline std::string hint;    // mission text of the start panel
    // The career level (1 to 25) being played; 0 for a family level or a map loaded directly.
    static inline int careerlevel = 0;

    // ---- mission run: reset when the HUD of a map scene is created ----
    static inline bool gameover = true;    // the hunt is not running: everything holds still
    static inline bool timerstop = false;  // the kill target was reached: the countdown freezes
    static inline bool pause = false;
    static inline bool resume = false;  // the pause button may show
    static inline bool missionsuccess = false;
    static inline bool missionfailed = false;
    static inline bool adstatus = false;   // the result screen's payout is still due
    static inline std::string failreason;  // why the hunt was lost, shown under the failure's title

    // The first outcome of a hunt stands for the rest of the scene load: once one is declared the
    // other is refused, so the screens never alternate and there is one payout.
    static bool outcomeDeclared() { return missionsuccess || missionfailed; }
};

struct DragonCounterState {
    static inline int totalanimals = 0;   // kill target, written by the level screen
    static inline int killedanimals = 0;  // kills without a head or body bonus
    static inline int headshoots = 0;     // head-shot kills
    static inline int bodyshoots = 0;     // body-shot kills

    // Every kill counts toward the target, whichever way the animal died.
    static int allKills() { return math::Saturate(0LL + killedanimals + headshoots + bodyshoots); }
};

struct CoinsState {
    static inline int earning = 0;  // the stored cash, at most one frame old
};

struct GUI_ScoreState {
    static inline int score = 0;
};

struct PlayerHealthState {
    static inline float playerhealth = 100.f;  // 0 to 100
    // The controller class of the last animal that bit, for the failure screen's line.
    static inline std::string biter;
    // Where the last bite came from (world position of the biter) and when (game seconds; below 0
    // before any bite in this hunt), for the HUD's warning.
    static inline Vec3 biteFrom{0};
    static inline double bittenAt = -1;
};

struct FPSInputControllerState {
    // The fire button was touched while the hunt ran in this map scene (whether or not it fired).
    static inline bool firestatus = false;
    // Bullet hits on objects without a hit receiver; more than 1 shows the HUD's upgrade hint.
    static inline int firecount = 0;
    // Moving-touch samples since the game started; never cleared.
    static inline float movingTime = 0;
};

struct Hit_BodyState {
    // Name of the object whose body zone was hit last, over every body zone of the scene.
    static inline std::string name;
};

struct AdSchedulerState {
    // The scene object that carries the ad scheduler, by which the HUD, the menu and the relays find it.
    static constexpr std::string_view kObjectName = "AD_Prefeb";
    // Cash that the rewarded video now showing pays once it has been watched to the end (the main
    // menu's free-cash button sets it); 0 when it pays nothing.
    static inline int rewardcash = 0;
};

// Puts every field back to its value at process start (tests begin each case from there).
void ResetMissionState();

}  // namespace rl
