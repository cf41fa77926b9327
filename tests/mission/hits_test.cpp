// Hit receivers, bullet catchers and the damage model.
#include "test_map.h"

#include "content/sounds/sounds.h"
#include "mission/bullet_catchers.h"
#include "mission/status.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "shooting/as_action_camera.h"
#include "shooting/as_sound_on_hit.h"

namespace rl::test {
namespace {

// Starts each test in a running hunt with a target of five kills and 60 seconds, so the one or two
// kills and few seconds used here end nothing. The scene must be loaded before Begin.
class Hits : public Hunt {
protected:
    void SetUp() override {
        Hunt::SetUp();
        Select(5, 60);
        Load(scenes::Level1);
        Begin();
    }
    // Takes the hit zone from the animal's first child, with no null checks: the animal must exist
    // under this name, and its zone must stay its first child.
    Hit_Body& zone(std::string_view animalName) {
        return *rt.Find(animalName)->transform().GetChild(0)->gameObject().GetComponent<Hit_Body>();
    }
    // A bullet's ray meeting the zone's own object, as the bullet reports it.
    // The sound emitter a hit left, and whether it sounds one of `clip`.
    bool Sounded(const char* clip) {
        // Callers also rely on this frame: animals react to a hit in the step after it, so checks
        // of dead can follow a call to Sounded.
        rt.Step(kFrame);  // the emitter starts its clip in its first frame
        for (auto* e : rt.FindObjectsOfType<AS_SoundOnHit>())
            if (e->audiosource && e->audiosource->isPlaying() && e->Sounds.size() == 1 &&
                e->Sounds[0]->name() == clip)
                return true;
        return false;
    }
    // Builds a hit record with the receiver's own object as the one struck. The default point is
    // arbitrary, for tests that don't check the place.
    static HitRecord At(AS_BulletHiter& receiver, Vec3 point = {1, 2, 3}) {
        return {point, {0, 1, 0}, nullptr, &receiver.gameObject()};
    }
};

TEST_F(Hits, BodyHitNamesTheAnimalWhichThenDies) {
    Hit_Body& body = zone("Wolf");
    body.Sounds = {content::Sound("impact_flesh")};
    body.OnHit(At(body), nullptr);
    EXPECT_TRUE(body.bodyshoot);
    EXPECT_EQ(body.bodyname, "Wolf");
    EXPECT_EQ(Hit_Body::name, "Wolf");
    EXPECT_TRUE(Sounded("impact_flesh"));
    EXPECT_TRUE(animal("Wolf").dead);
    EXPECT_FALSE(animal("Stag").dead);
    EXPECT_EQ(DragonCounter::killedanimals, 1);
}

// Hit_Body::name is shared by all zones and holds one name. The second hit overwrites "Stag"
// before a step lets the animals read it, so the first hit is lost.
TEST_F(Hits, TheNameWrittenLastInOneStepIsTheOneThatDies) {
    zone("Stag").OnHit(At(zone("Stag")), nullptr);
    zone("Wolf").OnHit(At(zone("Wolf")), nullptr);
    rt.Step(kFrame);
    EXPECT_FALSE(animal("Stag").dead);
    EXPECT_TRUE(animal("Wolf").dead);
}

TEST_F(Hits, SameNamedAnimalsDieFromOneBodyHit) {
    rt.Find("Stag")->name = "Deer";
    rt.Find("Wolf")->name = "Deer";
    // Either zone will do. Only the animals were renamed, not their zones, so both can die only if
    // the name comes from the object in the hit record, here one called "Deer".
    Hit_Body& body = *rt.FindObjectOfType<Hit_Body>();
    body.OnHit({{0, 0, 0}, {0, 1, 0}, nullptr, rt.Find("Deer")}, nullptr);
    rt.Step(kFrame);
    int dead = 0;
    for (StubAnimal* a : rt.FindObjectsOfType<StubAnimal>()) dead += a->dead;
    EXPECT_EQ(dead, 2);
}

TEST_F(Hits, ZoneNamedApartFromItsAnimalSoundsButKillsNothing) {
    Hit_Body& body = zone("Stag");
    // Renames the zone but not the animal, so the hit leaves a name that no animal answers to.
    body.gameObject().name = "StagBody";
    body.Sounds = {content::Sound("impact_flesh")};
    body.OnHit(At(body), nullptr);
    EXPECT_TRUE(Sounded("impact_flesh"));
    EXPECT_FALSE(animal("Stag").dead);
}

TEST_F(Hits, HeadHitSetsOnlyItsOwnReceiver) {
    Hit_Head& head1 = rt.Find("Stag")->AddComponent<Hit_Head>();
    Hit_Head& head2 = rt.Find("Wolf")->AddComponent<Hit_Head>();
    // Gives both new receivers their first frame before the hit.
    rt.Step(kFrame);
    head1.OnHit(At(head1), nullptr);
    EXPECT_TRUE(head1.headshoot);
    EXPECT_EQ(head1.headname, "Stag");
    EXPECT_FALSE(head2.headshoot);
    EXPECT_TRUE(Hit_Body::name.empty());  // a head shot names nothing for the body readers
}

TEST_F(Hits, HitSoundEmitterFollowsSlowMotionAndGoesAfterThreeSeconds) {
    Hit_Normal& rock = rt.CreateObject("Rock").AddComponent<Hit_Normal>();
    rock.Sounds = {content::Sound("impact_ground")};
    rt.Step(kFrame);
    // Slowed before the hit, so the emitter is created and starts its clip in slow motion. Normal
    // speed returns below, before its life is measured.
    Time::SetTimeScale(0.2f);
    rock.OnHit(At(rock, {4, 0, 9}), nullptr);
    GameObject* emitter = rt.Find("SoundHit");
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->transform().position(), Vec3(4, 0, 9));
    EXPECT_TRUE(Sounded("impact_ground"));
    EXPECT_EQ(emitter->GetComponent<AudioSource>()->spatialBlend, 1);
    Time::SetTimeScale(1);
    // The two runs bracket the three seconds: the emitter is still there after 2.9 and gone after
    // 3.1. It is looked up by name again because the earlier pointer is no longer valid once the
    // object is destroyed.
    Run(2.9f);
    EXPECT_NE(rt.Find("SoundHit"), nullptr);
    Run(0.2f);
    EXPECT_EQ(rt.Find("SoundHit"), nullptr);
    EXPECT_EQ(rock.RootObject.get(), &rock.gameObject());  // an empty root is the receiver's own object
}

TEST_F(Hits, ABodyZoneStartingClearsTheSharedName) {
    // Stands for a name left by an earlier hit. Since the field is static, one zone's start
    // empties it for all of them.
    Hit_Body::name = "Wolf";
    GameObject& more = rt.CreateObject("Boar");
    more.AddComponent<Hit_Body>();
    rt.Step(kFrame);
    EXPECT_TRUE(Hit_Body::name.empty());
}

TEST(BulletCatchers, RemoveABulletInTheStepItStrikes) {
    Runtime rt;
    // Matches the length passed to Step, so each call advances the physics by one fixed step.
    rt.time().fixedDeltaTime = 0.02f;
    for (bool catcherIsBulletHit : {false, true}) {
        GameObject& wall = rt.CreateObject("wall");
        wall.AddComponent<BoxCollider>().size = {4, 4, 0.2f};
        if (catcherIsBulletHit)
            wall.AddComponent<BulletHit>();
        else
            wall.AddComponent<Bulletdestroy>();
        GameObject& bullet = rt.CreateObject("bullet");
        bullet.tag = "Bullet";
        bullet.transform().localPosition = {0, 0, -1};
        bullet.AddComponent<SphereCollider>().radius = 0.1f;
        bullet.AddComponent<Rigidbody>().useGravity = false;
        // The control: same size, speed and distance as the bullet, one unit to the side and still
        // in front of the 4-unit-wide wall, but without the "Bullet" tag.
        GameObject& stone = rt.CreateObject("stone");
        stone.transform().localPosition = {1, 0, -1};
        stone.AddComponent<SphereCollider>().radius = 0.1f;
        stone.AddComponent<Rigidbody>().useGravity = false;
        rt.Step(0.02f);
        bullet.GetComponent<Rigidbody>()->SetVelocity({0, 0, 20});
        stone.GetComponent<Rigidbody>()->SetVelocity({0, 0, 20});
        // A Ref turns false once its object is destroyed, where the plain references above would
        // dangle.
        Ref<GameObject> b(bullet), s(stone);
        // At 20 units a second each step covers 0.4. The gap from the bullet's front to the wall
        // is 1 - 0.1 - 0.1 = 0.8, so contact comes after about two steps and ten leave ample room.
        for (int i = 0; i < 10 && b; ++i) rt.Step(0.02f);
        EXPECT_FALSE(b);
        EXPECT_TRUE(s);  // not a bullet: it just bounces
        // The catcher has already removed the bullet. The step after these calls clears the rest
        // before the next pass builds its own wall.
        rt.Destroy(wall);
        rt.Destroy(stone);
        rt.Step(0.02f);
    }
}

TEST_F(Hits, DamageWithoutADeadBodyOnlyLowersHitPoints) {
    Status& s = rt.CreateObject("Target").AddComponent<Status>();
    s.ApplyDamage(150, {0, 0, 5});
    // Hit points start at 100 and are not held at zero: 100 - 150 = -50.
    EXPECT_EQ(s.hp, -50);
    EXPECT_EQ(GUI_Score::score, 0);
    rt.Step(kFrame);
    EXPECT_NE(rt.Find("Target"), nullptr);
}

TEST_F(Hits, DeathSwapsInTheDeadBodyPoseAndAll) {
    GameObject& living = rt.CreateObject("Target");
    living.transform().localPosition = {5, 0, 7};
    GameObject& livingRoot = rt.CreateObject("Root", &living.transform());
    livingRoot.transform().localPosition = {0, 1.2f, 0};
    Status& s = living.AddComponent<Status>();
    s.deadbody.push_back(Prefab([](Runtime& r) -> GameObject& {
        GameObject& body = r.CreateObject("TargetDead");
        // The dead Root gets no position here, so the height of 1.2 checked below can come only
        // from the living Root's pose.
        r.CreateObject("Root", &body.transform());
        return body;
    }));
    AS_ActionCamera& cam = rt.CreateObject("ActionCamera").AddComponent<AS_ActionCamera>();
    cam.ObjectTargetRoot = &living;
    rt.Step(kFrame);

    // Exactly the full 100 points: reaching zero is already death.
    s.ApplyDamage(100, {0, 0, 3});
    GameObject* dead = rt.Find("TargetDead");
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->transform().position(), Vec3(5, 0, 7));
    EXPECT_EQ(dead->transform().GetChild(0)->position(), Vec3(5, 1.2f, 7));
    EXPECT_EQ(cam.ObjectTarget.get(),
              &dead->transform().GetChild(0)->gameObject());  // the root part takes the camera
    EXPECT_EQ(GUI_Score::score, 1);
    // The dead body appears within ApplyDamage itself, but the living object is only sure to be
    // gone after the next frame.
    rt.Step(kFrame);
    EXPECT_EQ(rt.Find("Target"), nullptr);
    Run(5.1f);
    EXPECT_EQ(rt.Find("TargetDead"), nullptr);
}

}  // namespace
}  // namespace rl::test
