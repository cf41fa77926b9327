#pragma once
// The stake a new player starts with. It is written as soon as the store opens, so the main menu, the
// shop and the level screens show it from the first start, not only after the first hunt.
namespace rl {

inline constexpr int kStartingCash = 600;

// Stores the stake under "Earnings" if the store holds no balance yet; a player who spent everything
// keeps 0.
void WriteStartingCash();

}  // namespace rl
