#pragma once
// The hunting journal screen, opened from the main menu: for each animal its model, how many were
// taken, the longest shot and the share of head shots, and over the whole journal the longest shot
// and the best head-shot ratio. Back (the button or the back key) returns to the main menu.
#include <array>
#include <string>
#include <string_view>

#include "platform/gui.h"
#include "platform/object.h"
#include "state/journal_figures.h"

namespace rl {

class AudioSource;

class HuntingJournal : public Component {
public:
    // The animals with a column, as the journal names them, left to right.
    static constexpr std::array<std::string_view, 6> kColumns{"Stag", "Rabbit", "Wolf",
                                                              "Boar", "Eagle",  "Duck"};
    static constexpr float kColumnWidth = 160, kColumnsLeft = 32;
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
    static std::string Metres(double distance);

private:
    void Back();
};

}  // namespace rl
