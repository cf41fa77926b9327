#pragma once
// The cash holder of a map scene: an in-memory copy of the stored cash for the HUD's payout, at most
// one frame old.
#include "platform/core/object.h"
#include "state/mission_state.h"
#include "state/starting_cash.h"

namespace rl {

class Coins : public Component, public CoinsState {
public:
    // earning comes from CoinsState.
    static constexpr int kStartingCash = rl::kStartingCash;  // the stake of a fresh install

    void Start() override;
    void Update() override;
};

}  // namespace rl
