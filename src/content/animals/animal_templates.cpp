/*
 * Assembles patrolling animals and the pieces other placement code shares: scene-unique names,
 * death sounds and templates. A patrol is put together in order: a free name, the model under that
 * name, the controller its member describes, then the points, sounds and hit zones the controller
 * refers to. The templates hold only a recipe, which builds its object when the prefab is run.
 */
#include "content/animals/animal_templates.h"

#include <string>

#include "animals/waypoint_factory.h"
#include "content/sounds/sounds.h"
#include "mission/hit_receivers.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_elements.h"
#include "shooting/scope_extras.h"

namespace rl::content {

namespace {

Ref<GameObject> Point(Runtime& rt, std::string name, Vec3 at) {
    GameObject& o = rt.CreateObject(std::move(name));
    o.transform().SetPosition(at);
    return Ref<GameObject>(o);
}

}  // namespace

// Only a live object with an AnimalBehaviour holds a name, so hit zones, which carry the animal's
// name too, do not block it. A model counts only once its controller is added, so add that before
// asking for the next name. Suffixes start at 2: with "wolf" and "wolf_2" taken, the result is
// "wolf_3".
std::string UniqueAnimalName(Runtime& rt, std::string_view name) {
    const auto taken = [&rt](std::string_view n) {
        for (const auto& obj : rt.objects())
            if (!obj->destroyed() && obj->name == n && obj->GetComponent<AnimalBehaviour>()) return true;
        return false;
    };
    std::string unique(name);
    for (int k = 2; taken(unique); ++k) unique = std::string(name) + "_" + std::to_string(k);
    if (unique != name) Log::Warn("animal name {} is taken in this scene; placed as {}", name, unique);
    return unique;
}

std::string_view DeathSoundOf(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Stag:
            return "stag_death";
        case AnimalKind::Wolf:
            return "wolf_death";
        case AnimalKind::Bear:
            return "bear_death";
        case AnimalKind::Lion:
            return "lion_death";
        case AnimalKind::Boar:
            return "boar_death";
        case AnimalKind::Rabbit:
            return "rabbit_squeak";
        case AnimalKind::Eagle:
            return "eagle_cry";
        case AnimalKind::Duck:
            return "duck_quack";
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return "";
}

Prefab BonusLabelTemplate() {
    return Prefab([](Runtime& rt) -> GameObject& {
        GameObject& label = rt.CreateObject("BonusLabel");
        auto& text = label.AddComponent<ScreenText>();
        text.position = {Screen::width() * 0.5f, Screen::height() * 0.66f};
        // Sized when the label is built, not when the template is made: 720 rows give 43.2, and
        // the floor of 24 takes over below 400 rows.
        text.fontSize = std::max(24.f, Screen::height() * 0.06f);
        text.color = Color::Rgb(255, 214, 64);
        text.anchor = TextAnchor::MiddleCenter;
        text.fontStyle = FontStyle::Bold;
        label.AddComponent<destroyThisTimed>().destroyTime = 3;
        return label;
    });
}

// The name is captured as a string of its own, so the template can outlive the caller's text. It
// is used as given, without a uniqueness check, and no controller is added.
Prefab AnimalTemplate(AnimalKind kind, std::string name) {
    return Prefab([kind, name](Runtime& rt) -> GameObject& { return BuildAnimalModel(rt, kind, name); });
}

WaypointAnimal& PlaceWaypointAnimal(Runtime& rt, AnimalKind kind, const WaypointMember& member,
                                    std::string_view name, Vec3 at, float yawDeg, const WaypointRoute& route,
                                    GameObject& player, const WaypointSpeeds& speeds) {
    const std::string base = UniqueAnimalName(rt, name);
    GameObject& animal = BuildAnimalModel(rt, kind, base);
    animal.tag = "Animal";
    animal.transform().SetPosition(at);
    animal.transform().SetEulerAngles({0, yawDeg, 0});

    WaypointAnimal& c = AddWaypointController(animal, member);
    c.myTransform = animal;
    c.player = player;
    c.moveSpeed = speeds.moveSpeed;
    c.runSpeed = speeds.runSpeed;
    c.rotationSpeed = speeds.rotationSpeed;
    c.attackdistance = speeds.attackdistance;
    c.starttarget = Point(rt, base + "_start", route.waypoints[0]);
    c.target2 = Point(rt, base + "_target2", route.waypoints[1]);
    c.target3 = Point(rt, base + "_target3", route.waypoints[2]);
    c.target4 = Point(rt, base + "_target4", route.waypoints[3]);
    Ref<GameObject>* attack[] = {&c.attackpoint1, &c.attackpoint2, &c.attackpoint3, &c.attackpoint4,
                                 &c.attackpoint5};
    Ref<GameObject>* run[] = {&c.runpoint1, &c.runpoint2, &c.runpoint3};
    // The member's reaction sends the whole list one way: Flight fills up to three run points, any
    // other reaction up to five attack points. Five points under Flight set runpoint1 to runpoint3
    // and the last two are dropped; references with no point are left as they were.
    for (size_t i = 0; i < route.points.size(); ++i) {
        const bool flight = member.reaction == AlertReaction::Flight;
        if (flight && i < 3) *run[i] = Point(rt, base + "_runpoint" + std::to_string(i + 1), route.points[i]);
        if (!flight && i < 5)
            *attack[i] = Point(rt, base + "_attackpoint" + std::to_string(i + 1), route.points[i]);
    }
    c.bitesound = Sound(sound::kPredatorSnarl);
    c.deathsound = Sound(DeathSoundOf(kind));
    // BuildAnimalModel gives a Hit_Head only to the stag, so for other kinds the second loop finds
    // nothing and headhit is left untouched.
    if (member.kill == KillRule::Zone) {
        for (Hit_Body* b : animal.GetComponentsInChildren<Hit_Body>(true)) c.bodyhit = b;
        for (Hit_Head* h : animal.GetComponentsInChildren<Hit_Head>(true)) c.headhit = h;
        c.labelobject = BonusLabelTemplate();
    }
    return c;
}

}  // namespace rl::content
