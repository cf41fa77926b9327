#pragma once
// The hunting journal screen, opened from the main menu: for each animal its model, how many were
// taken, the longest shot and the share of head shots, and over the whole journal the longest shot
// and the best head-shot ratio. Back (the button or the back key) returns to the main menu.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "state/journal_figures.h"
#include "state/virtual_canvas.h"

namespace rl {

class AudioSource;

class HuntingJournal : public Component {
public:
    // Every animal of the game has a column, left to right.
    static constexpr const auto& kColumns = kJournalAnimals;
    static constexpr float kColumnsLeft = 32;
    static constexpr float kColumnWidth =
        (kCanvasWidth - 2 * kColumnsLeft) / static_cast<float>(kColumns.size());
    // The room for a column's figures: its panel less the panel's frame on both sides.
    static constexpr float kFigureWidth = kColumnWidth - 12 - 28;
    static constexpr Rect kBack{40, 672, 196, 62};

    // Scene-assigned.
    TexturePtr columnbg;
    GuiStyle titlestyle, namestyle, figurestyle, summarystyle, backstyle;
    Ref<AudioSource> btnClick;

    JournalFigures figures;  // read when the screen opens

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The lines under an animal's column.
    std::array<std::string, 3> ColumnLines(std::string_view animal) const;
    // The line of the whole journal's records.
    std::string SummaryLine() const;
    static std::string Percent(double ratio);
    // "-" for a distance that is no record (below 0, past 10 km, not a number).
    static std::string Metres(double distance);

private:
    void Back();
};

}  // namespace rl
