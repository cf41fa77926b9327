#pragma once
// The seven rifles of the shop as the hunt has them: how each looks and handles, and the scope
// steps that make the shop's zoom figures ("2 x" ... "12 x") what the player sees.
#include <vector>

#include "platform/math.h"

namespace rl::content {

inline constexpr int kRifleCount = 7;
// The unzoomed view: every scope step is measured against it.
inline constexpr float kViewFieldOfView = 60;

enum class Action { Bolt, Semi };  // a turned bolt handle, or a straight-pull charging handle
enum class Stock { Sporter, Thumbhole, Tactical, Chassis };
enum class Muzzle { Crown, Brake, FlashHider, Suppressor };

struct RifleLook {
    float barrelLength, barrelRadius;
    Muzzle muzzle;
    Stock stock;
    float stockLength;
    float scopeLength, scopeRadius, objectiveRadius;
    float scopeForward;  // a scout scope sits ahead of the action
    int magazine;        // 0: internal (floorplate), 1: box, 2: curved
    bool bipod, rail;
    Color metal, furniture, accent;
};

struct RifleStats {
    const char* model;    // the object name in the look rig ("Gun1" ...)
    float magnification;  // the shop's zoom figure
    float kick;           // recoil of the view in degrees (the rifle's KickPower)
    float recoil;         // how hard the model jumps in its shot clip (1 = a standard rifle)
    Action action;
    RifleLook look;
};

// Rifle 1 to 7 (clamped).
const RifleStats& Rifle(int number);
// Field of view through a scope of `magnification` against the unzoomed view.
float ScopeFieldOfView(float magnification);
// Five scope steps, widest first. A level starts at step 2 and each press of the zoom button moves
// one step on, so the first look shows step 3, halfway to the rifle's power, and every later one
// step 4, the shop's figure.
std::vector<float> ZoomFOVLists(int number);

}  // namespace rl::content
