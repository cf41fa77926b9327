#include "menus/hunting_journal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "menus/menu_services.h"
#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/animal_words.h"
#include "state/fitted_text.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

std::string HuntingJournal::Percent(double ratio) {
    return Text(Txt::kPercent, {{"value", Number(std::lround(ratio * 100))}});
}

std::string HuntingJournal::Metres(double distance) {
    if (!(distance >= 0 && distance <= 10000)) return "-";
    return Text(Txt::kMetres, {{"metres", Number(std::lround(distance))}});
}

void HuntingJournal::Start() {
    figures = ReadJournalFigures(Prefs::Current());
}

void HuntingJournal::Update() {
    if (menus::BackKeyPressed()) Back();
}

void HuntingJournal::Back() {
    if (menus::SoundEffectsOn()) menus::PlayClick(btnClick);
    World().LoadScene(scenes::Newmenu);
}

std::array<std::string, 3> HuntingJournal::ColumnLines(std::string_view animal) const {
    const auto it = std::find_if(figures.animals.begin(), figures.animals.end(),
                                 [&](const AnimalFigures& a) { return a.animal == animal; });
    if (it == figures.animals.end() || it->kills == 0)
        return {Text(Txt::kTaken, {{"count", Number(0)}}), Text(Txt::kLongest, {{"distance", "-"}}),
                Text(Txt::kHeadShots, {{"ratio", "-"}})};
    return {Text(Txt::kTaken, {{"count", Number(it->kills)}}),
            Text(Txt::kLongest, {{"distance", Metres(it->longest)}}),
            Text(Txt::kHeadShots, {{"ratio", Percent(it->headRatio())}})};
}

std::string HuntingJournal::SummaryLine() const {
    if (figures.kills == 0) return std::string(Text(Txt::kNoKillsYet));
    std::string line = Count(Txt::kJournalTaken, figures.kills);
    if (!figures.longestAnimal.empty())
        line += ".  " + Text(Txt::kJournalLongest, {{"distance", Metres(figures.longest)},
                                                    {"animal", AnimalName(figures.longestAnimal)}});
    if (!figures.bestHeadAnimal.empty())
        line += ".  " + Text(Txt::kJournalBestRatio, {{"ratio", Percent(figures.bestHeadRatio)},
                                                      {"animal", AnimalName(figures.bestHeadAnimal)}});
    return line;
}

void HuntingJournal::OnGUI() {
    VirtualCanvas canvas;
    Gui::Label({0, 24, kCanvasWidth, 70}, Text(Txt::kHuntingJournal), titlestyle);
    // One size for every column's figures, small enough that the longest stays inside its frame: a
    // column of short figures is small beside one long one, so this may go below the usual limit.
    std::vector<std::string> all;
    for (const auto& column : kColumns)
        for (const std::string& line : ColumnLines(column)) all.push_back(line);
    const GuiStyle figures = FittedStyle(figurestyle, all, kFigureWidth, 0.4f);
    // The names are one row, so they share one size too: the size their longest word fits at. A name
    // of two words ("Yaban domuzu") takes two lines rather than making the whole row small.
    std::vector<std::string> words;
    for (const auto& column : kColumns) {
        const std::string name(AnimalName(column));
        for (size_t at = 0; at < name.size();) {
            const size_t end = std::min(name.find(' ', at), name.size());
            if (end > at) words.push_back(name.substr(at, end - at));
            at = end + 1;
        }
    }
    // (Two units to spare, so a word set exactly to the column's width does not break on rounding.)
    const GuiStyle name = FittedStyle(namestyle, words, kColumnWidth - 12 - 2, 0.4f);
    for (size_t i = 0; i < kColumns.size(); ++i) {
        const float x = kColumnsLeft + kColumnWidth * static_cast<float>(i);
        // The model stands in the open upper part of the column; the figures sit under it.
        Gui::DrawTexture({x + 6, 416, kColumnWidth - 12, 116}, columnbg.get());
        Gui::Label({x + 6, 104, kColumnWidth - 12, 68}, AnimalName(kColumns[i]), name);
        const std::array<std::string, 3> lines = ColumnLines(kColumns[i]);
        for (size_t l = 0; l < lines.size(); ++l)
            Gui::Label({x + 6, 430 + 32 * static_cast<float>(l), kColumnWidth - 12, 30}, lines[l], figures);
    }
    Gui::Label({40, 565, kCanvasWidth - 80, 80}, SummaryLine(), summarystyle);
    if (Gui::Button(kBack, "", backstyle)) Back();
}

}  // namespace rl
