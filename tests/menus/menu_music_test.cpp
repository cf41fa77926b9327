// The menus' music plays on from one menu screen to the next and rests while a hunt is on: what the
// mixer puts out, rendered in memory, is never silent on a menu screen.
#include <cmath>
#include <numeric>

#include "menus/menu_fixture.h"
#include "menus/menu_sounds.h"
#include "state/level_start.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

class MenuMusic : public MenuTest {
protected:
    // The level of what the mixer put out since it was last asked.
    double Loudness() {
        const std::vector<float> out = rt->Get<AudioSystem>().TakeRendered();
        if (out.empty()) return 0;
        return std::sqrt(std::inner_product(out.begin(), out.end(), out.begin(), 0.0) / out.size());
    }
    bool MusicPlaying() {
        const bgmusic* music = bgmusic::Instance.get();
        return music && music->bgmusicaud && music->bgmusicaud->isPlaying();
    }
};

TEST_F(MenuMusic, PlaysOnThroughTheMenusAndRestsInAHunt) {
    if (!InstallLoopbackAudio(*rt)) GTEST_SKIP() << "no loopback mixer here";
    Load(scenes::Newmenu);  // a first run: the menu turns the music on
    Seconds(1);
    const bgmusic* first = bgmusic::Instance.get();
    ASSERT_TRUE(MusicPlaying());
    for (std::string_view screen : {scenes::AnimalSelection, scenes::LevelSelection, scenes::GunSelection,
                                    scenes::Career, scenes::Journal, scenes::Menu, scenes::Newmenu}) {
        SCOPED_TRACE(screen);
        Load(screen);
        Loudness();
        Seconds(1.5f);
        EXPECT_GT(Loudness(), 0.02) << "the music goes on";
        EXPECT_EQ(bgmusic::Instance.get(), first) << "the same music, not started again";
        EXPECT_EQ(rt->FindObjectsOfType<bgmusic>().size(), 1u);
    }
    StartFirstLevelOn(scenes::Level6);
    Load(scenes::Level6);
    Frame();
    EXPECT_FALSE(MusicPlaying()) << "a hunt has its own sounds";
    Load(scenes::LevelSelection);
    Frame();
    EXPECT_TRUE(MusicPlaying()) << "and it starts again on the way back";
    PlayerPrefs::SetInt(keys::Music, 2);
    Frame();
    EXPECT_FALSE(MusicPlaying()) << "the music switch still rules it";
}

}  // namespace
}  // namespace rl::test
