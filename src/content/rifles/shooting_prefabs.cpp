#include "content/rifles/shooting_prefabs.h"

#include "content/rifles/rifle_models.h"
#include "content/rifles/scope_steps.h"
#include "content/rifles/shooting_art.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/gui/screen_elements.h"
#include "platform/input/input.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "shooting/action_presets.h"
#include "shooting/as_action_camera.h"
#include "shooting/as_sound_on_hit.h"
#include "shooting/breath_control.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "shooting/hit_marker.h"
#include "shooting/rangefinder.h"
#include "shooting/shot_recorder.h"
#include "shooting/shot_replay.h"

namespace rl::content {

namespace {
constexpr float kEyeHeight = 0.7f;  // above the capsule's centre: eyes 1.6 above the feet
constexpr float kCapsuleHalf = 0.9f;
// The look controller's camera bob rests the standing hunter's view this far above its authored place.
constexpr float kBobRest = 0.3f;
// Where the rifle rests in the view, from the resting eye: right, below, ahead; turned a little in
// so that the barrel points into the scene beside the crosshair and leaves the view's centre clear.
constexpr Vec3 kRiflePlace{0.2f, kEyeHeight + kBobRest - 0.23f, 0.5f};
constexpr Vec3 kRifleTurn{0, -1.f, 0};

void WireRifle(Gun& gun, int number, GameObject& camera, const PlayerOptions& options, int screenW,
               int screenH) {
    const RifleRow& stats = Rifle(number);
    gun.Bullets = BulletPrefab(options.ground);
    gun.Shell = ShellPrefab();
    gun.ShellSpawn = gun.transform().Find("Body/ShellSpawn")
                         ? &gun.transform().Find("Body/ShellSpawn")->gameObject()
                         : nullptr;
    gun.NormalCamera = &camera;
    gun.KickPower = stats.kick;
    gun.ZoomFOVLists = ZoomFOVLists(number);
    gun.CrosshairImg = CrosshairPicture();
    gun.CrosshairZoom = ScopeOverlay(screenW, screenH);
    gun.SoundGunFire = Sound("rifle_shot");
    gun.SoundBoltStart = Sound("bolt_start");
    gun.SoundBoltEnd = Sound("bolt_end");
    gun.SoundReloadStart = Sound("reload_start");
    gun.SoundReloadEnd = Sound("reload_end");
    auto& src = gun.gameObject().AddComponent<AudioSource>();
    src.playOnAwake = false;
}
}  // namespace

GameObject& BuildPlayer(Runtime& rt, Vec3 position, const PlayerOptions& options) {
    Runtime::BuildScope scope(rt);
    const Input& in = rt.Get<Input>();
    const int w = in.screenWidth(), h = in.screenHeight();

    GameObject& player = rt.CreateObject("Player");
    player.tag = "Player";
    player.transform().localPosition = position + Vec3(0, kCapsuleHalf, 0);
    player.transform().localRotation = math::Euler(0, options.yaw, 0);
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = kCapsuleHalf * 2;
    capsule.sharedMaterialName = "Player";
    player.AddComponent<CharacterMotor>();

    GameObject& camera = rt.CreateObject("Main Camera", &player.transform());
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0, kEyeHeight, 0};
    auto& main = camera.AddComponent<Camera>();
    main.fieldOfView = kViewFieldOfView;
    main.nearClipPlane = 0.3f;
    main.farClipPlane = 2500;
    main.cullingMask = ~(1u << kGunViewLayer);
    camera.AddComponent<AudioListener>();

    // The rifle draws in its own pass over the world, so it never sinks into a bush or a rock.
    GameObject& gunView = rt.CreateObject("GunView", &camera.transform());
    auto& view = gunView.AddComponent<Camera>();
    view.fieldOfView = kViewFieldOfView;
    view.nearClipPlane = 0.01f;
    view.farClipPlane = 5;
    view.depth = 1;
    view.clearFlags = CameraClearFlags::Depth;
    view.cullingMask = 1u << kGunViewLayer;

    auto& look = player.AddComponent<FPSController>();
    look.FPSCamera = &main;
    look.GunView = &view;
    auto& holder = player.AddComponent<GunHanddle>();
    for (int n = 1; n <= kRifleCount; ++n) {
        GameObject& model = BuildRifleModel(rt, n, &player.transform());
        model.transform().localPosition = kRiflePlace;
        model.transform().localRotation = math::Euler(kRifleTurn);
        auto& gun = model.AddComponent<Gun>();
        WireRifle(gun, n, camera, options, w, h);
        holder.Guns.emplace_back(&gun);
        // Until the holder chooses, only rifle 1 shows.
        if (n > 1) model.SetActive(false);
    }

    GameObject& fire = rt.CreateObject("FireButton");
    auto& picture = fire.AddComponent<ScreenPicture>();
    // Over the decorative shoot button of the controls' canvas, (883, 597, 120, 140) unless the
    // player placed it elsewhere.
    picture.pixelInset = FPSInputController::FirePictureInset(in.safeArea(), h);
    picture.texture = FireButtonPicture(false);

    auto& controls = player.AddComponent<FPSInputController>();
    controls.btn_GUITexture = &picture;
    controls.btn_Textures = {FireButtonPicture(false), FireButtonPicture(true)};
    controls.zoomButton = ZoomButtonStyle();
    controls.shootstyle = FireButtonStyle();

    auto& rangefinder = player.AddComponent<Rangefinder>();
    rangefinder.rangestyle.fontSize = 24;
    rangefinder.rangestyle.fontStyle = FontStyle::Bold;
    rangefinder.rangestyle.alignment = TextAnchor::MiddleLeft;
    rangefinder.rangestyle.normal.textColor = {1.f, 0.42f, 0.22f, 1};  // the reticle's red, lit

    player.AddComponent<HitMarker>();

    auto& breath = player.AddComponent<BreathControl>();
    breath.breathstyle = BreathButtonStyle();
    breath.ringstyle.backgroundColor = {1, 1, 1, 1};
    return player;
}

GameObject& BuildActionCamera(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    GameObject& o = rt.CreateObject("ActionCamera");
    auto& cam = o.AddComponent<Camera>();
    cam.fieldOfView = 45;
    cam.nearClipPlane = 0.05f;
    cam.farClipPlane = 2500;
    cam.depth = 2;
    cam.cullingMask = ~(1u << kGunViewLayer);
    cam.SetEnabled(false);
    auto& ear = o.AddComponent<AudioListener>();
    ear.SetEnabled(false);
    auto& action = o.AddComponent<AS_ActionCamera>();
    o.AddComponent<HowTo>();
    o.AddComponent<ShotRecorder>();
    o.AddComponent<ShotReplay>().labelstyle = ReplayLabelStyle();
    auto add = [&]<class P>(const char* name) {
        GameObject& p = rt.CreateObject(name, &o.transform());
        auto& preset = p.AddComponent<P>();
        preset.ActionCam = &action;
        action.ActionPresets.emplace_back(&preset);
    };
    add.operator()<AP_BulletFollowPreset>("BulletFollow");
    add.operator()<AP_FastHit>("FastHit");
    add.operator()<AP_HitSlowPreset>("HitSlow");
    add.operator()<AP_SlowHitPreset>("SlowHit");
    return o;
}

}  // namespace rl::content
