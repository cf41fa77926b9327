/*
 * Assigns the process-wide mission fields their starting values one by one, so a field added to
 * the header's blocks needs its own line here to be reset.
 */
#include "state/mission_state.h"

#include "state/shot_log.h"

namespace rl {

void ResetMissionState() {
    GUI_ControllerState::time_Limit = 0;
    GUI_ControllerState::hint.clear();
    GUI_ControllerState::careerlevel = 0;
    // The one flag that starts true: the hunt stands still until something clears it.
    GUI_ControllerState::gameover = true;
    GUI_ControllerState::timerstop = false;
    GUI_ControllerState::pause = false;
    GUI_ControllerState::resume = false;
    GUI_ControllerState::missionsuccess = false;
    GUI_ControllerState::missionfailed = false;
    GUI_ControllerState::adstatus = false;
    GUI_ControllerState::failreason.clear();
    DragonCounterState::totalanimals = 0;
    DragonCounterState::killedanimals = 0;
    DragonCounterState::headshoots = 0;
    DragonCounterState::bodyshoots = 0;
    CoinsState::earning = 0;
    GUI_ScoreState::score = 0;
    PlayerHealthState::playerhealth = 100.f;
    PlayerHealthState::biter.clear();
    // Negative means no bite yet; 0 would read as a bite at game second 0.
    PlayerHealthState::bittenAt = -1;
    FPSInputControllerState::firestatus = false;
    FPSInputControllerState::firecount = 0;
    Hit_BodyState::name.clear();
    AdSchedulerState::rewardcash = 0;
    ShotLogState::Clear();
}

}  // namespace rl
