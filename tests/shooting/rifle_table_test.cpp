// The shop's figures beside the rifles' own: a dearer rifle that the shop shows as stronger must shoot
// harder, and what the shop says it holds is what its bolt readies.
#include <gtest/gtest.h>

#include "menus/shop_figures.h"
#include "platform/store/prefs.h"
#include "shooting/gun.h"
#include "state/rifle_table.h"

namespace rl::test {
namespace {

// The shop's words come in the language a store names.
class RifleTable : public ::testing::Test {
protected:
    void SetUp() override { Prefs::SetCurrent(Prefs::InMemory()); }
};

TEST_F(RifleTable, TheShopsFiguresRankTheRiflesAsTheirBulletsDo) {
    const auto rifles = Rifles();
    EXPECT_EQ(rifles.front().price, 0) << "rifle 1 is always owned";
    for (size_t i = 0; i < rifles.size(); ++i) {
        const RifleRow& r = rifles[i];
        const int number = static_cast<int>(i) + 1;
        for (size_t j = i + 1; j < rifles.size(); ++j) {
            const RifleRow& later = rifles[j];
            EXPECT_LT(r.price, later.price) << "rifle " << number << " against " << j + 1;
            EXPECT_LE(r.power, later.power) << "the shop never shows a dearer rifle weaker";
            EXPECT_LT(r.forceShoot, later.forceShoot) << "its bullet (of one mass for all) leaves faster";
            EXPECT_LT(r.hitForce, later.hitForce) << "and strikes harder";
            EXPECT_LE(r.firstRaylength, later.firstRaylength) << "and sees as far at least";
            EXPECT_LE(r.magnification, later.magnification) << "through a scope as strong at least";
        }
        EXPECT_EQ(menus::CapacityOf(r), Count(Txt::kBullets, Gun::AmmoAfterBolt(number)))
            << "rifle " << number;
        EXPECT_EQ(menus::PriceOf(r).empty(), r.price == 0) << "rifle " << number;
    }
}

// A row that leaves out its stand length would put an invisible rifle on the stand (scaled to
// nothing), one too long would reach out of the picture.
TEST_F(RifleTable, EveryRifleStandsOnTheShopsStandAtALengthThatFitsIt) {
    for (const RifleRow& r : Rifles()) {
        EXPECT_GT(r.standLength, 1.f) << r.model;
        EXPECT_LT(r.standLength, 1.8f) << r.model;
    }
}

TEST_F(RifleTable, AStoredNumberOutsideTheShopNamesNoRifleButTheModelsClampIt) {
    for (int n : {0, -1, kRifleCount + 1, 1000}) {
        EXPECT_EQ(FindRifle(n), nullptr) << n;
        EXPECT_EQ(Gun::AmmoAfterBolt(n), 0) << "the count is kept";
    }
    EXPECT_EQ(&Rifle(0), &Rifles().front());
    EXPECT_EQ(&Rifle(kRifleCount + 5), &Rifles().back());
}

}  // namespace
}  // namespace rl::test
