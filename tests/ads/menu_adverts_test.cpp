// The main menu's free cash through a rewarded video, the scheduler that outlives scene loads, the
// share, rate and more operations, and the connectivity probe that never reaches a network.
#include "ads/ad_scheduler.h"
#include "ads/call_ads_method.h"
#include "ads/share_app_rate_more_game.h"
#include "menus/cash_pill.h"
#include "menus/image_buttons.h"
#include "menus/menu_fixture.h"
#include "menus/menu_script.h"
#include "mission/coins.h"
#include "platform/services/advert_screen.h"
#include "platform/services/house_adverts.h"
#include "platform/services/store_links.h"
#include "platform/services/web.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

constexpr Rect kFreeCash{0, 628, 232, 129};

class MenuAdverts : public MenuTest {
protected:
    AdvertScreen& screen() { return rt->Get<AdvertScreen>(); }
    // Presses the centre of the close button in screen pixels, then lifts. A frame runs after each
    // half, so the card gets the press and the release in separate frames.
    void TapClose() {
        const Rect r = AdvertScreen::CloseRect(kScreenW, kScreenH);
        input().FingerDown(0, {r.x + r.width / 2, r.y + r.height / 2});
        Frame();
        input().FingerUp(0);
        Frame();
    }
    // Dereferences the shared instance, so a test must first load a scene that brings a scheduler,
    // as Newmenu does.
    AdScheduler& scheduler() { return *AdScheduler::Instance; }
};

// The cases run one after another in a single menu session, so a payment that came late from one
// video would spoil the next case's figures.
TEST_F(MenuAdverts, FreeCashIsPaidOnceForAVideoWatchedToTheEndAndNeverForOneClosedEarly) {
    struct Case {
        const char* what;
        // The two middle cases sit 0.3 s either side of the video's end, which pins the moment of
        // payment from both directions.
        float closeAt;  // seconds into the video
        int paid;
    };
    const Case cases[] = {
        {"closed at once", 0.2f, 0},
        {"closed a moment before the end", AdvertScreen::kVideoSeconds - 0.3f, 0},
        {"watched to the end", AdvertScreen::kVideoSeconds + 0.3f, MenuScript::kFreeCash},
        {"left on its end card", AdvertScreen::kVideoSeconds + 8, MenuScript::kFreeCash},
    };
    Load(scenes::Newmenu);
    Seconds(2.5f);
    int cash = 0, watched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The assignment inside the call raises the running balance by 1000 before each case, so a
        // figure left from the case before cannot pass. With 250 paid for a full video, the
        // balances before the tap are 1000, 2000, 3000 and 4250, and those after it 1000, 2000,
        // 3250 and 4500.
        PlayerPrefs::SetInt(keys::Earnings, cash = 1000 + cash);
        Tap(kFreeCash);
        ASSERT_EQ(screen().card(), AdvertScreen::Card::RewardedVideo);
        Seconds(c.closeAt);
        TapClose();
        Frame(2);
        EXPECT_FALSE(screen().showing());
        // Adds 1 for a paying case, so RWD_NUMBER is expected to read 0, 0, 1 and 2: a video
        // closed early does not count as watched.
        watched += c.paid > 0;
        EXPECT_EQ(PlayerPrefs::GetInt(keys::Earnings), cash + c.paid);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::RWD_NUMBER), watched);
        cash += c.paid;
        Seconds(MenuScript::kFreeCashPause);  // the button is back
    }
}

// The test sets no balance of its own, so the expected sum fails if the free cash is counted from
// nothing instead of from the stake.
TEST_F(MenuAdverts, AFreshInstallKeepsItsStakeWhenItTakesFreeCashFirst) {
    Load(scenes::Newmenu);
    Seconds(2.5f);
    Tap(kFreeCash);
    // The card is left open here: the cash and the notice are due as the video ends, not when the
    // player closes it.
    Seconds(AdvertScreen::kVideoSeconds + 0.2f);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Earnings), Coins::kStartingCash + MenuScript::kFreeCash);
    EXPECT_EQ(Device::notice(), "+" + std::to_string(MenuScript::kFreeCash) + " cash");
}

// The free cash is seen arriving: "+250" under the menu's balance, which counts up to the new figure.
TEST_F(MenuAdverts, FreeCashCountsUpOnTheMenusBalance) {
    PlayerPrefs::SetInt(keys::Earnings, 600);
    Load(scenes::Newmenu);
    Seconds(2.5f);
    // Looks through the texts of the last drawn frame for an exact match, so "850" is not found in
    // a longer text such as "+850".
    auto drawn = [](const std::string& text) {
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text == text) return true;
        return false;
    };
    EXPECT_TRUE(drawn("600"));
    Tap(kFreeCash);
    Seconds(AdvertScreen::kVideoSeconds + 0.2f);
    TapClose();
    // The stored balance jumps to 850 at once, and what follows checks only the figure on screen,
    // which lags behind it. This must hold first, or the count would have no known end.
    ASSERT_EQ(PlayerPrefs::GetInt(keys::Earnings), 850);
    Frame();
    const MenuScript& menu = Only<MenuScript>();
    EXPECT_TRUE(drawn("+250"));
    // Halfway through the count the figure must lie strictly between 600 and 850. Its exact value
    // is left open, so the text is compared with what the pill itself reports.
    Seconds(CashPill::kCountSeconds / 2);
    EXPECT_GT(menu.balance.shown(), 600);
    EXPECT_LT(menu.balance.shown(), 850);
    EXPECT_TRUE(drawn(std::to_string(menu.balance.shown())));
    // The second half of the count plus 0.1 s, so that frame rounding cannot leave the figure just
    // short of 850.
    Seconds(CashPill::kCountSeconds / 2 + 0.1f);
    EXPECT_TRUE(drawn("850"));
    Seconds(CashPill::kChangeSeconds);
    EXPECT_FALSE(drawn("+250"));
    EXPECT_TRUE(drawn("850"));
}

TEST_F(MenuAdverts, TheFirstSchedulerStaysInChargeAcrossSceneLoads) {
    Load(scenes::Newmenu);
    // Kept as a plain pointer to compare identities later: the same object must still be in charge
    // after two more scene loads.
    AdScheduler* first = AdScheduler::Instance.get();
    ASSERT_NE(first, nullptr);
    // A banner asked for just before a scene load still comes up: the scheduler's routine lives on.
    first->bannerAD_Show();
    Load(scenes::GunSelection);
    Seconds(1.1f);
    EXPECT_TRUE(screen().bannerShown());
    Load(scenes::Newmenu);  // the menu brings a second scheduler
    EXPECT_EQ(AdScheduler::Instance.get(), first);
    EXPECT_EQ(rt->FindObjectsOfType<AdScheduler>().size(), 1u);
    int holders = 0;
    // Adds one for each live object with the scheduler's name. The first object survived the loads
    // and the menu brought another, hence 2 objects but one scheduler component.
    for (auto& o : rt->objects()) holders += o->name == AdScheduler::kObjectName && !o->destroyed();
    EXPECT_EQ(holders, 2) << "the later object stays, without its scheduler";
    // Lookup by name has to find the holder that still has its scheduler, since the relay below is
    // reached the same way.
    EXPECT_EQ(rt->Find(AdScheduler::kObjectName)->GetComponent<AdScheduler>(), first);
    auto& secondary = static_cast<HouseSecondaryAds&>(rt->Get<AdServices>().secondary());
    // A second registration would make this 2, and one advert event would then be handled twice.
    EXPECT_EQ(secondary.handlerCount(), 1);
    rt->Find(AdScheduler::kObjectName)->GetComponent<Call_ADS_Method>()->ADS_BannerAD_Hide();
    EXPECT_FALSE(screen().bannerShown());
}

TEST_F(MenuAdverts, TheRelaysReachTheSchedulerAndDoNothingWithoutIt) {
    struct Case {
        const char* relay;
        // Seconds to let pass before looking; the banner and the secondary interstitial are given
        // longer than the primary adverts.
        float wait;
        AdvertScreen::Card card;
        bool banner;
    };
    const Case cases[] = {
        {"ADS_BannerAD_Show_Bottom", 1.1f, AdvertScreen::Card::None, true},
        {"ADS_Primary_Int_Show", 0.1f, AdvertScreen::Card::Interstitial, false},
        {"ADS_Primary_Reward_Show", 0.1f, AdvertScreen::Card::RewardedVideo, false},
        {"ADS_Secondary_Int_Show", 0.3f, AdvertScreen::Card::Interstitial, false},
    };
    for (bool withScheduler : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.relay) + (withScheduler ? "" : " without a scheduler"));
            // The scheduler outlives scene loads, so each of the eight runs needs a fresh start:
            // one left over would be present in the runs that are meant to have none.
            Start();
            // GunSelection brings no scheduler of its own, which makes it the scene for the second
            // half.
            Load(withScheduler ? scenes::Newmenu : scenes::GunSelection);
            GameObject& controls = rt->CreateObject("Controls");
            controls.AddComponent<Call_ADS_Method>();
            Frame();
            // True in both halves: the relay is found and called even with no scheduler, so the
            // lack of an advert is not due to a misspelt name.
            EXPECT_TRUE(controls.SendMessage(c.relay));
            Seconds(c.wait);
            EXPECT_EQ(screen().card(), withScheduler ? c.card : AdvertScreen::Card::None);
            EXPECT_EQ(screen().bannerShown(), withScheduler && c.banner);
        }
    }
}

// A network back end for the probe that answers as told, a frame after it is asked.
class AnsweringWeb final : public WebBackend {
public:
    explicit AnsweringWeb(bool online) : online_(online) {}
    void Start(const WebRequestPtr& r) override { waiting_.push_back(r); }
    // Answers the whole batch in one go, then drops it so that no request is answered twice.
    void Pump() override {
        for (auto& r : waiting_) online_ ? r->Succeed() : r->Fail("no route");
        waiting_.clear();
    }

private:
    bool online_;
    std::vector<WebRequestPtr> waiting_;
};

TEST_F(MenuAdverts, TheSecondaryServiceCachesOnlyWhenTheProbeIsAnswered) {
    struct Case {
        const char* web;
        std::unique_ptr<WebBackend> backend;  // null: the default
        bool cached;
    };
    Case cases[] = {{"default", nullptr, false},
                    {"answers no", std::make_unique<AnsweringWeb>(false), false},
                    {"answers yes", std::make_unique<AnsweringWeb>(true), true}};
    // Taken by non-const reference because the back end is moved out of the case and into Web.
    for (Case& c : cases) {
        SCOPED_TRACE(c.web);
        Start();
        // Installed before the menu loads, so requests made while the scene starts meet it too. A
        // null leaves the default in place, which fails at once.
        if (c.backend) rt->Get<Web>().SetBackend(std::move(c.backend));
        Load(scenes::Newmenu);
        Frame();
        // A service with nothing cached yet: the scheduler's own start cached one directly.
        rt->Get<AdServices>().SetSecondary(std::make_unique<HouseSecondaryAds>());
        // Fetched after the swap, because a reference taken earlier would name the service that
        // was just replaced.
        SecondaryAdService& secondary = rt->Get<AdServices>().secondary();
        scheduler().Request_SecondaryInt_Chek_Conn();
        scheduler().Request_SecondaryVideo_Chek_Conn();
        // The answering back end replies only when pumped, so some frames must pass before the
        // cache is looked at.
        Seconds(0.2f);
        EXPECT_EQ(secondary.HasInterstitial(AdScheduler::kPlacement), c.cached);
        EXPECT_EQ(secondary.HasRewardedVideo(AdScheduler::kPlacement), c.cached);
    }
}

TEST_F(MenuAdverts, TheDefaultWebIsOfflineAtOnce) {
    // No frame runs between the request and the checks, so the failure must be complete when Get
    // returns.
    const WebRequestPtr r = Web::Get("https://example.com/");
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->succeeded());
    EXPECT_EQ(r->error(), "offline");
}

TEST_F(MenuAdverts, ShareCopiesTheTextAndRateAndMoreOpenTheStorePages) {
    Load(scenes::Newmenu);
    ShareApp_Rate_MoreGame& share =
        *rt->Find(AdScheduler::kObjectName)->GetComponent<ShareApp_Rate_MoreGame>();
    // The texts are filled in when the player shares, not when the scene loads.
    EXPECT_TRUE(share.subject.empty());
    Tap(Object("ShareButton").GetComponent<ImageButton>()->rect);  // the menu's share picture
    const StoreLinks links = StoreLinks::Current();
    EXPECT_EQ(share.subject, AppInfo::productName());
    EXPECT_EQ(share.body, links.appPage + "\n Free Download Now and Enjoy..");
    ASSERT_EQ(Device::shares().size(), 1u);
    // The clipboard takes the subject and the body joined by one line break.
    EXPECT_EQ(Device::clipboard(), share.subject + "\n" + share.body);
    EXPECT_FALSE(Device::notice().empty());
    Seconds(Device::kNoticeSeconds + 0.1f);
    EXPECT_TRUE(Device::notice().empty());
    share.BT_RateUS();
    share.BT_MoreGame();
    // Exactly two requests, in the order of the calls, which also shows that sharing opened no
    // page.
    ASSERT_EQ(Device::requests().size(), 2u);
    EXPECT_EQ(Device::requests()[0].url, links.appPage);
    EXPECT_EQ(Device::requests()[1].url, links.makerPage);
}

}  // namespace
}  // namespace rl::test
