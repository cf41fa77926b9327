/*
 * Steps a small deer hierarchy through clips whose poses can be worked out by hand, then checks
 * clip time, weight and playing state against the transforms. The fixture builds the parts, three
 * clips and an Animation component afresh for each test. A test starts a clip, advances frames
 * with Run and compares head yaw or body position with the value its keys give at that time.
 * Automatic play is off, so the deer moves only once a test asks.
 */
#include <gtest/gtest.h>

#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

using namespace rl;

namespace {

// At 0.05 s a frame, 20 frames make one second, which turns the frame counts below into clip
// times.
constexpr float kDt = 0.05f;

// A deer's neck chain with a looping head turn, a faster trot, and a once-only fall of the body.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.time().fixedDeltaTime = 0;
        // The walk starts and ends at yaw 0, so wrapping from 1 s to 0 s causes no jump in the
        // pose.
        auto walk = std::make_shared<AnimationClip>("walk", 1.f);
        walk->AddRotationKey("Body/Neck/Head", 0, math::Identity())
            .AddRotationKey("Body/Neck/Head", 0.5f, math::Euler(0, 90, 0))
            .AddRotationKey("Body/Neck/Head", 1, math::Identity());
        // Both keys hold -40, so the head yaw shows that trot is in control whatever its time is.
        auto trot = std::make_shared<AnimationClip>("trot", 0.5f);
        trot->AddRotationKey("Body/Neck/Head", 0, math::Euler(0, -40, 0));
        trot->AddRotationKey("Body/Neck/Head", 0.5f, math::Euler(0, -40, 0));
        auto fall = std::make_shared<AnimationClip>("fall", 0.5f, WrapMode::Once);
        fall->AddPositionKey("Body", 0, Vec3(0, 1, 0)).AddPositionKey("Body", 0.5f, Vec3(0, 0.2f, 0));
        fall->AddRotationKey("Body", 0.5f, math::Euler(0, 0, 80));
        fall->AddRotationKey("Body", 0, math::Identity());  // out of order on purpose

        // The names and nesting must match the track paths, which start below the object holding
        // the Animation: "Body/Neck/Head" leaves out "Deer".
        deer = &rt.CreateObject("Deer");
        body = &rt.CreateObject("Body", &deer->transform());
        neck = &rt.CreateObject("Neck", &body->transform());
        head = &rt.CreateObject("Head", &neck->transform());
        anim = &deer->AddComponent<Animation>();
        anim->playAutomatically = false;
        // The walk has to be added first: the default clip test expects the first clip to play by
        // itself.
        anim->AddClip(walk);
        anim->AddClip(trot);
        anim->AddClip(fall);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Step(kDt);
    }
    // Signed yaw, so that trot's turn reads as -40 and not as 320.
    float HeadYaw() const { return math::DeltaAngle(0, head->transform().localEulerAngles().y); }

    Runtime rt;
    GameObject *deer, *body, *neck, *head;
    Animation* anim;
};

TEST_F(AnimationTest, PlayKeepsARunningClipAndStartsAnotherAlone) {
    ASSERT_TRUE(anim->Play("walk"));
    Run(4);
    ASSERT_TRUE(anim->Play("walk"));  // already playing: not restarted
    Run(2);
    // Six frames give 0.3 s; a restart at the second Play would leave only 0.1 s.
    EXPECT_NEAR(anim->State("walk").time, 6 * kDt, 1e-5);

    ASSERT_TRUE(anim->Play("trot", PlayMode::StopAll));
    EXPECT_FALSE(anim->IsPlaying("walk"));
    EXPECT_TRUE(anim->IsPlaying("trot"));
    Run(1);
    EXPECT_NEAR(anim->State("trot").time, kDt, 1e-5);
    EXPECT_NEAR(HeadYaw(), -40, 0.1);  // no blend: the new clip owns the pose at once
    EXPECT_FLOAT_EQ(anim->State("trot").weight, 1);
}

TEST_F(AnimationTest, NormalizedTimeGrowsAtSpeedTimesScaledGameTime) {
    struct Case {
        float speed, timeScale;
        int frames;
    };
    for (Case c : {Case{1, 1, 30}, Case{2, 1, 30}, Case{0.5f, 1, 10}, Case{1, 0.25f, 40}, Case{3, 0, 20}}) {
        // Without the stop, Play would keep the running walk and carry the last case's time into
        // this one.
        anim->Stop();
        anim->Play("walk");
        anim->State("walk").speed = c.speed;
        rt.time().timeScale = c.timeScale;
        // One frame poses the head for this case before the yaw is read; otherwise the frozen case
        // would compare against the previous case's pose.
        Run(1);
        const float yawBefore = HeadYaw();
        Run(c.frames - 1);
        // The divisor is the walk's length of 1 s. Speed 2 for 30 frames gives 30 * 0.05 * 2 = 3,
        // three full rounds.
        const float expected = c.frames * kDt * c.timeScale * c.speed / 1.f;
        EXPECT_NEAR(anim->State("walk").normalizedTime(), expected, 1e-4)
            << "speed " << c.speed << " time scale " << c.timeScale;
        EXPECT_TRUE(anim->IsPlaying("walk"));  // a loop grows past 1 and keeps going
        if (c.timeScale == 0) {
            EXPECT_FLOAT_EQ(HeadYaw(), yawBefore);  // frozen pose
        }
    }
}

TEST_F(AnimationTest, PartsTakeTheSampledPose) {
    anim->Play("walk");
    Run(5);  // 0.25 s: halfway to the 90 degree key
    EXPECT_NEAR(HeadYaw(), 45, 0.1);
    Run(10);  // 0.75 s: halfway back
    EXPECT_NEAR(HeadYaw(), 45, 0.1);
    Run(7);  // 1.1 s wraps to 0.1 s
    // 0.1 s is a fifth of the way to the key at 0.5 s, and a fifth of 90 is 18.
    EXPECT_NEAR(HeadYaw(), 18, 0.1);
    EXPECT_EQ(body->transform().localPosition, Vec3(0));  // parts without tracks are left alone
}

TEST_F(AnimationTest, OnceClipStopsAtItsEndAndHoldsTheLastPose) {
    anim->Play("fall");
    Run(5);
    EXPECT_TRUE(anim->IsPlaying("fall"));
    // 0.25 s is half of the fall, so the height is midway between 1 and 0.2.
    EXPECT_NEAR(body->transform().localPosition.y, 0.6f, 1e-4);
    // Eleven frames reach 0.55 s, just past the clip's end at 0.5 s.
    Run(6);
    EXPECT_FALSE(anim->IsPlaying("fall"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(body->transform().localPosition.y, 0.2f, 1e-5);
    EXPECT_NEAR(math::Angle(body->transform().localRotation, math::Euler(0, 0, 80)), 0, 0.05);
    body->transform().localPosition.y = 5;  // nothing samples a stopped clip
    Run(3);
    EXPECT_FLOAT_EQ(body->transform().localPosition.y, 5);
    anim->Play("fall");  // an ended clip starts over
    Run(1);
    // One frame is a tenth of the fall: 1 - 0.08 = 0.92. Resuming from the old end would give 0.2
    // instead.
    EXPECT_NEAR(body->transform().localPosition.y, 1 - 0.8f * kDt / 0.5f, 1e-4);
}

TEST_F(AnimationTest, ClampForeverHoldsTheEndAndKeepsPlaying) {
    anim->State("fall").wrapMode = WrapMode::ClampForever;
    anim->Play("fall");
    // One second is twice the clip's length, so a Once clip would have stopped by now.
    Run(20);
    EXPECT_TRUE(anim->IsPlaying("fall"));
    EXPECT_NEAR(body->transform().localPosition.y, 0.2f, 1e-5);
}

TEST_F(AnimationTest, CrossFadeBlendsAndEndsOnTheTargetAlone) {
    anim->Play("walk");
    Run(10);  // head at 90 in walk
    ASSERT_TRUE(anim->CrossFade("trot", 0.4f));
    Run(4);  // halfway through the fade
    EXPECT_TRUE(anim->IsPlaying("walk"));
    EXPECT_TRUE(anim->IsPlaying("trot"));
    EXPECT_NEAR(anim->State("walk").weight, 0.5f, 1e-4);
    EXPECT_NEAR(anim->State("trot").weight, 0.5f, 1e-4);
    // The walk has run on to 0.7 s, where its own yaw is 54. The bounds leave the blend formula
    // open and only ask for a yaw between the two clips.
    const float mid = HeadYaw();
    EXPECT_GT(mid, -40);
    EXPECT_LT(mid, 70);
    Run(5);
    EXPECT_FALSE(anim->IsPlaying("walk"));
    EXPECT_TRUE(anim->IsPlaying("trot"));
    EXPECT_FLOAT_EQ(anim->State("trot").weight, 1);
    EXPECT_NEAR(HeadYaw(), -40, 0.1);
}

TEST_F(AnimationTest, DefaultClipPlaysByItselfAndCopiesAnimateTheirOwnParts) {
    auto& other = rt.CreateObject("Herd");
    {
        // The flag and the new parent are both set before the scope closes, so the first frame
        // already sees them.
        Runtime::BuildScope scope(rt);
        auto& copy = rt.Instantiate(*deer);
        copy.GetComponent<Animation>()->playAutomatically = true;
        copy.transform().SetParent(&other.transform());
    }
    Run(5);
    Transform* copyHead = other.transform().Find("Deer/Body/Neck/Head");
    ASSERT_NE(copyHead, nullptr);
    EXPECT_TRUE(other.GetComponentInChildren<Animation>()->IsPlaying("walk"));  // the first clip added
    EXPECT_NEAR(math::DeltaAngle(0, copyHead->localEulerAngles().y), 45, 0.1);
    EXPECT_FLOAT_EQ(HeadYaw(), 0);  // the original stays still
}

TEST_F(AnimationTest, BadNamesAndMissingPartsWarnWithoutHarm) {
    EXPECT_FALSE(anim->Play("gallop"));
    EXPECT_FALSE(anim->CrossFade("gallop"));
    anim->State("gallop").speed = 2;  // a stand-in, not a crash
    EXPECT_FALSE(anim->isPlaying());

    auto stray = std::make_shared<AnimationClip>("stray", 1.f);
    // The missing part comes before the real one, so giving up at the first track that finds
    // nothing would fail the yaw check.
    stray->AddRotationKey("Body/Tail", 0, math::Euler(0, 30, 0));
    stray->AddRotationKey("Body/Neck/Head", 0, math::Euler(0, 30, 0));
    anim->AddClip(stray);
    anim->Play("stray");
    Run(2);
    EXPECT_NEAR(HeadYaw(), 30, 0.1);  // the parts that exist still move
}

TEST_F(AnimationTest, RemovedPartsAreSkipped) {
    anim->Play("walk");
    Run(1);
    // The head is the walk's only track target, so the later frames play a clip with nothing left
    // to move. HeadYaw must not be called from here on.
    rt.Destroy(*head);
    Run(3);
    EXPECT_TRUE(anim->IsPlaying("walk"));
}

}  // namespace
