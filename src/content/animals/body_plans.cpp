/*
 * Keeps the measurements of eight animals in one constant table and turns a row into joint
 * positions. PlanOf picks the row, and LayoutOf scales its half sizes by fixed shares, so a
 * changed measurement moves the hips, neck, tail and wing root with it. No layout is stored: each
 * call works it out afresh from the plan it is given.
 */
#include "content/animals/body_plans.h"

#include <array>

namespace rl::content {

namespace {

// Rows stand in the numeric order of AnimalKind, since PlanOf indexes by its value: a new or moved
// kind must change both. A field left out takes its default, so the walkers have a wingSpan of 0
// and the birds a foot of 0. A negative tailDroop lifts the tail above level, as on the rabbit and
// the duck.
const std::array<BodyPlan, 8> kPlans = {{
    // stag: tall and slender, a long neck carrying the antlers high
    {.body = {0.26f, 0.33f, 0.72f},
     .legLength = 0.86f,
     .legRadius = 0.055f,
     .neckLength = 0.62f,
     .neckPitch = 38,
     .head = {0.11f, 0.12f, 0.16f},
     .snout = 0.14f,
     .tailLength = 0.14f,
     .tailDroop = 20,
     .coat = Color::Rgb(139, 94, 58),
     .belly = Color::Rgb(214, 190, 152),
     .dark = Color::Rgb(62, 44, 30),
     .extra = Extra::Antlers,
     .ears = Extra::PointedEars,
     .foot = 0.035f},
    // rabbit: small, hunched, long ears
    {.body = {0.11f, 0.13f, 0.19f},
     .legLength = 0.07f,
     .legRadius = 0.03f,
     .neckLength = 0.05f,
     .neckPitch = 30,
     .head = {0.07f, 0.07f, 0.08f},
     .snout = 0.03f,
     .tailLength = 0.04f,
     .tailDroop = -30,
     .coat = Color::Rgb(150, 128, 104),
     .belly = Color::Rgb(232, 226, 214),
     .dark = Color::Rgb(90, 74, 60),
     .extra = Extra::None,
     .ears = Extra::LongEars,
     .foot = 0.1f},
    // wolf: long, low, a level head and a drooping bushy tail
    {.body = {0.19f, 0.23f, 0.56f},
     .legLength = 0.52f,
     .legRadius = 0.05f,
     .neckLength = 0.3f,
     .neckPitch = 62,
     .head = {0.1f, 0.11f, 0.12f},
     .snout = 0.16f,
     .tailLength = 0.5f,
     .tailDroop = 45,
     .coat = Color::Rgb(128, 126, 122),
     .belly = Color::Rgb(210, 206, 198),
     .dark = Color::Rgb(64, 62, 60),
     .extra = Extra::None,
     .ears = Extra::PointedEars,
     .foot = 0.042f},
    // boar: barrel body on short legs, a big low head with tusks
    {.body = {0.27f, 0.31f, 0.55f},
     .legLength = 0.3f,
     .legRadius = 0.07f,
     .neckLength = 0.14f,
     .neckPitch = 85,
     .head = {0.15f, 0.17f, 0.18f},
     .snout = 0.16f,
     .tailLength = 0.14f,
     .tailDroop = 60,
     .coat = Color::Rgb(78, 62, 50),
     .belly = Color::Rgb(104, 86, 70),
     .dark = Color::Rgb(40, 32, 26),
     .extra = Extra::Tusks,
     .ears = Extra::PointedEars,
     .foot = 0.048f},
    // bear: broad and heavy, thick legs, a humped back and round ears
    {.body = {0.46f, 0.5f, 0.86f},
     .legLength = 0.52f,
     .legRadius = 0.13f,
     .neckLength = 0.26f,
     .neckPitch = 70,
     .head = {0.2f, 0.2f, 0.2f},
     .snout = 0.14f,
     .tailLength = 0.08f,
     .tailDroop = 30,
     .coat = Color::Rgb(88, 62, 42),
     .belly = Color::Rgb(110, 80, 56),
     .dark = Color::Rgb(44, 30, 22),
     .extra = Extra::None,
     .ears = Extra::RoundEars,
     .foot = 0.1f},
    // lion: long tawny body, the mane around the head, a tufted tail
    {.body = {0.3f, 0.34f, 0.8f},
     .legLength = 0.66f,
     .legRadius = 0.085f,
     .neckLength = 0.24f,
     .neckPitch = 55,
     .head = {0.16f, 0.17f, 0.17f},
     .snout = 0.12f,
     .tailLength = 0.8f,
     .tailDroop = 35,
     .coat = Color::Rgb(196, 154, 92),
     .belly = Color::Rgb(224, 196, 146),
     .dark = Color::Rgb(112, 70, 34),
     .extra = Extra::Mane,
     .ears = Extra::RoundEars,
     .foot = 0.07f},
    // eagle: dark body, white head, broad wings
    {.body = {0.13f, 0.13f, 0.34f},
     .legLength = 0.14f,
     .legRadius = 0.025f,
     .neckLength = 0.1f,
     .neckPitch = 20,
     .head = {0.08f, 0.08f, 0.09f},
     .snout = 0.06f,
     .tailLength = 0.26f,
     .tailDroop = 0,
     .coat = Color::Rgb(76, 54, 36),
     .belly = Color::Rgb(236, 232, 224),
     .dark = Color::Rgb(226, 178, 40),
     .extra = Extra::Beak,
     .ears = Extra::None,
     .wingSpan = 2.0f},
    // duck: round body, green head, orange bill
    {.body = {0.13f, 0.11f, 0.22f},
     .legLength = 0.07f,
     .legRadius = 0.02f,
     .neckLength = 0.12f,
     .neckPitch = 15,
     .head = {0.06f, 0.06f, 0.07f},
     .snout = 0.06f,
     .tailLength = 0.08f,
     .tailDroop = -25,
     .coat = Color::Rgb(128, 110, 92),
     .belly = Color::Rgb(36, 96, 52),
     .dark = Color::Rgb(232, 140, 40),
     .extra = Extra::Bill,
     .ears = Extra::None,
     .wingSpan = 0.9f},
}};

}  // namespace

const BodyPlan& PlanOf(AnimalKind kind) {
    // There is no range check: `kind` must name one of the eight rows. The reference points into
    // the constant table, so callers may keep it.
    return kPlans[static_cast<size_t>(kind)];
}

BodyLayout LayoutOf(const BodyPlan& p, bool bird) {
    BodyLayout l{};
    // The trunk sinks over the tops of the legs, its underside ending below p.legLength. For the
    // stag, 0.86 + 0.33 * 0.6 puts the centre at 1.058 and the underside at 0.728.
    l.bodyY = p.legLength + p.body.y * (bird ? 0.9f : 0.6f);
    // These shares must equal the y shares of the hips below, or the feet would miss the ground.
    // Stag: 1.058 - 0.132 = 0.926; eagle: 0.257 - 0.065 = 0.192.
    l.legLength = l.bodyY + p.body.y * (bird ? -0.5f : -0.4f);
    l.frontHip = {p.body.x * 0.62f, -p.body.y * 0.4f, p.body.z * 0.62f};
    l.backHip = {p.body.x * 0.62f, -p.body.y * 0.4f, -p.body.z * 0.6f};
    // For a bird both hip pairs become one point, halfway along the trunk, replacing the two lines
    // above.
    if (bird) l.frontHip = l.backHip = {p.body.x * 0.45f, -p.body.y * 0.5f, 0};
    l.neckBase = {0, p.body.y * 0.45f, p.body.z * 0.78f};
    l.tailBase = {0, p.body.y * 0.35f, -p.body.z * 0.92f};
    // HalfSpan in the wing builder subtracts this x: the eagle's 0.104 leaves 1.0 - 0.104 = 0.896
    // for arm and hand.
    l.wingRoot = {p.body.x * 0.8f, p.body.y * 0.4f, p.body.z * 0.1f};
    return l;
}

}  // namespace rl::content
