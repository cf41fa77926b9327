// Entering the first hunt of a session must not stall on painting the HUD: the menus paint its
// pictures a step a frame, so by the time a player has walked to a level they are all there.
#include <gtest/gtest.h>

#include "content/hud/hud_art.h"
#include "menu_fixture.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

using HudArtWarm = MenuTest;

TEST_F(HudArtWarm, TheMenusPaintTheHuntsPicturesBeforeAHuntIsEntered) {
    Load(scenes::Newmenu);
    Seconds(1.5f);
    EXPECT_FALSE(content::PaintHudArtStep()) << "the main menu left HUD pictures unpainted";
    EXPECT_NE(content::GetHudArt().Startbg, nullptr);
}

}  // namespace
}  // namespace rl::test
