/*
 * Watches the shared kill log and shows it in one of two ways: a timed card for the latest kill
 * during the hunt, or a list once the mission is won or lost. Update compares the log's size with
 * the count it last saw, restarts the card's clock when they differ, and works out when the card
 * goes. OnGUI draws from that result and leaves the timing alone.
 */
#include "mission/shot_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/text/text.h"
#include "shooting/shot_replay.h"
#include "state/animal_words.h"
#include "state/fitted_text.h"
#include "state/mission_state.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
constexpr float kListLine = 24;
constexpr size_t kListedKills = 8;  // the latest ones, so the list stays inside the screen
}  // namespace

void ShotCard::Awake() {
    ShotLogState::Clear();  // a new hunt
    seen_ = 0;
}

void ShotCard::Update() {
    const auto& kills = ShotLogState::kills;
    if (kills.size() < seen_) seen_ = 0;  // cleared by someone else
    const float now = Time::realtimeSinceStartup();
    // Two kills between updates give one card, for the later of them.
    if (kills.size() != seen_) {
        seen_ = kills.size();
        shownAt_ = now;
        // The new kill's recording has not been seen complete yet; keeping the old time would
        // offer the previous kill's replay time.
        recordedAt_ = -1;
    }
    if (seen_ == 0) return;
    const ShotReplay* replay = World().FindObjectOfType<ShotReplay>();
    // Noted once per kill, so the end time worked out from it does not slide on with each update.
    if (recordedAt_ < 0 && replay && replay->Recorded(seen_ - 1)) recordedAt_ = now;
    // Worked out afresh on each update. For a kill at 100 s the card ends at 103; while its
    // recording still runs the end is 110; if that completes at 106 the end becomes 109. A
    // recording complete at 102 leaves it at 103.
    shownUntil_ = shownAt_ + kShowSeconds;
    if (recordedAt_ >= shownUntil_)
        shownUntil_ = recordedAt_ + kOfferSeconds;  // complete after the card's usual time
    else if (recordedAt_ < 0 && replay && replay->Recording())
        shownUntil_ = shownAt_ + kWaitSeconds;  // still falling: the card waits for its replay
}

bool ShotCard::Showing() const {
    return !ShotLogState::kills.empty() && Time::realtimeSinceStartup() < shownUntil_;
}

std::string ShotCard::DistanceText(float distance) {
    // llround has no defined result for NaN, infinity or a value too large for its type, so the
    // first two read as 0 and the rest is clamped. 87.6 shows as 88.
    const double metres = std::isfinite(distance) ? std::clamp(static_cast<double>(distance), -1e9, 1e9) : 0;
    return Text(Txt::kMetres, {{"metres", Number(std::llround(metres))}});
}

std::string ShotCard::FlightText(float seconds) {
    return Text(Txt::kSeconds, {{"seconds", Decimal(static_cast<double>(seconds), 2)}});
}

std::string ShotCard::RifleName(int rifle) const {
    // Rifles count from 1 and the vector from 0, so rifle 1 reads entry 0. A number of 0 or less,
    // or past the list, falls back to the numbered text.
    if (rifle >= 1 && static_cast<size_t>(rifle) <= rifleNames.size()) return rifleNames[rifle - 1];
    return Text(Txt::kRifleNumber, {{"number", Number(rifle)}});
}

std::vector<std::string> ShotCard::CardLines(const ShotRecord& kill) const {
    return {DistanceText(kill.distance), Text(Txt::kFlight, {{"time", FlightText(kill.flightTime)}}),
            std::string(Text(kill.head ? Txt::kHeadShot : Txt::kBodyShot)), RifleName(kill.rifle)};
}

std::string ShotCard::ListLine(const ShotRecord& kill) {
    return AnimalName(AnimalKindOf(kill.animal)) + "   " + DistanceText(kill.distance) + "   " +
           FlightText(kill.flightTime) + "   " +
           std::string(Text(kill.head ? Txt::kHeadWord : Txt::kBodyWord));
}

void ShotCard::OnGUI() {
    if (ShotLogState::kills.empty()) return;
    VirtualCanvas canvas(kCanvasWidth, kHudCanvasHeight);
    // The result is tested first, so the list shows whatever the pause flag says.
    if (GUI_ControllerState::missionsuccess || GUI_ControllerState::missionfailed)
        DrawList();
    else if (Showing() && !GUI_ControllerState::pause)
        DrawCard(ShotLogState::kills.back());
}

void ShotCard::DrawCard(const ShotRecord& kill) {
    const Rect box = HudPlaces::kShotCard;
    Gui::DrawTexture(box, cardbg.get());
    const std::vector<std::string> lines = CardLines(kill);
    Gui::Label({box.x, box.y + 6, box.width, 44}, lines[0], bigstyle);
    for (size_t i = 1; i < lines.size(); ++i)
        Gui::Label({box.x, box.y + 28 + 24 * static_cast<float>(i), box.width, 24}, lines[i], linestyle);
    // The kill's replay, once its recording is complete (an earlier kill's is not this card's).
    if (ShotReplay* replay = World().FindObjectOfType<ShotReplay>();
        replay && replay->HasReplay() && replay->Recorded(ShotLogState::kills.size() - 1)) {
        if (Gui::Button(ReplayButtonRect(), "", replaystyle)) replay->Play();
        if (replay->CanSave() && Gui::Button(SaveButtonRect(), "", savestyle)) replay->Save();
    }
}

Rect ShotCard::ListRect(size_t rows) {
    // Eight rows give 8 * 24 + 44 = 236; the last row ends at 12 + 8 * 24 + 24 = 228, which leaves
    // 8 below it.
    return {8, 280, 250, static_cast<float>(rows) * kListLine + 44};
}

void ShotCard::DrawList() {
    const auto& kills = ShotLogState::kills;
    // With 11 kills the list starts at index 3 and shows 3 to 10. The size is checked before
    // subtracting because an unsigned difference would wrap.
    const size_t first = kills.size() > kListedKills ? kills.size() - kListedKills : 0;
    const Rect box = ListRect(kills.size() - first);
    // Needs at least one kill; OnGUI has already returned on an empty log.
    std::vector<std::string> lines{Text(Txt::kShotsWith, {{"rifle", RifleName(kills[first].rifle)}})};
    for (size_t i = first; i < kills.size(); ++i) lines.push_back(ListLine(kills[i]));
    // The list's type shrinks until its widest line fits the box.
    const GuiStyle style = FittedStyle(linestyle, lines, box.width - 16);
    Gui::DrawTexture(box, cardbg.get());
    for (size_t i = 0; i < lines.size(); ++i)
        Gui::Label({box.x + 8, box.y + (i == 0 ? 8 : 12) + kListLine * static_cast<float>(i), box.width - 16,
                    kListLine},
                   lines[i], style);
}

}  // namespace rl
