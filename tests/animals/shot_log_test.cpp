// Every kill of a hunt becomes a shot of the hunt's list, with the killed animal, the rifle, the
// distance the bullet flew and its flight time at the rifle's launch speed; head kills are head shots.
#include "state/shot_log.h"
#include "content/rifles/projectiles.h"
#include "map_hunt_fixture.h"
#include "shooting/as_bullet.h"
#include "state/rifle_table.h"

namespace rl::test {
namespace {

class ShotLog : public MapHunt, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(ShotLog, EveryKillOfAWonHuntIsListedWithItsShot) {
    const LevelRecord& l = *FamilyLevelOf(GetParam());
    Choose(l);
    ASSERT_TRUE(Play(static_cast<float>(l.time) + 10));
    ASSERT_TRUE(GUI_Controller::missionsuccess);
    const auto& kills = ShotLogState::kills;
    ASSERT_EQ(static_cast<int>(kills.size()), DragonCounter::allKills());
    const float speed = AS_Bullet::LaunchSpeed(Rifle(l.rifle).forceShoot, content::kBulletMass);
    int heads = 0;
    for (const ShotRecord& k : kills) {
        SCOPED_TRACE(k.animal);
        EXPECT_EQ(k.rifle, l.rifle);
        EXPECT_GT(k.distance, 1);
        EXPECT_NEAR(k.flightTime, k.distance / speed, 1.5f / 60) << "straight flight at the launch speed";
        heads += k.head;
    }
    EXPECT_GE(heads, DragonCounter::headshoots) << "a head kill was struck in the head";
}

INSTANTIATE_TEST_SUITE_P(Maps, ShotLog,
                         ::testing::Values(keys::Staglevel1, keys::Wolflevel1, keys::Boarlevel1,
                                           keys::Ducklevel1),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rl::test
