// Scope extras: the practice target's time-scale rule, the casing's clinks and dust, short-lived
// effects, the dark zone's fades and the preset cycling aid.
#include "dump_json.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "shooting/as_sound_on_hit.h"
#include "shooting/scope_extras.h"
#include "shooting/shooting_dump.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

// Most of these tests build only the objects they need and step frames by hand, without a full
// hunter. Results are read from components, or by name when an effect makes or removes its own
// objects.
class Extras : public ShootingTest {
protected:
    // Objects marked as destroyed can still be in the list, so they are skipped; otherwise an
    // effect that is already over would still be counted.
    int Count(std::string_view name) const {
        int n = 0;
        for (auto& o : rt.objects()) n += !o->destroyed() && o->name == name;
        return n;
    }
};

// The wait is 5 times the time scale in game seconds: 5 at normal speed, and 1 at scale 0.2, which
// is 5 seconds of real time in both cases.
TEST_F(Extras, PracticeTargetStandsUpAfterFiveTimesTheTimeScale) {
    for (float scale : {1.f, 0.2f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        GameObject& target = rt.CreateObject("Dummy");
        target.transform().localPosition = {0, 1, 5};
        auto& dummy = rt.CreateObject("DummyStand").AddComponent<DummyTarget>();
        dummy.Target = &target;
        // A frame runs while the target still stands, so the stand has an upright pose to compare
        // with and return to.
        Frame();
        target.transform().SetRotation(math::Euler(80, 0, 0));  // knocked over
        target.transform().localPosition = {0, 0.2f, 5.5f};
        Frame();
        ASSERT_TRUE(dummy.hited);
        const float knocked = Time::time();
        ASSERT_TRUE(RunUntil([&] { return !dummy.hited; }, 10));
        // One frame adds kFrame * scale of game time, so the two-frame tolerance shrinks with the
        // scale too.
        EXPECT_NEAR(Time::time() - knocked, 5 * scale, 2 * kFrame * scale) << "game seconds";
        EXPECT_EQ(target.transform().localPosition, Vec3(0, 1, 5));
        EXPECT_LT(math::Angle(target.transform().rotation(), math::Identity()), 0.01f);
    }
}

TEST_F(Extras, ACasingClinksAndRaisesDustAtEveryBounce) {
    GameObject& shell = rt.Instantiate(content::ShellPrefab(), {0, 0.6f, 0}, math::Identity());
    shell.GetComponent<Rigidbody>()->SetVelocity({0, -3, 0});
    int clinks = 0, dusts = 0;
    bool wasPlaying = false;
    for (int i = 0; i < 180; ++i) {
        Frame();
        const bool playing = shell.GetComponent<AudioSource>()->isPlaying();
        // Counts only the change from silent to playing, so a clip lasting many frames is one
        // clink. A clink that begins before the last one ends is not counted, hence the check for
        // at least one.
        clinks += playing && !wasPlaying;
        wasPlaying = playing;
        // Dust copies vanish by themselves, so the highest number seen at once is kept instead of
        // the number left at the end.
        dusts = std::max(dusts, Count("ShellDust"));
    }
    EXPECT_GE(clinks, 1) << "a clink when it lands";
    EXPECT_GE(dusts, 1);
    Frames(200);
    EXPECT_EQ(Count("ShellDust"), 0) << "each dust copy is gone after 3 s at most";
}

TEST_F(Extras, ShortLivedEffectFadesItsLightAndGoes) {
    GameObject& fx = rt.CreateObject("Flash");
    auto& light = fx.AddComponent<Light>();
    light.intensity = 1;
    auto& p = fx.AddComponent<ParticleSetting>();
    p.PositionOffset = {0, 2, 0};
    Frame();
    EXPECT_EQ(fx.transform().position(), Vec3(0, 2, 0));
    float last = light.intensity;  // the light goes with its object: read it while it lives
    ASSERT_TRUE(RunUntil(
        [&] {
            // This check must come before the read: once the object is gone, the reference to its
            // light must not be used.
            if (rt.Find("Flash") == nullptr) return true;
            last = light.intensity;
            return false;
        },
        2));
    // The clock starts at 0 in this test, so the current time is also the effect's age.
    EXPECT_NEAR(Time::time(), 1 + kFrame, 2 * kFrame) << "the first frame after its second";
    // The light is not faded out fully: it falls from 1 to about half before the object goes.
    EXPECT_NEAR(last, 0.5f, 0.03f);
}

TEST_F(Extras, RemovesItselfAfterItsTime) {
    GameObject& label = rt.CreateObject("Label");
    label.AddComponent<destroyThisTimed>().destroyTime = 0.5f;
    // At about 60 frames a second, 29 frames are 0.48 s, just short of the set 0.5 s. The three
    // frames after that bring it to 0.53 s, just past it.
    Frames(29);
    EXPECT_NE(rt.Find("Label"), nullptr);
    Frames(3);
    EXPECT_EQ(rt.Find("Label"), nullptr);
}

TEST_F(Extras, FCyclesThePresetsThenBackToRandom) {
    GameObject& cam = content::BuildActionCamera(rt);
    auto& action = *cam.GetComponent<AS_ActionCamera>();
    auto& how = *cam.GetComponent<HowTo>();
    const char* names[] = {"Preset 0", "Preset 1", "Preset 2", "Preset 3", "Random Presets"};
    for (const char* name : names) {
        // The key is pressed and released with a frame for each, so that every round counts as a
        // new press and moves on by one preset.
        input().KeyDown("f");
        Frame();
        input().KeyUp("f");
        Frame();
        EXPECT_EQ(how.presetname, name);
    }
    // -1 stands for random choice, so the fifth press has gone past the last preset and not back
    // to preset 0.
    EXPECT_EQ(action.PresetIndex, -1);
}

TEST_F(Extras, NightVisionSetsUpItsFilter) {
    GameObject& cam = rt.CreateObject("Scope Camera");
    cam.AddComponent<Camera>();
    auto& nv = cam.AddComponent<NightVision>();
    nv.luminence = {0.2f, 0.8f, 0.2f, 1};
    Frames(2);
    ASSERT_TRUE(nv.mat);
    EXPECT_EQ(nv.mat->shader, "Image Effects/Night Vision");
    EXPECT_FLOAT_EQ(nv.mat->GetFloat("lum"), 0.8f);
    // The test never sets a noise factor, so this is the value the component supplies by itself.
    // The 0.8 above, in contrast, comes from the luminence given here.
    EXPECT_FLOAT_EQ(nv.mat->GetFloat("noiseFactor"), 0.005f);
}

TEST_F(Extras, DarkZoneFadesWhileThePlayerIsInside) {
    GameObject& sun = rt.CreateObject("Sun");
    auto& light = sun.AddComponent<Light>();
    light.intensity = 0.85f;
    GameObject& zone = rt.CreateObject("Dark");
    zone.transform().localPosition = {0, 1, 20};
    auto& box = zone.AddComponent<BoxCollider>();
    // The box is centred on z 20 and 6 deep, so it spans 17 to 23. The walker starts at z 0,
    // outside it.
    box.size = Vec3(6);
    box.isTrigger = true;
    auto& fade = zone.AddComponent<AtmoXfade>();
    fade.dirLight = &light;
    fade.fadeTime = 2;  // quick, for the test
    GameObject& walker = rt.CreateObject("Walker");
    auto& capsule = walker.AddComponent<CapsuleCollider>();
    capsule.sharedMaterialName = "Player";
    auto& rb = walker.AddComponent<Rigidbody>();
    rb.isKinematic = true;
    // One frame with the walker outside, so that the move that follows is an entry and not a start
    // inside the zone.
    Frame();
    walker.transform().localPosition = {0, 1, 20};  // into the zone
    // 120 frames are about 2 s, the whole fadeTime. The light limits are loose, as the test is
    // after the direction of the fade: from 0.85 down below 0.5, then up again past 0.6.
    Frames(120);
    EXPECT_EQ(fade.fadeState, AtmoXfade::FadeDark);
    EXPECT_LT(light.intensity, 0.5f);
    EXPECT_TRUE(rt.Get<RenderSettings>().fog);
    walker.transform().localPosition = {0, 1, 60};  // out again
    Frames(120);
    EXPECT_EQ(fade.fadeState, AtmoXfade::FadeBright);
    EXPECT_GT(light.intensity, 0.6f);
}

}  // namespace
}  // namespace rl::test

namespace rl::test {
namespace {

TEST_F(ShootingTest, StateDumpShowsTheRifleAndTheLook) {
    Player(3);
    holder().Shoot();
    Frame();
    const Json json = ParseDump(ShootingDumpJson(rt));
    // The values are those one frame after a single shot: the one cartridge is spent, its bullet
    // is in flight, and no action camera is present.
    const struct {
        const char* path;
        Json value;
    } fields[] = {{"/gun/name", "Gun3"},   {"/gun/gunState", 1},       {"/gun/AmmoIn", 0},
                  {"/gun/Zooming", false}, {"/actionCamera", nullptr}, {"/bullets", 1}};
    // A path that is not in the dump reads as "missing", which differs from null. So actionCamera
    // must be written out as null and not simply left out.
    for (const auto& f : fields)
        EXPECT_EQ(json.value(JsonPath(f.path), Json("missing")), f.value) << f.path << " in " << json;
}

}  // namespace
}  // namespace rl::test
