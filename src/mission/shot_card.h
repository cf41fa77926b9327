#pragma once
// The shot card: for a few seconds after each kill a small card shows how far the shot flew, how long
// the bullet took, where it struck and with which rifle; the result screens list the hunt's kills.
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/object.h"
#include "state/shot_log.h"

namespace rl {

class ShotCard : public Component {
public:
    static constexpr float kShowSeconds = 3;  // real seconds, so slow motion does not stretch it

    // ---- assigned in the scene ----
    std::vector<std::string> rifleNames;  // entry k-1 names shop rifle k
    GuiStyle bigstyle, linestyle, replaystyle, savestyle;
    TexturePtr cardbg;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    bool Showing() const;
    // The card's lines for a kill: distance, flight time, zone, rifle.
    std::vector<std::string> CardLines(const ShotRecord& kill) const;
    // One line of the result screen's list; its heading names the rifle, the same for a whole hunt.
    static std::string ListLine(const ShotRecord& kill);
    std::string RifleName(int rifle) const;
    static std::string DistanceText(float distance);
    static std::string FlightText(float seconds);
    // Where the card's Replay and Save buttons sit on the HUD canvas, under the card.
    static Rect ReplayButtonRect() { return {10, 418, 146, 52}; }
    static Rect SaveButtonRect() { return {164, 418, 146, 52}; }

    // The result screen's list of `rows` kills on the HUD canvas: in the left column, under the clock
    // and clear of the result panel.
    static Rect ListRect(size_t rows);

private:
    void DrawCard(const ShotRecord& kill);
    void DrawList();
    size_t seen_ = 0;
    float shownUntil_ = -1;
};

}  // namespace rl
