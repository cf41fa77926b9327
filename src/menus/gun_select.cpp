/*
 * Runs the shop on two shared fields: the number of the rifle on view and the flag for the cash
 * notice. Each OnGUI pass rereads the stored cash, draws what both states share, then gives
 * control to either browsing or the notice. Purchases and the equipped choice go straight to
 * PlayerPrefs, where the cash pill finds the new balance on its next Update.
 */
#include "menus/gun_select.h"

#include <algorithm>
#include <string>

#include "menus/menu_services.h"
#include "menus/shop_figures.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "state/equipped_rifle.h"
#include "state/panel_layout.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

bool Gun_Select::Owned(int k) {
    return OwnsRifle(k);
}

void Gun_Select::OnEnable() {
    EquippedRifle();
    no = 1;
    nocashbox = false;
}

void Gun_Select::Update() {
    // Runs before the early return, so the figure keeps counting on frames without a back key
    // press.
    balance.Update(Time::deltaTime());
    if (!menus::BackKeyPressed()) return;
    if (nocashbox) {
        menus::PlayClick(buttonSound);
        nocashbox = false;
    } else {
        PressBack();
    }
}

void Gun_Select::PressBack() {
    // Set before the coroutine starts, so presses during its 0.4 second wait cannot queue another
    // scene load.
    if (leaving_) return;
    leaving_ = true;
    World().StartCoroutine(*this, waitforMenu());
}

void Gun_Select::OnGUI() {
    cash = PlayerPrefs::GetInt(keys::Earnings);
    VirtualCanvas canvas;
    balance.Draw(kCashAt);
    Gui::DrawTexture(kRibbon, labelBG.get());
    Gui::DrawTexture({92, 354, 250, 200}, DescriptionBG.get());  // room for the captions inside its frame
    constexpr std::array<Txt, 4> kCaptions{Txt::kZoomStat, Txt::kPowerStat, Txt::kCapacityStat,
                                           Txt::kStabilityStat};
    // The values stand beside their captions in every state, so the notice never leaves captions
    // without their figures.
    const RifleRow& rifle = Rifle(no);
    const std::array<std::string, 4> values{menus::ZoomOf(rifle), menus::PowerOf(rifle),
                                            menus::CapacityOf(rifle), menus::StabilityOf(rifle)};
    for (size_t i = 0; i < kCaptions.size(); ++i) {
        // Rows are 40 units apart: the four lines start at 364, 404, 444 and 484.
        const float y = 364 + 40.f * static_cast<float>(i);
        Gui::Label({110, y, 110, 50}, Text(kCaptions[i]), Descriptionstyle);
        Gui::Label({224, y, 100, 50}, values[i], DescriptionTextstyle);
    }

    if (nocashbox)
        DrawNotice();
    else
        DrawBrowsing();
}

void Gun_Select::DrawBrowsing() {
    // Each arrow is left out at its end of the range, which keeps the number between 1 and
    // kRifleCount.
    if (no != 1 && Gui::Button({25, 384, 53, 71}, "", previousbtn)) {
        menus::PlayClick(buttonSound);
        --no;
    }
    if (no != kRifleCount && Gui::Button({944, 384, 53, 71}, "", nextbtn)) {
        menus::PlayClick(buttonSound);
        ++no;
    }

    // Taken after the arrows, so the model, name and buttons below already follow a step made in
    // this pass.
    const int k = no;
    // Slot i holds rifle i + 1; the last slot would need rifle 8, which the arrows never reach, so
    // it stays hidden.
    for (int i = 0; i < static_cast<int>(guns.size()); ++i)
        if (GameObject* gun = guns[static_cast<size_t>(i)].get()) gun->SetActive(i + 1 == k);
    const RifleRow& rifle = Rifle(k);
    // The name is centred on its ribbon.
    Gui::Label(kRibbon, menus::NameOf(rifle), lblstyle);

    if (Owned(k)) {
        if (PlayerPrefs::GetInt(keys::Gun) == k) {
            Gui::Button({412, 618, 192, 68}, "", equipedStyle);  // the equipped mark does nothing
        } else if (Gui::Button({412, 618, 192, 68}, "", equipStyle)) {
            PlayerPrefs::SetInt(keys::Gun, k);
            menus::PlayClick(weaponEquipSound);
        }
    } else {
        Gui::Label({412, 613, 192, 68}, menus::PriceOf(rifle), priceStyle);
        if (Gui::Button({744, 688, 192, 68}, "", buyStyle1)) {
            menus::PlayClick(buttonSound);
            // An equal balance buys the rifle; buying does not equip it.
            if (cash >= rifle.price) {
                // With 5000 stored and a price of 4000, 1000 remains. The bought key is indexed by
                // the rifle number itself, not by the number less one.
                PlayerPrefs::SetInt(keys::Earnings, cash - rifle.price);
                PlayerPrefs::SetInt(keys::kGunBought[static_cast<size_t>(k)], 1);
            } else {
                nocashbox = true;
            }
        }
    }

    if (Gui::Button({10, 688, 200, 65}, "", backbtn)) PressBack();
}

void Gun_Select::DrawNotice() {
    Gui::DrawTexture(kNotice, nocashbg.get());
    // A price of 4000 against 2500 in cash shows 1500 still needed; nothing is printed once the
    // cash covers the price.
    const int short_ = Rifle(no).price - cash;
    if (short_ > 0)
        Gui::Label(InPanel(kNotice, {277, 470, 470, 40}), Text(Txt::kNeedCash, {{"cash", Number(short_)}}),
                   shortstyle);
    if (Gui::Button(InPanel(kNotice, kNoticeClose), "", closestyle)) {
        menus::PlayClick(buttonSound);
        nocashbox = false;
    }
}

Routine Gun_Select::waitforMenu() {
    menus::PlayClick(buttonSound);
    // Gives the click time to sound before the scene changes.
    co_await Wait(0.4f);
    menus::ShowBusySpinner(false);
    World().LoadScene(scenes::Newmenu);
}

}  // namespace rl
