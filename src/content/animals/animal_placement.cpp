/*
 * Turns a map's placement record into a live animal. The controller's name is looked up in the
 * catalogue, and the family of the row found decides the rest: patrols go to PlaceWaypointAnimal,
 * while the other families get their model here, then a controller from the row, then that
 * controller's fields. Waypoint birds are given references to their points, whereas wanderers are
 * given only a tag word, so the points must be tagged from that same word. A placement that cannot
 * be met is logged and yields null.
 */
#include "content/animals/animal_placement.h"

#include <string>

#include "animals/charging_animal.h"
#include "animals/controller_catalogue.h"
#include "animals/idle_animal.h"
#include "animals/wander_bird.h"
#include "animals/waypoint_animal.h"
#include "animals/waypoint_bird.h"
#include "content/sounds/sounds.h"
#include "platform/core/animation.h"
#include "platform/core/log.h"

namespace rl::content {

namespace {

void TaggedPoint(Runtime& rt, const std::string& tag, Vec3 at) {
    GameObject& o = rt.CreateObject(tag);
    o.tag = tag;
    o.transform().SetPosition(at);
}

// The name is settled before the object exists, so animal.name may differ from p.name ("wolf" may
// become "wolf_2"). Callers build tags and point names from animal.name for that reason.
GameObject& Model(Runtime& rt, const AnimalPlacement& p) {
    GameObject& animal = BuildAnimalModel(rt, p.kind, UniqueAnimalName(rt, p.name));
    animal.tag = "Animal";
    animal.transform().SetPosition(p.at);
    animal.transform().SetEulerAngles({0, p.yaw, 0});
    return animal;
}

AnimalBehaviour* PlaceWanderer(Runtime& rt, const AnimalPlacement& p, const ControllerRow& row,
                               GameObject& player) {
    // Checked before the model is built, so a refused placement leaves no object in the scene.
    if (p.targets.size() != 3) {
        Log::Error("{} {} needs 3 wander targets, has {}", p.controller, p.name, p.targets.size());
        return nullptr;
    }
    GameObject& animal = Model(rt, p);
    // The cast is unchecked: it holds only while every row of the Wander family adds a
    // ChargingAnimal.
    auto& c = static_cast<ChargingAnimal&>(row.add(animal));
    const std::string word = p.targetTag.empty() ? animal.name + "_" : std::string(p.targetTag);
    c.targetTag = word + "target";
    c.attackTag = word + "Attack";
    for (int k = 0; k < 3; ++k) TaggedPoint(rt, TagOf(c.targetTag, k + 1), p.targets[static_cast<size_t>(k)]);
    // The approach of BearEnemy draws one of attack points 1 to 3, then takes point 5.
    constexpr int kAttackNumbers[] = {1, 2, 3, 5};
    // The index picks the number, so the fourth point is tagged 5. Points past the fourth are
    // ignored, and with fewer points the later tags get no object here.
    for (size_t i = 0; i < p.points.size() && i < 4; ++i)
        TaggedPoint(rt, TagOf(c.attackTag, kAttackNumbers[i]), p.points[i]);
    c.Myself = animal;
    c.Speed = p.speeds.moveSpeed;
    c.runspeed = p.speeds.runSpeed;
    c.myplayer = player;
    c.bitesound = Sound(sound::kPredatorSnarl);
    c.deathsound = Sound(DeathSoundOf(p.kind));
    return &c;
}

// A bird: the waypoint birds fly the four waypoints (in 3D, heights as given), the wander birds roam
// their three targets. Either falls as one body, its model, and starts to drop once "falling" plays.
AnimalBehaviour* PlaceBird(Runtime& rt, const AnimalPlacement& p, const ControllerRow& row) {
    // The bird is built before its route is checked, because the route it needs shows only in the
    // class of controller the row adds. Each refusal below therefore destroys the bird before
    // returning.
    GameObject& bird = Model(rt, p);
    AnimalBehaviour& c = row.add(bird);
    auto fall = [&](auto& b) {
        b.myobject = bird;
        if (const auto* anim = bird.GetComponent<Animation>()) b.falltogroud = anim->GetClip("falling");
    };
    if (auto* w = dynamic_cast<WaypointBird*>(&c)) {
        if (p.waypoints.size() != 4) {
            Log::Error("{} {} needs 4 waypoints, has {}", p.controller, p.name, p.waypoints.size());
            rt.Destroy(bird);
            return nullptr;
        }
        fall(*w);
        w->myTransform = bird;
        w->moveSpeed = p.speeds.moveSpeed;
        w->rotationSpeed = p.speeds.rotationSpeed;
        // Both arrays pair with the waypoints by index: waypoint 0 becomes starttarget, on an
        // object named after the bird plus "_start".
        Ref<GameObject>* points[] = {&w->starttarget, &w->target2, &w->target3, &w->target4};
        const char* names[] = {"_start", "_target2", "_target3", "_target4"};
        for (size_t i = 0; i < 4; ++i) {
            GameObject& o = rt.CreateObject(bird.name + names[i]);
            o.transform().SetPosition(p.waypoints[i]);
            *points[i] = o;
        }
        return w;
    }
    auto& wander = static_cast<WanderBird&>(c);
    if (p.targets.size() != 3) {
        Log::Error("{} {} needs 3 wander targets, has {}", p.controller, p.name, p.targets.size());
        rt.Destroy(bird);
        return nullptr;
    }
    fall(wander);
    wander.Myself = bird;
    wander.Speed = p.speeds.moveSpeed;
    wander.targetTag = (p.targetTag.empty() ? bird.name + "_" : std::string(p.targetTag)) + "target";
    for (int k = 0; k < 3; ++k)
        TaggedPoint(rt, TagOf(wander.targetTag, k + 1), p.targets[static_cast<size_t>(k)]);
    return &wander;
}

}  // namespace

AnimalBehaviour* PlaceAnimal(Runtime& rt, const AnimalPlacement& p, GameObject& player) {
    const ControllerRow* row = FindController(p.controller);
    if (!row) {
        Log::Error("no animal controller is called {}", p.controller);
        return nullptr;
    }
    switch (row->family) {
        case ControllerFamily::Waypoint:
        case ControllerFamily::Walker: {
            if (p.waypoints.size() != 4) {
                Log::Error("{} {} needs 4 waypoints, has {}", p.controller, p.name, p.waypoints.size());
                return nullptr;
            }
            WaypointRoute route{{p.waypoints[0], p.waypoints[1], p.waypoints[2], p.waypoints[3]},
                                {p.points.begin(), p.points.end()}};
            // The name is looked up again for its waypoint member, and the dereference needs every
            // Waypoint and Walker row to have one.
            return &PlaceWaypointAnimal(rt, p.kind, *FindWaypointMember(p.controller), p.name, p.at, p.yaw,
                                        route, player, p.speeds);
        }
        case ControllerFamily::Idle: {
            GameObject& animal = Model(rt, p);
            auto& c = static_cast<IdleAnimal&>(row->add(animal));
            c.myTransform = animal;
            c.deathsound = Sound(DeathSoundOf(p.kind));
            return &c;
        }
        case ControllerFamily::Wander:
            return PlaceWanderer(rt, p, *row, player);
        case ControllerFamily::Bird:
            return PlaceBird(rt, p, *row);
    }
    // Reached only when the row's family matches no case above.
    Log::Error("{} cannot be placed by this build", p.controller);
    return nullptr;
}

}  // namespace rl::content
