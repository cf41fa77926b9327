#pragma once
// Deaths counted by the damage model (Status). It draws nothing.
#include "platform/core/object.h"
#include "state/mission_state.h"

namespace rl {

class GUI_Score : public Component, public GUI_ScoreState {
public:
    // score comes from GUI_ScoreState.
    void Awake() override { score = 0; }
};

}  // namespace rl
