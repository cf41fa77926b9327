#include "content/rifles/shooting_prefabs.h"

#include <array>
#include <memory>
#include <vector>

#include "content/rifles/rifle_geometry.h"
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

// Where the hunter's eye can be in the rifle's own space, as points close enough together that
// the eye between them strays by under the margin. Settled, the rifle turns in its clips (the
// reload rolls it 28 degrees and tips it 12 forward, the shot tips it back) and trails a drag by a
// few degrees more, and shifts by its sway and its kick; as it shows, it rises from a metre below.
struct RiflePoses {
    Vec3 turnMin, turnMax;  // Euler degrees about the rest
    Bounds shift;           // of the rifle, in its own space
};
constexpr RiflePoses kSettled{
    {-20, -15, -18}, {10, 20, 36}, {{-0.06f, -0.08f, -0.15f}, {0.06f, 0.08f, 0.06f}}};
constexpr RiflePoses kRising{{-10, -10, -5}, {10, 10, 5}, {{-0.03f, -1.05f, -0.03f}, {0.03f, 0.03f, 0.03f}}};
constexpr float kTurnStep = 6;  // degrees between samples: the eye strays under 3 mm between them
constexpr float kEyeMargin = 0.01f;

std::vector<Vec3> GunViewEyes() {
    const Mat4 rest = glm::translate(Mat4(1), kRiflePlace) * glm::mat4_cast(math::Euler(kRifleTurn));
    const Vec3 eye = Vec3(glm::inverse(rest) * Vec4(0, kEyeHeight + kBobRest, 0, 1));
    std::vector<Vec3> out;
    auto steps = [](float from, float to) {
        std::vector<float> v;
        const int n = std::max(1, static_cast<int>(std::ceil((to - from) / kTurnStep)));
        for (int i = 0; i <= n; ++i)
            v.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(n));
        return v;
    };
    for (const RiflePoses& poses : {kSettled, kRising})
        for (float x : steps(poses.turnMin.x, poses.turnMax.x))
            for (float y : steps(poses.turnMin.y, poses.turnMax.y))
                for (float z : steps(poses.turnMin.z, poses.turnMax.z))
                    // A turned, shifted rifle sees the eye turned back; the shifts span a box, whose
                    // corners bound it.
                    for (int corner = 0; corner < 8; ++corner) {
                        const Bounds& s = poses.shift;
                        const Vec3 shift{corner & 1 ? s.max.x : s.min.x, corner & 2 ? s.max.y : s.min.y,
                                         corner & 4 ? s.max.z : s.min.z};
                        out.push_back(glm::inverse(math::Euler(x, y, z)) * (eye - shift));
                    }
    return out;
}

// The rifle's body as the hunter's eye meets it: the faces turned away from every place the eye
// can be are left out (the stock's far side and underside, the muzzle's and the objective's
// fronts), though the shop's stand shows the whole of it.
const MeshPtr& GunViewBody(int number) {
    static std::array<MeshPtr, kRifleCount> cache;
    MeshPtr& slot = cache[static_cast<size_t>(number - 1)];
    if (!slot) {
        const Mesh& whole = *RifleMeshes(number).body;
        slot = std::make_shared<Mesh>(rifle_geometry::FacingAny(whole, GunViewEyes(), kEyeMargin));
        slot->name = whole.name + " (gun view)";
    }
    return slot;
}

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
        model.transform().Find("Body")->gameObject().GetComponent<MeshRenderer>()->mesh = GunViewBody(n);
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
    // Higher than the gun view's 1, so once enabled this camera draws over both of the player's.
    cam.depth = 2;
    cam.cullingMask = ~(1u << kGunViewLayer);
    cam.SetEnabled(false);
    auto& ear = o.AddComponent<AudioListener>();
    ear.SetEnabled(false);
    auto& action = o.AddComponent<AS_ActionCamera>();
    o.AddComponent<HowTo>();
    o.AddComponent<ShotRecorder>();
    o.AddComponent<ShotReplay>().labelstyle = ReplayLabelStyle();
    // Makes each preset a child object that points back to the action camera, and appends it to
    // the list, so the order of the calls below sets the indices: BulletFollow is 0, SlowHit is 3.
    // The preset type cannot be deduced from the name argument, hence the explicit operator()
    // calls.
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
