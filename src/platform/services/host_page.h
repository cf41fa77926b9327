#pragma once
// What the page hosting the browser build may ask the running game (its test hooks read the state
// dump through `window.ridgeline.state()`). On the desktop there is no page and nobody asks.
#include <functional>
#include <string>

namespace rl::HostPage {

// The runner names where the state dump comes from while it runs (empty to withdraw it).
void SetStateSource(std::function<std::string()> source);
// The state dump now, or "" when no run has named a source.
std::string State();

}  // namespace rl::HostPage
