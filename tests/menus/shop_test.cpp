// The weapon shop: buying with exact, short and surplus cash, equipping, and browsing without
// wrapping around.
#include <algorithm>
#include <string>
#include "menu_fixture.h"

#include "menus/gun_select.h"
#include "menus/shop_figures.h"
#include "state/pref_keys.h"
#include "state/rifle_table.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

// Tap targets in the shop's 1024 x 768 canvas. Equip and buy lie apart, so a tap on kEquip can't
// buy a rifle by accident.
constexpr Rect kPrevious{25, 384, 53, 71};
constexpr Rect kNext{944, 384, 53, 71};
constexpr Rect kEquip{412, 618, 192, 68};
constexpr Rect kBuy{744, 688, 192, 68};
constexpr Rect kBack{10, 688, 200, 65};

class Shop : public MenuTest {
protected:
    Gun_Select& Open() {
        Load(scenes::GunSelection);
        return Only<Gun_Select>();
    }
    // Looks through the texts of the last drawn frame for an exact, whole match, so the leading
    // space in " $4,000" counts.
    bool Drawn(std::string_view text) {
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text == text) return true;
        return false;
    }
};

// One purchase of the 4,000 rifle: the cash held before, whether the sale goes through, and the
// cash held after. A refused sale must leave the balance as it was.
struct BuyCase {
    int cash;
    bool bought;
    int left;
};

class ShopBuying : public Shop, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuying, BuysWhenTheBalanceCoversThePrice) {
    const BuyCase c = GetParam();
    // Stored before Open loads the scene, so the shop starts with this balance.
    PlayerPrefs::SetInt(keys::Earnings, c.cash);
    Gun_Select& shop = Open();
    Tap(kNext);
    ASSERT_EQ(shop.no, 2);
    EXPECT_TRUE(Drawn(" $4,000"));
    Tap(kBuy);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Earnings), c.left);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun2), c.bought ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);  // buying does not equip
    EXPECT_EQ(shop.nocashbox, !c.bought);
    if (!c.bought) {
        Tap(kNext);  // the notice hides the browsing controls
        EXPECT_EQ(shop.no, 2);
        // The 1 is 4000 - 3999. The text is fixed, so another refused case with a different
        // shortfall would fail here.
        EXPECT_TRUE(Drawn("You need 1 more cash."));
        Tap(OnPanel(Gun_Select::kNotice, Gun_Select::kNoticeClose));
        EXPECT_FALSE(shop.nocashbox);
    }
}

// The price exactly, one below it, and a surplus: 5000 - 4000 leaves 1000.
INSTANTIATE_TEST_SUITE_P(Cash, ShopBuying,
                         ::testing::Values(BuyCase{4000, true, 0}, BuyCase{3999, false, 3999},
                                           BuyCase{5000, true, 1000}));

TEST_F(Shop, FreshInstallEquipsRifleOneAndEquippingFollowsOwnership) {
    // Enough for exactly one rifle at 4,000.
    PlayerPrefs::SetInt(keys::Earnings, 4000);
    Gun_Select& shop = Open();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);
    Tap(kEquip);  // the equipped mark of rifle 1 does nothing
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);

    Tap(kNext);
    Tap(kEquip);  // not owned: no equip button there, only the price
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);
    // Buying has to come first: the same tap on kEquip that did nothing above works only once the
    // rifle is owned.
    Tap(kBuy);
    Tap(kEquip);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 2);
    EXPECT_TRUE(Gun_Select::Owned(2));
    EXPECT_FALSE(Gun_Select::Owned(3));

    Tap(kPrevious);
    ASSERT_EQ(shop.no, 1);
    Tap(kEquip);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);
}

TEST_F(Shop, BrowsingStopsAtTheFirstAndLastRifle) {
    Gun_Select& shop = Open();
    // Checks eight Gun objects although browsing ends at 7, so Gun8 must stay inactive throughout.
    // The streamed index tells which object was wrong.
    auto expectShown = [&](int k) {
        EXPECT_EQ(shop.no, k);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(Object("Gun" + std::to_string(i)).activeSelf(), i == k) << i;
    };
    Tap(kPrevious);
    expectShown(1);
    for (int k = 2; k <= 7; ++k) {
        Tap(kNext);
        expectShown(k);
    }
    Tap(kNext);
    expectShown(7);
    EXPECT_TRUE(Drawn("AR 25 - Eliminator Edition"));
    EXPECT_TRUE(Drawn("12 x"));
    Tap(kPrevious);
    expectShown(6);
}

TEST_F(Shop, EachRiflesNameSitsInTheMiddleOfItsRibbon) {
    Gun_Select& shop = Open();
    for (int k = 1; k <= kRifleCount; ++k) {
        // Sets the shown rifle directly instead of tapping; the next frame draws it.
        shop.no = k;
        Frame();
        const GuiDrawList& drawn = Gui::FrameDrawList();
        // Start values the wrong way round: the first ribbon vertex replaces both, and if no
        // ribbon is drawn top stays above bottom and the assertion below fails.
        float top = 1e9f, bottom = -1e9f;
        for (const GuiDrawCmd& cmd : drawn.commands) {
            if (cmd.texture != shop.labelBG.get()) continue;
            for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                const float y = drawn.vertices[drawn.indices[i]].position.y;
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        ASSERT_LT(top, bottom) << "no ribbon drawn";
        // shop.no counts from 1 and the table from 0, so rifle 1 is entry 0.
        const std::string name(menus::NameOf(Rifles()[static_cast<size_t>(k - 1)]));
        bool found = false;
        for (const auto& t : drawn.texts) {
            if (t.text != name) continue;
            found = true;
            EXPECT_NEAR(t.screenRect.y + t.screenRect.height / 2, (top + bottom) / 2, 2) << name;
        }
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(Shop, BackReturnsToTheMenuAfterItsClick) {
    PlayerPrefs::SetInt(keys::FX, 2);  // the shop's sounds do not follow the switch
    Open();
    Tap(kBack);
    // The tap alone must not leave the shop; the menu has to be there 0.45 s later.
    EXPECT_EQ(scene(), scenes::GunSelection);
    Seconds(0.45f);
    EXPECT_EQ(scene(), scenes::Newmenu);
}

}  // namespace
}  // namespace rl::test
