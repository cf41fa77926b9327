// The last-shot replay on real hunts: the recording runs from the trigger until the animal killed
// lies still; the replay poses exactly what was recorded, the same way every time, and leaves the
// hunt as it stood, so a hunt with a replay in it ends as one without; the buttons come with a kill.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/state_json.h"
#include "equip_rifle.h"
#include "map_hunt_fixture.h"
#include "mission/shot_card.h"
#include "platform/core/animation.h"
#include "platform/core/time.h"
#include "platform/files/png_file.h"
#include "platform/render/frame_capture.h"
#include "platform/render/render.h"
#include "platform/services/device.h"
#include "shooting/as_action_camera.h"
#include "shooting/shot_recorder.h"
#include "shooting/shot_replay.h"
#include "state/button_layout.h"
#include "state/hud_places.h"
#include "state/level_start.h"
#include "state/virtual_canvas.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Everything a replay could disturb, as text: the state dump, and every object's transform,
// cameras, renderers' visibility and clips.
std::string WholeState(Runtime& rt) {
    std::string out = StateJson(rt);
    char buf[160];
    for (const auto& o : rt.objects()) {
        if (o->destroyed()) continue;
        const Transform& t = o->transform();
        std::snprintf(buf, sizeof buf, "%s %a %a %a %a %a %a %a %d\n", o->name.c_str(), t.localPosition.x,
                      t.localPosition.y, t.localPosition.z, t.localRotation.x, t.localRotation.y,
                      t.localRotation.z, t.localRotation.w, o->activeSelf());
        out += buf;
        for (const Camera* c : o->GetComponents<Camera>())
            out += "camera " + std::to_string(c->enabled()) + " " + std::to_string(c->fieldOfView) + "\n";
        for (const MeshRenderer* r : o->GetComponents<MeshRenderer>()) out += r->visible() ? "v" : "h";
        for (const Animation* a : o->GetComponents<Animation>())
            for (const auto& s : a->states()) {
                std::snprintf(buf, sizeof buf, "clip %s %a %a %d\n", s->name().c_str(), s->time, s->weight,
                              s->playing());
                out += buf;
            }
    }
    return out;
}

// Where the replay put things this frame.
struct Shown {
    size_t step;
    LocalPose view, bullet;
    std::vector<LocalPose> chain, parts;
    bool operator==(const Shown&) const = default;
};

class ShotReplayTest : public MapHunt {
protected:
    ShotRecorder& recorder() { return *rt.FindObjectOfType<ShotRecorder>(); }
    ShotReplay& replay() { return *rt.FindObjectOfType<ShotReplay>(); }

    // Plays a level (the first stag level unless told) until the first kill's recording is complete.
    void HuntToFirstReplay(const LevelRecord& level = FamilyLevel(Animal::Stag, 1)) {
        Choose(level);
        Input& in = rt.Get<Input>();
        for (int i = 0; i < static_cast<int>(60 / kFrame) && !recorder().last(); ++i) {
            hunter.BeforeFrame(rt, in);
            rt.Step(kFrame);
        }
        ASSERT_TRUE(recorder().last()) << "no kill recorded";
    }

    Shown Now() {
        Shown s{replay().step(), LocalPoseOf(replay().transform()), {}, {}, {}};
        if (GameObject* b = replay().standIn()) s.bullet = LocalPoseOf(b->transform());
        for (Transform* t : ChainOf(*recorder().last()->model)) s.chain.push_back(LocalPoseOf(*t));
        for (Transform* t : PartsOf(recorder().last()->model->transform().root(), ShotRecorder::kMaxParts))
            s.parts.push_back(LocalPoseOf(*t));
        return s;
    }

    // Plays the replay to its end, one held frame at a time, returning what each frame showed.
    std::vector<Shown> PlayThrough() {
        std::vector<Shown> frames;
        EXPECT_TRUE(replay().Play());
        for (int i = 0; i < 2000 && replay().playing(); ++i) {
            frames.push_back(Now());
            rt.Step(kFrame);
        }
        EXPECT_FALSE(replay().playing());
        return frames;
    }

    void Tap(Rect canvasRect) {
        Input& in = rt.Get<Input>();
        const float sx = 1280 / kCanvasWidth, sy = 720 / kHudCanvasHeight;
        const Vec2 at{(canvasRect.x + canvasRect.width / 2) * sx,
                      (canvasRect.y + canvasRect.height / 2) * sy};
        in.FingerDown(9, at);
        rt.Step(kFrame);
        in.FingerUp(9);
        rt.Step(kFrame);
    }
};

TEST_F(ShotReplayTest, TheRecordingRunsFromTheTriggerUntilTheAnimalLiesStill) {
    struct Case {
        Animal family;
        int level;
        const char* animal;
    };
    // A stag's death clip, and a duck's fall from the sky under its own weight.
    for (const Case c : {Case{Animal::Stag, 1, "Stag"}, Case{Animal::Duck, 1, "Duck"}}) {
        SCOPED_TRACE(c.animal);
        ResetMissionState();
        HuntToFirstReplay(FamilyLevel(c.family, c.level));
        const ShotRecording& rec = *recorder().last();
        ASSERT_GT(rec.steps.size(), 10u);
        EXPECT_LT(rec.steps.size(), ShotRecorder::kMaxSteps) << "ended by stillness, not the cap";
        EXPECT_EQ(rec.animal, c.animal);
        EXPECT_TRUE(rec.model->transform().root().gameObject().GetComponentInChildren<HitReceiver>(true));
        // The trigger's moment: the bullet at the muzzle, beside the player's eye, not yet drawn.
        const Vec3 eye = rec.steps[0].playerView.position;
        EXPECT_LT(glm::distance(rec.steps[0].bullet.position, eye), 1.5f);
        EXPECT_FALSE(rec.steps[0].bulletShown);
        EXPECT_GT(rec.strikeStep, 0u);
        EXPECT_GE(rec.killStep, rec.strikeStep);
        EXPECT_TRUE(rec.steps[rec.strikeStep - 1].parts.empty())
            << "before the strike only the model's place";
        EXPECT_FALSE(rec.steps[0].chain.empty()) << "the animal was followed from the trigger";
        EXPECT_FALSE(rec.steps[rec.strikeStep].parts.empty());
        // The death moved it, and the recording stopped once it had stopped moving.
        const auto& last = rec.steps.back().parts;
        EXPECT_NE(rec.steps[rec.strikeStep].parts, last);
        EXPECT_EQ(rec.steps[rec.steps.size() - 2].parts, last);
        bool action = false;
        for (const ReplayStep& s : rec.steps) action |= s.actionView;
        EXPECT_TRUE(action) << "the action camera's view is in it";
    }
}

TEST_F(ShotReplayTest, TheReplayShowsExactlyWhatWasRecordedTheSameWayEachTime) {
    HuntToFirstReplay();
    const ShotRecording& rec = *recorder().last();
    const std::vector<Shown> first = PlayThrough();
    ASSERT_GT(first.size(), rec.steps.size() / 3);
    // The view: the player's until the action camera takes the screen, then the action camera's,
    // and its last one after it lets go.
    std::vector<ViewPose> views;
    const ViewPose* held = nullptr;  // the action camera's latest
    bool letGo = false;
    for (const ReplayStep& r : rec.steps) {
        letGo |= held && !r.actionView;
        if (r.actionView) held = &r.actionCamera;
        views.push_back(held ? *held : r.playerView);
    }
    EXPECT_TRUE(held && letGo) << "the shot had all three parts";
    size_t previous = 0;
    for (const Shown& s : first) {
        SCOPED_TRACE(s.step);
        ASSERT_LT(s.step, rec.steps.size());
        EXPECT_GE(s.step, previous) << "never backwards";
        previous = s.step;
        const ReplayStep& r = rec.steps[s.step];
        EXPECT_EQ(s.view, (LocalPose{views[s.step].position, views[s.step].rotation}));
        EXPECT_EQ(s.bullet, r.bullet);
        // Before the strike the model's place exactly, its parts as the clips pose them; after it
        // every part.
        EXPECT_EQ(s.chain, r.chain);
        if (!r.parts.empty()) {
            EXPECT_EQ(s.parts, r.parts);
        }
    }
    EXPECT_EQ(first.front().step, 0u);
    EXPECT_EQ(first.back().step, rec.steps.size() - 1) << "played to its end";

    // The clips as the animation system held them, frame by frame.
    ASSERT_TRUE(replay().Play());
    const Animation& clips = *rec.model->GetComponent<Animation>();
    for (int i = 0; i < 2000 && replay().playing(); ++i) {
        const ReplayStep& r = rec.steps[replay().step()];
        const std::vector<ClipPose> now = clips.Poses();
        ASSERT_EQ(now.size(), r.clips.size());
        for (size_t k = 0; k < now.size(); ++k) {
            EXPECT_EQ(now[k].state, r.clips[k].state);
            EXPECT_EQ(now[k].time, r.clips[k].time);
            EXPECT_EQ(now[k].weight, r.clips[k].weight);
        }
        rt.Step(kFrame);
    }

    EXPECT_EQ(PlayThrough(), first) << "the same shot looks the same every time";
}

TEST_F(ShotReplayTest, AReplayLeavesTheHuntAsItStoodAndTheBackKeyEndsItEarly) {
    HuntToFirstReplay();
    const std::string before = WholeState(rt);
    const size_t objects = rt.objects().size();
    PlayThrough();
    EXPECT_EQ(WholeState(rt), before);
    EXPECT_EQ(rt.objects().size(), objects) << "the stand-in went with the replay";

    ASSERT_TRUE(replay().Play());
    for (int i = 0; i < 10; ++i) rt.Step(kFrame);
    ASSERT_TRUE(replay().playing());
    rt.Get<Input>().KeyDown("back");
    rt.Step(kFrame);
    rt.Get<Input>().KeyUp("back");
    EXPECT_FALSE(replay().playing());
    EXPECT_FALSE(rt.held());
    EXPECT_EQ(WholeState(rt), before);
}

// A player holding a pad is told its B ends the replay, and it does.
TEST_F(ShotReplayTest, APadPlayerIsToldBEndsTheReplay) {
    HuntToFirstReplay();
    auto hint = [] {
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text.find("to return") != std::string::npos) return t.text;
        return std::string();
    };
    ASSERT_TRUE(replay().Play());
    rt.Step(kFrame);
    EXPECT_EQ(hint(), ShotReplay::ReturnHint(false));
    Input& input = rt.Get<Input>();
    input.PadAdded(0);
    rt.Step(kFrame);
    EXPECT_EQ(hint(), ShotReplay::ReturnHint(true));
    EXPECT_NE(ShotReplay::ReturnHint(true), ShotReplay::ReturnHint(false));
    input.PadButtonDown(0, PadButton::B);
    rt.Step(kFrame);
    input.PadButtonUp(0, PadButton::B);
    EXPECT_FALSE(replay().playing());
}

TEST_F(ShotReplayTest, TheGameMayEndWhileAReplayPlays) {
    HuntToFirstReplay();
    ASSERT_TRUE(replay().Play());
    for (int i = 0; i < 3; ++i) rt.Step(kFrame);
    EXPECT_TRUE(rt.held());  // the runtime goes with the test, stand-in and hold included
}

// A whole hunt of its own runtime: to the first replay, optionally watched, then on for 4 s.
std::string HuntWithReplay(bool watch) {
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    Random::Seed(7);
    Runtime rt;
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(1280, 720);
    RegisterGameScenes(rt);
    Autoplay hunter(rt);
    const LevelRecord& level = FamilyLevel(Animal::Stag, 1);
    EquipBoughtRifle(level.rifle);
    StartLevelSelection(level);
    rt.LoadScene(level.scene);
    constexpr float kFrame = 1.f / 30;
    Input& in = rt.Get<Input>();
    auto frame = [&] {
        hunter.BeforeFrame(rt, in);
        rt.Step(kFrame);
    };
    ShotRecorder* recorder = nullptr;
    for (int i = 0; i < 1800 && !(recorder && recorder->last()); ++i) {
        frame();
        recorder = rt.FindObjectOfType<ShotRecorder>();
    }
    if (!recorder || !recorder->last()) return "no kill recorded";
    if (watch) {
        ShotReplay& replay = *rt.FindObjectOfType<ShotReplay>();
        replay.Play();
        for (int i = 0; i < 100 && replay.playing(); ++i) rt.Step(kFrame);  // to near its end, at least
        replay.Stop();
    }
    for (int i = 0; i < 120; ++i) frame();
    return WholeState(rt);
}

TEST(ShotReplayHunt, AHuntGoesOnAfterAReplayExactlyAsWithout) {
    const std::string without = HuntWithReplay(false);
    EXPECT_EQ(HuntWithReplay(true), without);
}

TEST_F(ShotReplayTest, TheButtonsComeWithAKill) {
    Choose(FamilyLevel(Animal::Stag, 1));
    ASSERT_TRUE(!Play(3, false));
    FireOnceAtNothing();
    for (int i = 0; i < 60; ++i) rt.Step(kFrame);
    EXPECT_FALSE(recorder().last()) << "a miss leaves nothing to replay";
    Tap(ShotCard::ReplayButtonRect());
    EXPECT_FALSE(replay().playing());

    ShotLogState::kills.clear();
    Input& in = rt.Get<Input>();
    // The hunter's kill; the hunter holds its fire while the body falls, and the hunt is stopped the
    // moment the kill's recording is complete, while the card shows.
    for (int i = 0; i < static_cast<int>(60 / kFrame) && ShotLogState::kills.empty(); ++i) {
        hunter.BeforeFrame(rt, in);
        rt.Step(kFrame);
    }
    for (int i = 0; i < static_cast<int>(10 / kFrame) && !recorder().last(); ++i) rt.Step(kFrame);
    ASSERT_TRUE(recorder().last());
    ASSERT_TRUE(rt.FindObjectOfType<ShotCard>()->Showing());
    Tap(ShotCard::ReplayButtonRect());
    EXPECT_TRUE(replay().playing()) << "the card's Replay";
    replay().Stop();
    // A headless run draws no pictures, so it offers no Save.
    Tap(ShotCard::SaveButtonRect());
    EXPECT_FALSE(replay().playing());
    EXPECT_FALSE(replay().Save());
    EXPECT_EQ(replay().message(), "Saving a replay needs the game's window");
    EXPECT_EQ(Device::notice(), replay().message());

    ASSERT_TRUE(Play(120));
    ASSERT_TRUE(GUI_Controller::missionsuccess);
    rt.Step(kFrame);
    Tap(rt.FindObjectOfType<GUI_Controller>()->ReplayButtonRect());
    EXPECT_TRUE(replay().playing()) << "the success screen's Replay";
    replay().Stop();
}

// A duck shot from the sky and watched falling in slow motion takes longer than the card's 3 s to come
// to rest: the card waits for its recording, then offers its REPLAY for a while. A fire button dropped
// onto REPLAY sits beside it, so the tap replays.
TEST_F(ShotReplayTest, AFallingDucksCardWaitsForItsReplay) {
    ButtonLayout::Place(ButtonLayout::Control::Fire,
                        ButtonLayout::Centre(HudPlaces::FromHudCanvas(HudPlaces::kShotReplay)));
    Choose(FamilyLevel(Animal::Duck, 2));  // three ducks, so the hunt goes on after two
    const ShotCard& card = *rt.FindObjectOfType<ShotCard>();
    Input& in = rt.Get<Input>();
    for (int i = 0; i < static_cast<int>(60 / kFrame) && ShotLogState::kills.empty(); ++i) {
        hunter.BeforeFrame(rt, in);
        rt.Step(kFrame);
    }
    ASSERT_FALSE(ShotLogState::kills.empty());
    ASSERT_FALSE(recorder().last());
    const float killedAt = Time::realtimeSinceStartup();
    // The hunter holds his fire while the duck falls, in slow motion however the action camera left it.
    for (int i = 0; i < static_cast<int>(ShotCard::kWaitSeconds / kFrame) && !recorder().last(); ++i) {
        Time::SetTimeScale(0.4f);
        rt.Step(kFrame);
        EXPECT_TRUE(recorder().last() || card.Showing()) << "the card waits while it falls";
    }
    ASSERT_TRUE(recorder().last());
    Time::SetTimeScale(1);
    const float recordedAfter = Time::realtimeSinceStartup() - killedAt;
    ASSERT_GT(recordedAfter, ShotCard::kShowSeconds) << "a fall longer than the card's own time";
    ASSERT_LT(recordedAfter, ShotCard::kWaitSeconds);
    for (int i = 0; i < static_cast<int>((ShotCard::kOfferSeconds - 0.5f) / kFrame); ++i) rt.Step(kFrame);
    ASSERT_TRUE(card.Showing()) << "REPLAY is offered for a while once the recording is complete";
    Tap(ShotCard::ReplayButtonRect());
    EXPECT_TRUE(replay().playing()) << "the card's Replay, not the fire button beside it";
    replay().Stop();
    for (int i = 0; i < static_cast<int>(1 / kFrame); ++i) rt.Step(kFrame);
    EXPECT_FALSE(card.Showing());

    // The next kill's card offers no REPLAY until its own recording is complete: the one kept is
    // still the first duck's.
    for (int i = 0; i < static_cast<int>(60 / kFrame) && ShotLogState::kills.size() < 2; ++i) {
        hunter.BeforeFrame(rt, in);
        rt.Step(kFrame);
    }
    ASSERT_EQ(ShotLogState::kills.size(), 2u);
    rt.Step(kFrame);
    ASSERT_TRUE(card.Showing());
    ASSERT_FALSE(GUI_Controller::missionsuccess);
    ASSERT_TRUE(replay().HasReplay()) << "the first duck's";
    Tap(ShotCard::ReplayButtonRect());
    EXPECT_FALSE(replay().playing()) << "not this card's kill";
}

TEST_F(ShotReplayTest, ASaveIntoAFolderThatCannotBeMadeSaysSoOnScreen) {
    HuntToFirstReplay();
    TempFolder home;
    WriteText(home / "Pictures", "a file where the folder would go");
    const char* oldHome = std::getenv("HOME");
    const std::string keep = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    rt.Get<FrameCapture>().SetAvailable(true);  // as a window would
    EXPECT_FALSE(replay().Save());
    setenv("HOME", keep.c_str(), 1);
    EXPECT_FALSE(replay().playing());
    EXPECT_FALSE(rt.held());
    EXPECT_EQ(replay().message().rfind("Replay not saved: cannot make the folder " + home / "Pictures", 0),
              0u)
        << replay().message();
    EXPECT_EQ(Device::notice(), replay().message());
    EXPECT_EQ(ReadText(home / "Pictures"), "a file where the folder would go");
}

// A save the disk refuses part-way (a small volume fills) leaves nothing of itself behind: the
// pictures already written and the replay's folder go, and the player is told why.
TEST_F(ShotReplayTest, ASaveTheDiskRefusesPartWayLeavesNothingBehind) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    HuntToFirstReplay();
    TempFolder home;
    const fs::path pictures = home / "Pictures";
    fs::create_directories(pictures);
    // Noise does not compress: each picture is as large as its pixels, so the volume holds two.
    const int w = ShotReplay::kSaveWidth, h = ShotReplay::kSaveWidth * 9 / 16;
    std::vector<uint8_t> noise(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    uint32_t seed = 12345;
    for (uint8_t& b : noise) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    const size_t picture = noise.size();
    const std::string size = "size=" + std::to_string(picture * 5 / 2);
    if (mount("tmpfs", pictures.c_str(), "tmpfs", 0, size.c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const char* oldHome = std::getenv("HOME");
    const std::string keep = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    FrameCapture& capture = rt.Get<FrameCapture>();
    capture.SetAvailable(true);  // this test serves the pictures as a window would
    const bool started = replay().Save();
    int written = 0;
    for (int i = 0; i < 2000 && replay().saving(); ++i) {
        rt.Step(kFrame);
        for (const CaptureRequest& r : capture.TakeRequests()) {
            std::string error;
            const bool ok = WritePngFile(r.path, w, h, noise, error);
            written += ok ? 1 : 0;
            capture.Report({r.path, ok, error});
        }
    }
    setenv("HOME", keep.c_str(), 1);
    const bool stillSaving = replay().saving();
    std::vector<fs::path> left;
    for (const auto& e : fs::recursive_directory_iterator(pictures)) left.push_back(e.path());
    umount2(pictures.c_str(), MNT_DETACH);
    ASSERT_TRUE(started) << replay().message();
    EXPECT_FALSE(stillSaving);
    EXPECT_EQ(written, 2) << "the volume took two pictures before it filled";
    EXPECT_TRUE(left.empty()) << left.size() << " left, first " << (left.empty() ? "" : left[0].string());
    EXPECT_EQ(replay().message().rfind("Replay not saved: cannot write ", 0), 0u) << replay().message();
    EXPECT_NE(replay().message().find("No space left"), std::string::npos) << replay().message();
    EXPECT_FALSE(rt.held()) << "the hunt goes on";
}

TEST(ShotReplayFolder, IsNamedFromTheDateTheAnimalAndTheLevelOnly) {
    setenv("TZ", "UTC", 1);
    tzset();
    const std::time_t when = 1798090812;  // 2026-12-24 05:40:12 UTC
    EXPECT_EQ(ShotReplay::FolderName(when, "Stag", "Level6"),
              "Ridgeline replay 2026-12-24 05-40-12 Stag Level6");
    EXPECT_EQ(ShotReplay::FolderName(when, "", ""), "Ridgeline replay 2026-12-24 05-40-12");
    EXPECT_EQ(ShotReplay::FolderName(when, "Wolf", "../Level2"),
              "Ridgeline replay 2026-12-24 05-40-12 Wolf ___Level2");
}

}  // namespace
}  // namespace rl::test
