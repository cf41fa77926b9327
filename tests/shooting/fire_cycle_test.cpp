// The rifle's fire cycle: cartridges, cool-down, bolt with casing, reload, semi-automatic fire,
// and the sound gate.
#include <algorithm>
#include <cstdint>

#include "platform/core/time.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

// Shoot() may be called at any time and is dropped when the rifle cannot fire, so the tests tell a
// real shot by what changes: the state, the cartridge count or timefire. Time passes only through
// frames run between the calls.
class FireCycle : public ShootingTest {
protected:
    // Fires once and lets the cycle run until the rifle is ready to fire again.
    void ShootAndCycle() {
        holder().Shoot();
        // Waits for a loaded rifle and not only for the end of the cool-down. A failed ASSERT here
        // leaves just this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(RunUntil([&] { return gun().gunState == Gun::kReady && gun().AmmoIn > 0; }, 5));
    }
    int Shells() const {
        return static_cast<int>(std::count_if(rt.objects().begin(), rt.objects().end(),
                                              [](auto& o) { return !o->destroyed() && o->name == "Shell"; }));
    }
};

TEST_F(FireCycle, EachRifleReadiesItsCartridgesAfterABolt) {
    // Entry 0 is padding so that the rifle's number can be the index: rifle 5 readies 8 cartridges
    // and rifle 7 readies 10.
    const int expected[] = {0, 1, 2, 3, 4, 8, 6, 10};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        Player(k);
        EXPECT_EQ(holder().GunIndex, k - 1);
        EXPECT_EQ(gun().AmmoIn, 1) << "a fresh rifle holds one cartridge";
        ShootAndCycle();
        EXPECT_EQ(gun().AmmoIn, expected[k]);
        // The magazine starts at 30 and loses one per bolt however many cartridges become ready:
        // rifle 7 readies 10 and still shows 29.
        EXPECT_EQ(gun().Clip, 29) << "a bolt cycle draws one from the magazine";
        // The old player must be gone before the next one is built, since each round reads the
        // current player's rifle.
        rt.Destroy(*player);
        Frame();
    }
}

TEST_F(FireCycle, CooldownThenBoltThenReady) {
    Player(1);
    Gun& g = gun();
    const float t0 = Time::time();
    holder().Shoot();
    EXPECT_EQ(g.gunState, Gun::kCooldown);
    EXPECT_EQ(g.AmmoIn, 0);
    EXPECT_FLOAT_EQ(look().stunY, g.KickPower);
    holder().Shoot();  // dropped: cooling down
    EXPECT_EQ(g.AmmoIn, 0);
    ASSERT_TRUE(RunUntil([&] { return g.gunState != Gun::kCooldown; }, 2));
    EXPECT_NEAR(Time::time() - t0, g.CooldownTime, 2 * kFrame);
    Frame();
    EXPECT_EQ(g.gunState, Gun::kBolt);
    // Taken as the bolt state begins and used as the reference for how far the clip moves the
    // part.
    const Vec3 boltRest = rt.Find("Gun1")->transform().Find("Body/Bolt")->localPosition;
    bool boltMoved = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The flag keeps its value once set, because the bolt slides home again before the
            // rifle is ready and a check at the end would find it at rest.
            boltMoved |= glm::distance(rt.Find("Gun1")->transform().Find("Body/Bolt")->localPosition,
                                       boltRest) > 0.05f;
            return g.gunState == Gun::kReady;
        },
        3));
    EXPECT_TRUE(boltMoved) << "the bolt clip draws the bolt back";
    EXPECT_TRUE(g.boltout);
    EXPECT_EQ(Shells(), 1) << "one casing per bolt cycle";
    EXPECT_EQ(g.AmmoIn, 1);
}

TEST_F(FireCycle, HoldingTheTriggerFiresOnlyAsTheCycleAllows) {
    Player(7);
    Gun& g = gun();
    ShootAndCycle();  // the first shot always cycles the bolt: ten cartridges now
    ASSERT_EQ(g.AmmoIn, 10);
    int shots = 0;
    // Starting at -10 makes the first gap larger than 10, so the first shot cannot set the
    // shortest interval.
    float last = -10, shortest = 10;
    for (int i = 0; i < static_cast<int>(3 / kFrame); ++i) {
        const int before = g.AmmoIn;
        holder().Shoot();
        // The trigger is pulled every frame, and a drop in AmmoIn marks the pulls that fired. Ten
        // cartridges outlast the four shots, so only the cool-down spaces them: about 0, 0.8, 1.6
        // and 2.4 s, with the next due after 3 s.
        if (g.AmmoIn < before) {
            ++shots;
            shortest = std::min(shortest, Time::time() - last);
            last = Time::time();
        }
        Frame();
    }
    EXPECT_EQ(shots, 4) << "one shot per cool-down of 0.8 s over 3 s";
    EXPECT_GE(shortest, g.CooldownTime - 1e-3f);
}

TEST_F(FireCycle, ReloadRefillsTheMagazine) {
    struct Case {
        bool infinity;
        int pack, clipAfter, packAfter;
    };
    // A refill takes up to 30 from the reserve: 20 gives a clip of 20 and leaves 0, 90 gives 30
    // and leaves 60. With infinite ammunition the reserve stays at 90.
    for (Case c : {Case{true, 90, 30, 90}, Case{false, 20, 20, 0}, Case{false, 90, 30, 60}}) {
        SCOPED_TRACE(c.pack);
        Player(1);
        Gun& g = gun();
        g.InfinityAmmo = c.infinity;
        g.AmmoPack = c.pack;
        // The fresh rifle still holds one cartridge, so the shot below fires, and the empty
        // magazine then leads to the reload.
        g.Clip = 0;
        g.Zooming = true;
        holder().Shoot();
        ASSERT_TRUE(RunUntil([&] { return g.gunState == Gun::kReloading; }, 3));
        EXPECT_FALSE(g.Zooming) << "entering the reload drops the scope view";
        ASSERT_TRUE(RunUntil([&] { return g.gunState == Gun::kReady; }, 4));
        EXPECT_EQ(g.Clip, c.clipAfter);
        EXPECT_EQ(g.AmmoPack, c.packAfter);
        rt.Destroy(*player);
        Frame();
    }
}

TEST_F(FireCycle, EmptyReserveStaysInReloadNeeded) {
    Player(1);
    Gun& g = gun();
    g.InfinityAmmo = false;
    g.AmmoPack = 0;
    g.Clip = 0;
    holder().Shoot();
    Frames(120);
    // With no reserve the rifle waits in this state and never goes on to reload. The second pull
    // of the trigger must not move it either.
    EXPECT_EQ(g.gunState, Gun::kReloadNeeded);
    holder().Shoot();
    EXPECT_EQ(g.gunState, Gun::kReloadNeeded) << "no more shots";
}

TEST_F(FireCycle, SemiAutoFiresAtTheFireRateWithACasingEachShot) {
    Player(2);
    Gun& g = gun();
    g.SemiAuto = true;
    std::vector<float> times;
    for (int i = 0; i < static_cast<int>(1.05f / kFrame); ++i) {
        const float before = g.timefire;
        holder().Shoot();
        // AmmoIn is refilled after each shot in this mode, so the change of timefire is what
        // reveals one.
        if (g.timefire != before) times.push_back(Time::time());
        Frame();
    }
    // A shot comes on the first frame after 0.2 s, so shots are about 0.217 s apart: 0, 0.217,
    // 0.433, 0.65 and 0.867. A sixth would fall at 1.083 s, after the 1.05 s loop has ended.
    ASSERT_EQ(times.size(), 5u) << "0.2 s apart over one second";
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.2f + kFrame, kFrame);
    EXPECT_EQ(g.gunState, Gun::kReady);
    EXPECT_EQ(g.AmmoIn, 1);
    // Five shots take one each from the magazine of 30, while one cartridge stays ready.
    EXPECT_EQ(g.Clip, 25);
    EXPECT_EQ(Shells(), 5);
}

TEST_F(FireCycle, ShotSoundOnlyWithEffectsOnAndPitchFollowsSlowMotion) {
    Player(1);
    Gun& g = gun();
    holder().Shoot();
    EXPECT_FALSE(g.audiosource->isPlaying()) << "\"FX\" missing: silent";
    // The rifle is still cooling from the silent shot, so the shot in this call is dropped and the
    // call serves only to wait until the rifle is ready.
    ShootAndCycle();
    PlayerPrefs::SetInt(keys::FX, 1);
    holder().Shoot();
    EXPECT_TRUE(g.audiosource->isPlaying());
    Time::SetTimeScale(0.2f);
    Frame();
    // The pitch is set during a frame, not when the scale changes, and it is not the scale itself:
    // 0.2 gives 0.5.
    EXPECT_FLOAT_EQ(g.audiosource->pitch, 0.5f);
}

// A stored "Gun" that names no rifle the player owns arms the hunter with rifle 1, stored in its
// place: a fresh store ("Gun" never written, as the main menu's drawn PLAY leaves it), a number past
// the shop's seven rifles (an older build, a hand edit, a damaged row), or a rifle never bought.
TEST_F(FireCycle, TheHolderEquipsRifleOneUnlessTheStoredRifleIsOwned) {
    // The smallest and largest integers are included because code that subtracts one to get an
    // index before checking the range would overflow on the smallest.
    const struct {
        int stored;
        bool bought;  // its "GunN" key set
        int rifle;    // the rifle carried, and "Gun" afterwards
    } cases[] = {{0, false, 1},  {1, false, 1},         {4, true, 4},         {7, true, 7},
                 {4, false, 1},  {8, true, 1},          {9, true, 1},         {-1, false, 1},
                 {99, false, 1}, {INT32_MAX, false, 1}, {INT32_MIN, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (player) rt.Destroy(*player);
        Frame();
        // The store outlives each case, so the purchase of rifle 4 must be undone before the case
        // in which it was not bought. Rifle 1 has no purchase to clear.
        for (size_t k = 2; k < keys::kGunBought.size(); ++k) PlayerPrefs::SetInt(keys::kGunBought[k], 0);
        // Numbers outside 2 to 7 have no key to set, so "bought" changes nothing for 8 and 9, and
        // they still end as rifle 1.
        if (c.bought && c.stored >= 2 && c.stored <= 7)
            PlayerPrefs::SetInt(keys::kGunBought[static_cast<size_t>(c.stored)], 1);
        PlayerPrefs::SetInt(keys::Gun, c.stored);
        BuildStoredPlayer();
        EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), c.rifle);
        ASSERT_TRUE(holder().CurrentGun);
        // Rifles are numbered from 1 but held from index 0, so rifle 7 is entry 6.
        EXPECT_EQ(holder().CurrentGun.get(), holder().Guns[static_cast<size_t>(c.rifle - 1)].get());
        EXPECT_TRUE(gun().Active);
    }
    ShootAndCycle();  // the rifle the store got fires and cycles
    EXPECT_EQ(gun().AmmoIn, 1);
}

TEST_F(FireCycle, SwitchGunCyclesThroughTheRifles) {
    Player(7);
    holder().SwitchGun();
    // Rifle 7 is the last, at index 6, so a single switch wraps round to index 0. The rifle left
    // behind must be inactive, so that only the new one is carried.
    EXPECT_EQ(holder().GunIndex, 0);
    EXPECT_TRUE(holder().CurrentGun->Active);
    EXPECT_FALSE(holder().Guns[6]->gameObject().activeSelf());
    EXPECT_EQ(holder().CurrentGun->IndexZoom, 2);
}

}  // namespace
}  // namespace rl::test
