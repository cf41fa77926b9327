// The journal screen: opened from the main menu, it shows each animal's kills, longest shot and
// head-shot share from the store's journal, the records of the whole journal, and the animals'
// models; back (button or key) returns to the main menu.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/hunting_journal.h"
#include "menus/image_buttons.h"
#include "platform/render/render.h"
#include "platform/text/text.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl::test {
namespace {

// Fills the store's journal with known kills, loads the screen and compares the drawn texts with
// figures worked out by hand. Two further tests repeat the drawing at three screen shapes: one
// measures the width of the figures, the other projects the models through the main camera to see
// that each stands over its column. The last ones cover an empty journal and the way in from the
// main menu and out again.
class JournalScreen : public MenuTest {
protected:
    bool Drawn(std::string_view text) {
        const auto& texts = Gui::FrameDrawList().texts;
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
    }
};

TEST_F(JournalScreen, ShowsTheFiguresOfTheJournal) {
    struct Entry {
        const char* animal;
        double distance;
        bool head;
    };
    for (const Entry e : {Entry{"Stag", 182.4, true}, Entry{"Stag", 96, false}, Entry{"Wolf", 240.6, false},
                          Entry{"Wolf", 61, true}, Entry{"Wolf", 130, true}, Entry{"Bear", 20, false}})
        Prefs::Current().AddJournalEntry({.animal = e.animal,
                                          .level = "Level6",
                                          .rifle = 2,
                                          .distance = e.distance,
                                          .head = e.head,
                                          .date = 1766550000});
    Load(scenes::Journal);
    Frame();
    for (const char* text :
         {"Taken: 2", "Longest: 182 m", "Head shots: 50%", "Taken: 3", "Longest: 241 m", "Head shots: 67%",
          "Taken: 0", "Longest: -", "Taken: 1", "Longest: 20 m", "Head shots: 0%", "Bear", "Lion"})
        EXPECT_TRUE(Drawn(text)) << text;
    EXPECT_TRUE(Drawn("6 taken.  Longest shot: 241 m (Wolf).  Best head-shot ratio: 67% (Wolf)"));
    for (const std::string_view animal : HuntingJournal::kColumns) {
        std::string model(animal);
        model[0] = static_cast<char>(std::tolower(model[0]));
        EXPECT_NE(rt->Find(model + "_model"), nullptr) << model;
    }
}

// Every animal of the game has its column: the bear and the lion of the career maps too, each column
// reading its own animal's kills.
TEST_F(JournalScreen, EveryAnimalOfTheGameHasAColumn) {
    EXPECT_EQ(HuntingJournal::kColumns.size(), 8u);
    for (size_t i = 0; i < HuntingJournal::kColumns.size(); ++i)
        for (size_t k = 0; k <= i; ++k)
            Prefs::Current().AddJournalEntry({.animal = std::string(HuntingJournal::kColumns[i]),
                                              .level = "Level6",
                                              .distance = 10.0 * static_cast<double>(i + 1),
                                              .date = 1766550000});
    Load(scenes::Journal);
    Frame();
    for (size_t i = 0; i < HuntingJournal::kColumns.size(); ++i) {
        SCOPED_TRACE(HuntingJournal::kColumns[i]);
        const auto lines = rt->FindObjectOfType<HuntingJournal>()->ColumnLines(HuntingJournal::kColumns[i]);
        EXPECT_EQ(lines[0], "Taken: " + std::to_string(i + 1));
        EXPECT_EQ(lines[1], "Longest: " + std::to_string(10 * (i + 1)) + " m");
        EXPECT_TRUE(Drawn(HuntingJournal::kColumns[i]));
    }
    EXPECT_TRUE(Drawn("36 taken.  Longest shot: 80 m (Duck)"));
}

// Distances that are no believable record (a damaged row's 1e308, an infinity, a negative) are not
// shown as records, and do not shrink every column's figures; names of no animal of the game count
// nowhere.
TEST_F(JournalScreen, AbsurdDistancesAndNamesAreNoRecords) {
    for (const double d : {1e308, std::numeric_limits<double>::infinity(), -4.0, 1e300})
        Prefs::Current().AddJournalEntry(
            {.animal = "Wolf", .level = "Level2", .distance = d, .date = 1766550000});
    Prefs::Current().AddJournalEntry(
        {.animal = "Stag", .level = "Level1", .distance = 95.4, .date = 1766550000});
    Prefs::Current().AddJournalEntry(
        {.animal = std::string(1000, 'Z'), .level = "Level1", .distance = 9000, .date = 1766550000});
    Load(scenes::Journal);
    Frame();
    const HuntingJournal& screen = *rt->FindObjectOfType<HuntingJournal>();
    EXPECT_EQ(screen.ColumnLines("Wolf")[0], "Taken: 4");
    EXPECT_EQ(screen.ColumnLines("Wolf")[1], "Longest: -");
    EXPECT_EQ(screen.ColumnLines("Stag")[1], "Longest: 95 m");
    EXPECT_EQ(screen.SummaryLine(), "5 taken.  Longest shot: 95 m (Stag)");
    for (const auto& t : Gui::FrameDrawList().texts)
        EXPECT_EQ(t.text.find("-92"), std::string::npos) << t.text;
    for (const double d : {1e308, -1.0, std::nan(""), 10000.4})
        EXPECT_EQ(HuntingJournal::Metres(d), "-") << d;
    EXPECT_EQ(HuntingJournal::Metres(9999.6), "10,000 m");
}

// Long figures stay inside their column's frame on every shape of screen.
TEST_F(JournalScreen, LongFiguresStayInsideTheirColumns) {
    for (const bool head : {true, true, true, false})
        Prefs::Current().AddJournalEntry({.animal = "Boar",
                                          .level = "Level3",
                                          .rifle = 7,
                                          .distance = 1234.4,
                                          .head = head,
                                          .date = 1766550000});
    Prefs::Current().AddJournalEntry(
        {.animal = "Stag", .level = "Level6", .rifle = 7, .distance = 988, .head = true, .date = 1766550000});
    Load(scenes::Journal);
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        input().SetScreenSize(w, h);
        Frame();
        const float s = std::min(w / kCanvasWidth, h / kCanvasHeight);
        int figures = 0;
        for (const auto& t : Gui::FrameDrawList().texts) {
            if (!t.text.starts_with("Taken") && !t.text.starts_with("Longest") && !t.text.starts_with("Head"))
                continue;
            ++figures;
            EXPECT_LE(t.screenRect.width, HuntingJournal::kFigureWidth * s + 0.5f) << t.text;
        }
        EXPECT_EQ(figures, static_cast<int>(3 * HuntingJournal::kColumns.size()));
        EXPECT_TRUE(Drawn("Head shots: 100%"));
        EXPECT_TRUE(Drawn("Longest: 1,234 m"));
    }
}

// The animals' names are one row at one size in every language, however long the longest of them: a
// name of two words takes two lines at that size instead.
TEST_F(JournalScreen, TheNamesRowIsSetAtOneSizeInEveryLanguage) {
    Load(scenes::Journal);
    for (const Catalogue* c : Catalogues()) {
        SCOPED_TRACE(std::string(c->code));
        SetLanguage(c->language);
        Frame();
        // The names' row is centred 138 canvas units down, a little under the title.
        const float middle = 138.f * kScreenH / kCanvasHeight;
        std::vector<float> lineHeights;
        for (const auto& t : Gui::FrameDrawList().texts)
            if (std::abs(t.screenRect.y + t.screenRect.height / 2 - middle) < 12) {
                const bool twoWords = t.text.find(' ') != std::string::npos;
                lineHeights.push_back(t.screenRect.height / (twoWords ? 2.f : 1.f));
                EXPECT_LE(t.screenRect.height, 68.f * kScreenH / kCanvasHeight) << t.text;
            }
        ASSERT_EQ(lineHeights.size(), HuntingJournal::kColumns.size());
        const auto [low, high] = std::minmax_element(lineHeights.begin(), lineHeights.end());
        EXPECT_NEAR(*low, *high, 0.5f);
    }
    SetLanguage(Language::English);
}

// Each turning model stands over its own column of figures on every shape of screen, none cut by the
// screen's edge: the columns stretch with the screen's width, so the models follow it.
TEST_F(JournalScreen, EachModelStandsOverItsColumnAtEveryScreenShape) {
    const char* models[] = {"stag_model", "rabbit_model", "wolf_model",  "boar_model",
                            "bear_model", "lion_model",   "eagle_model", "duck_model"};
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        input().SetScreenSize(w, h);
        Load(scenes::Journal);
        Frame();
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        for (size_t i = 0; i < std::size(models); ++i) {
            const GameObject* model = rt->Find(models[i]);
            ASSERT_NE(model, nullptr) << models[i];
            const float x = camera->WorldToViewportPoint(model->transform().position()).x * kCanvasWidth;
            const float left =
                HuntingJournal::kColumnsLeft + HuntingJournal::kColumnWidth * static_cast<float>(i);
            EXPECT_NEAR(x, left + HuntingJournal::kColumnWidth / 2, HuntingJournal::kColumnWidth / 8)
                << models[i];
        }
    }
}

TEST_F(JournalScreen, AnEmptyJournalSaysSo) {
    Load(scenes::Journal);
    Frame();
    EXPECT_TRUE(Drawn("No kills yet: every animal you take is written here."));
}

TEST_F(JournalScreen, OpensFromTheMainMenuAndGoesBackByButtonOrKey) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        Load(scenes::Newmenu);
        Seconds(1);
        Tap(Only<JournalButton>().rect);
        Frame(3);
        // Stops here if the journal did not open; otherwise the final check would pass without
        // ever having left the menu.
        ASSERT_EQ(scene(), scenes::Journal);
        if (key) {
            // The key is held for one whole frame so that the screen sees it go down, then
            // released so it is not still down on the next pass.
            input().KeyDown("back");
            Frame();
            input().KeyUp("back");
        } else {
            Tap(HuntingJournal::kBack);
        }
        Frame(3);
        EXPECT_EQ(scene(), scenes::Newmenu);
    }
}

}  // namespace
}  // namespace rl::test
