#pragma once
// The shot card: for a few seconds after each kill a small card shows how far the shot flew, how long
// the bullet took, where it struck and with which rifle; the result screens list the hunt's kills.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "state/hud_places.h"
#include "state/shot_log.h"

namespace rl {

class ShotCard : public Component {
public:
    static constexpr float kShowSeconds = 3;  // real seconds, so slow motion does not stretch it
    // A kill whose recording is still being made when its card would go (a bird's long fall) keeps
    // the card until the recording is complete, at most kWaitSeconds after the kill, and then offers
    // its REPLAY for kOfferSeconds more. A kill recorded within kShowSeconds keeps the usual card.
    static constexpr float kWaitSeconds = 10, kOfferSeconds = 3;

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
    static Rect ReplayButtonRect() { return HudPlaces::kShotReplay; }
    static Rect SaveButtonRect() { return HudPlaces::kShotSave; }

    // The result screen's list of `rows` kills on the HUD canvas: in the left column, under the clock
    // and clear of the result panel.
    static Rect ListRect(size_t rows);

private:
    void DrawCard(const ShotRecord& kill);
    void DrawList();
    size_t seen_ = 0;
    float shownAt_ = -1, shownUntil_ = -1;
    float recordedAt_ = -1;  // when the latest kill's recording was first seen complete
};

}  // namespace rl
