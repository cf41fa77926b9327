#include "state/mission_state.h"

namespace rl {

void ResetMissionState() {
    GUI_Controller::time_Limit = 0;
    GUI_Controller::hint.clear();
    GUI_Controller::gameover = true;
    GUI_Controller::timerstop = false;
    GUI_Controller::pause = false;
    GUI_Controller::resume = false;
    GUI_Controller::missionsuccess = false;
    GUI_Controller::missionfailed = false;
    GUI_Controller::adstatus = false;
    GUI_Controller::failreason.clear();
    DragonCounter::totalanimals = 0;
    DragonCounter::killedanimals = 0;
    DragonCounter::headshoots = 0;
    DragonCounter::bodyshoots = 0;
    Coins::earning = 0;
    GUI_Score::score = 0;
    PlayerHealth::playerhealth = 100.f;
    PlayerHealth::biter.clear();
    FPSInputController::firestatus = false;
    FPSInputController::firecount = 0;
    Hit_Body::name.clear();
}

}  // namespace rl
