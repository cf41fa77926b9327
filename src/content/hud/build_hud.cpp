/*
 * Creates the mission's HUD objects in the given runtime, fills their styles, textures and sounds
 * from the shared art, and returns pointers to the parts a scene has to reach. The countdown tick
 * sits on an object of its own that starts switched off; the HUD controller gets a pointer to it,
 * and each switching on starts the ticking afresh. The shot card and bite warning share the
 * controller's object and are not returned separately.
 */
#include "content/hud/build_hud.h"

#include "content/hud/hud_art.h"
#include "content/sounds/sounds.h"
#include "menus/shop_figures.h"
#include "mission/bite_warning.h"
#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/gui_score.h"
#include "mission/mission_sound.h"
#include "mission/player_health.h"
#include "mission/shot_card.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace rl::content {

namespace {
// The last-seconds tick: one tick when it switches on and one per second of game time while it stays
// on, in step with the countdown.
class TimerTick : public Component {
public:
    AudioClipPtr clip = Sound(kTimerTickSound);
    void OnEnable() override {
        // Starts a full second again, so a remainder from an earlier run can't bring the second
        // tick early.
        sinceTick_ = 0;
        MissionSound::PlayOneShot(gameObject(), clip);
    }
    void Update() override {
        sinceTick_ += Time::deltaTime();
        if (sinceTick_ < 1) return;
        // Subtracting keeps the overshoot, so ticks don't drift: at 1.02 the next second starts
        // from 0.02. A frame plays one tick at most; after a 2.5 second step the 1.5 left over
        // gives another on the next frame.
        sinceTick_ -= 1;
        MissionSound::PlayOneShot(gameObject(), clip);
    }

private:
    float sinceTick_ = 0;
};
}  // namespace

HudObjects BuildHud(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    const HudArt& art = GetHudArt();
    HudObjects out{};

    GameObject& tick = rt.CreateObject("TimerAudio");
    tick.AddComponent<AudioSource>().playOnAwake = false;
    tick.AddComponent<TimerTick>();
    // Switched off only once its components are on it; the tick is heard when the object is made
    // active.
    tick.SetActive(false);
    out.timeraudio = &tick;

    GameObject& hudObject = rt.CreateObject("GUI");
    hudObject.AddComponent<AudioSource>().playOnAwake = false;
    GUI_Controller& hud = hudObject.AddComponent<GUI_Controller>();
    hud.startstyle = art.startstyle;
    hud.textstyle = art.textstyle;
    hud.Timerstyle = art.Timerstyle;
    hud.countstyle = art.countstyle;
    hud.rewardstyle = art.rewardstyle;
    hud.pausebtn = art.pausebtn;
    hud.resumestyle = art.resumestyle;
    hud.retrystyle = art.retrystyle;
    hud.homestyle = art.homestyle;
    hud.nextstyle = art.nextstyle;
    hud.upgradebtn = art.upgradebtn;
    hud.reasonstyle = art.reasonstyle;
    hud.Startbg = art.Startbg;
    hud.counterbg = art.counterbg;
    hud.healthbg = art.healthbg;
    hud.upgradeweapongtexture = art.upgradeweapongtexture;
    hud.pausedTexture = art.pausedTexture;
    hud.vorlan = art.vorlan;
    hud.LVLCompleteTexture = art.LVLCompleteTexture;
    hud.careerCompleteTexture = art.careerCompleteTexture;
    hud.gameoverTexture = art.gameoverTexture;
    hud.completedtext = art.completedtext;
    hud.failedtext = art.failedtext;
    hud.btnaudio = Sound(kClickSound);
    hud.completesound = Sound(kCompleteSound);
    hud.failedsound = Sound(kFailedSound);
    // The same object as out.timeraudio, so the controller and the scene switch one tick between
    // them.
    hud.timeraudio = &tick;
    out.hud = &hud;

    ShotCard& card = hudObject.AddComponent<ShotCard>();
    // Names go in the order of Rifles(), so a rifle's row number also finds its name here.
    for (const RifleRow& rifle : Rifles()) card.rifleNames.emplace_back(menus::NameOf(rifle));
    card.cardbg = art.shotcardbg;
    card.bigstyle = art.shotbigstyle;
    card.linestyle = art.shotlinestyle;
    // The replay and save styles go to both the card and the controller, so their buttons look
    // alike.
    card.replaystyle = hud.replaystyle = art.replaystyle;
    card.savestyle = hud.savestyle = art.savestyle;

    BiteWarning& bite = hudObject.AddComponent<BiteWarning>();
    bite.left = art.biteLeft;
    bite.right = art.biteRight;
    bite.top = art.biteTop;
    bite.bottom = art.biteBottom;

    // These four each get an object of their own, so one can be switched off without the others.
    out.counter = &rt.CreateObject("DragonCounter").AddComponent<DragonCounter>();
    out.coins = &rt.CreateObject("Coins").AddComponent<Coins>();
    out.health = &rt.CreateObject("PlayerHealth").AddComponent<PlayerHealth>();
    out.score = &rt.CreateObject("GUI_Score").AddComponent<GUI_Score>();
    return out;
}

}  // namespace rl::content
