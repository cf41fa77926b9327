// The phone's back key on every selection screen does what the screen's own back button does, once
// however often it is pressed; the level screens' chooser leads out even when it shows no screen.
#include <string_view>

#include "menu_fixture.h"
#include "menus/gun_select.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

class BackKey : public MenuTest {
protected:
    void Back() {
        input().KeyDown("back");
        Frame();
        input().KeyUp("back");
        Frame();
    }
};

TEST_F(BackKey, EachScreenGoesBackAsItsBackButtonDoes) {
    const struct {
        std::string_view from;
        int selectedAnimal;
        int fx;
        float wait;  // the back button's own wait before the load
        std::string_view to;
    } cases[] = {
        {scenes::AnimalSelection, 0, 1, 0, scenes::Newmenu},
        {scenes::LevelSelection, 2, 1, 1, scenes::AnimalSelection},
        {scenes::LevelSelection, 5, 2, 0, scenes::AnimalSelection},
        {scenes::LevelSelection, 9, 1, 0, scenes::AnimalSelection},  // no level screen shown
        {scenes::GunSelection, 0, 1, 0.4f, scenes::Newmenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " with SelectedAnimal " + std::to_string(c.selectedAnimal));
        PlayerPrefs::SetInt(keys::SelectedAnimal, c.selectedAnimal);
        PlayerPrefs::SetInt(keys::FX, c.fx);
        Load(c.from);
        const int loads = rt->scenesLoaded();
        Back();
        if (c.wait > 0) {
            EXPECT_EQ(scene(), c.from) << "the click plays first";
            Back();  // a second press while the first is on its way adds nothing
            Seconds(c.wait);
        }
        EXPECT_EQ(scene(), c.to);
        EXPECT_EQ(rt->scenesLoaded(), loads + 1);
    }
}

TEST_F(BackKey, InTheShopItClosesTheNoCashNoticeFirst) {
    Load(scenes::GunSelection);
    Only<Gun_Select>().nocashbox = true;
    Back();
    EXPECT_FALSE(Only<Gun_Select>().nocashbox);
    Seconds(1);
    EXPECT_EQ(scene(), scenes::GunSelection);
    Back();
    Seconds(0.5f);
    EXPECT_EQ(scene(), scenes::Newmenu);
}

}  // namespace
}  // namespace rl::test
