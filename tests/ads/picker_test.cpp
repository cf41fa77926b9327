// The plain level picker of "Menu": the levels open by career progress, two pages and an empty third,
// each open level starting its map scene's first level, home, and the back key that quits.
#include "menus/level_picker.h"
#include "menus/menu_fixture.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

class Picker : public MenuTest {
protected:
    levelselect& picker() { return Only<levelselect>(); }
    // How many times a picture was drawn in the last frame (six indices a quad).
    static int Drawn(const TexturePtr& picture) {
        int quads = 0;
        for (const GuiDrawCmd& c : Gui::FrameDrawList().commands)
            if (c.texture == picture.get()) quads += static_cast<int>(c.indexCount / 6);
        return quads;
    }
    // Which of the page's four places show an open level's picture (by level number) or the padlock (0).
    std::vector<int> Page() {
        std::vector<int> shown;
        for (int n = 1; n <= 8; ++n)
            for (int k = Drawn(picker().level[static_cast<size_t>(n - 1)]); k > 0; --k) shown.push_back(n);
        for (int k = Drawn(picker().locked); k > 0; --k) shown.push_back(0);
        return shown;
    }
};

TEST_F(Picker, CareerProgressOpensTheLevelsPageByPage) {
    struct Case {
        int lastLevel;
        std::vector<int> page1, page2;  // open levels by number, padlocks as 0
    };
    const Case cases[] = {
        {0, {1, 0, 0, 0}, {0, 0, 0, 0}},  // never won: level 1 only
        {1, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {6, {1, 2, 3, 4}, {5, 6, 0, 0}},
        {9, {1, 2, 3, 4}, {5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        PlayerPrefs::SetInt(keys::LastLevel, c.lastLevel);
        Load(scenes::Menu);
        Frame();
        EXPECT_EQ(picker().no, 1);
        EXPECT_EQ(Page(), c.page1);
        Tap(levelselect::kNextRect);
        EXPECT_EQ(Page(), c.page2);
        Tap(levelselect::kNextRect);
        EXPECT_EQ(picker().no, 3);
        EXPECT_TRUE(Page().empty()) << "page 3 shows no levels";
        Tap(levelselect::kNextRect);
        EXPECT_EQ(picker().no, 4) << "no last page";
        const int loads = rt->scenesLoaded();
        Tap(levelselect::kHomeRect);
        EXPECT_EQ(rt->scenesLoaded(), loads + 1);
        EXPECT_EQ(scene(), scenes::Menu);
        EXPECT_EQ(picker().no, 1) << "home starts over";
    }
}

TEST_F(Picker, AnOpenLevelStartsItsMapAndALockedOneDoesNothing) {
    PlayerPrefs::SetInt(keys::LastLevel, 8);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Load(scenes::Menu);
        if (n > 4) Tap(levelselect::kNextRect);
        Tap(levelselect::LevelRect((n - 1) % 4, true));
        const std::string_view map = scenes::kMapScenes[static_cast<size_t>(n - 1)];
        EXPECT_EQ(rt->activeSceneIndex(), n) << "the scene at place " << n << " of the list";
        EXPECT_EQ(scene(), map);
        // Every map plays a real mission: its first family level, or on the career's own maps
        // (levels 7 and 8) its first career level, played as a plain hunt.
        const LevelRecord* first = FirstLevelOn(map);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->task, n <= 6 ? Task::Family : Task::Career);
        EXPECT_EQ(PlayerPrefs::GetInt(first->flag), 1);
        EXPECT_GT(DragonCounter::totalanimals, 0);
        EXPECT_EQ(DragonCounter::totalanimals, first->kills);
        EXPECT_EQ(GUI_Controller::time_Limit, first->time);
        EXPECT_EQ(GUI_Controller::hint, TaskText(first->hint, first->kills));
        EXPECT_EQ(GUI_Controller::careerlevel, 0) << "no career reward or pin from the picker";
    }
    PlayerPrefs::SetInt(keys::LastLevel, 0);
    Load(scenes::Menu);
    Tap(levelselect::LevelRect(1, false));
    EXPECT_EQ(scene(), scenes::Menu);
}

TEST_F(Picker, TheBackKeyQuits) {
    Load(scenes::Menu);
    input().KeyDown("back");
    Frame();
    EXPECT_TRUE(Device::quitRequested());
}

}  // namespace
}  // namespace rl::test
