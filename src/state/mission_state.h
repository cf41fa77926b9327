#pragma once
// The shared mission state: the class-level fields of GUI_Controller, DragonCounter, Coins,
// GUI_Score, PlayerHealth, FPSInputController and Hit_Body. They live for the whole process and no
// scene load clears them; include this one header to read or write any of them.
#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/gui_score.h"
#include "mission/hit_receivers.h"
#include "mission/player_health.h"
#include "shooting/fps_input_controller.h"

namespace rl {

// Puts every field back to its value at process start (tests begin each case from there).
void ResetMissionState();

}  // namespace rl
