#include "content/animals/body_plans.h"

#include <array>

namespace rl::content {

namespace {

const std::array<BodyPlan, 8> kPlans = {{
    // stag: tall and slender, a long neck carrying the antlers high
    {{0.26f, 0.33f, 0.72f},
     0.86f,
     0.055f,
     0.62f,
     38,
     {0.11f, 0.12f, 0.16f},
     0.14f,
     0.14f,
     20,
     Color::Rgb(139, 94, 58),
     Color::Rgb(214, 190, 152),
     Color::Rgb(62, 44, 30),
     Extra::Antlers,
     Extra::PointedEars,
     0,
     0.035f},
    // rabbit: small, hunched, long ears
    {{0.11f, 0.13f, 0.19f},
     0.07f,
     0.03f,
     0.05f,
     30,
     {0.07f, 0.07f, 0.08f},
     0.03f,
     0.04f,
     -30,
     Color::Rgb(150, 128, 104),
     Color::Rgb(232, 226, 214),
     Color::Rgb(90, 74, 60),
     Extra::None,
     Extra::LongEars,
     0,
     0.1f},
    // wolf: long, low, a level head and a drooping bushy tail
    {{0.19f, 0.23f, 0.56f},
     0.52f,
     0.05f,
     0.3f,
     62,
     {0.1f, 0.11f, 0.12f},
     0.16f,
     0.5f,
     45,
     Color::Rgb(128, 126, 122),
     Color::Rgb(210, 206, 198),
     Color::Rgb(64, 62, 60),
     Extra::None,
     Extra::PointedEars,
     0,
     0.042f},
    // boar: barrel body on short legs, a big low head with tusks
    {{0.27f, 0.31f, 0.55f},
     0.3f,
     0.07f,
     0.14f,
     85,
     {0.15f, 0.17f, 0.18f},
     0.16f,
     0.14f,
     60,
     Color::Rgb(78, 62, 50),
     Color::Rgb(104, 86, 70),
     Color::Rgb(40, 32, 26),
     Extra::Tusks,
     Extra::PointedEars,
     0,
     0.048f},
    // bear: broad and heavy, thick legs, a humped back and round ears
    {{0.46f, 0.5f, 0.86f},
     0.52f,
     0.13f,
     0.26f,
     70,
     {0.2f, 0.2f, 0.2f},
     0.14f,
     0.08f,
     30,
     Color::Rgb(88, 62, 42),
     Color::Rgb(110, 80, 56),
     Color::Rgb(44, 30, 22),
     Extra::None,
     Extra::RoundEars,
     0,
     0.1f},
    // lion: long tawny body, the mane around the head, a tufted tail
    {{0.3f, 0.34f, 0.8f},
     0.66f,
     0.085f,
     0.24f,
     55,
     {0.16f, 0.17f, 0.17f},
     0.12f,
     0.8f,
     35,
     Color::Rgb(196, 154, 92),
     Color::Rgb(224, 196, 146),
     Color::Rgb(112, 70, 34),
     Extra::Mane,
     Extra::RoundEars,
     0,
     0.07f},
    // eagle: dark body, white head, broad wings
    {{0.13f, 0.13f, 0.34f},
     0.14f,
     0.025f,
     0.1f,
     20,
     {0.08f, 0.08f, 0.09f},
     0.06f,
     0.26f,
     0,
     Color::Rgb(76, 54, 36),
     Color::Rgb(236, 232, 224),
     Color::Rgb(226, 178, 40),
     Extra::Beak,
     Extra::None,
     2.0f},
    // duck: round body, green head, orange bill
    {{0.13f, 0.11f, 0.22f},
     0.07f,
     0.02f,
     0.12f,
     15,
     {0.06f, 0.06f, 0.07f},
     0.06f,
     0.08f,
     -25,
     Color::Rgb(128, 110, 92),
     Color::Rgb(36, 96, 52),
     Color::Rgb(232, 140, 40),
     Extra::Bill,
     Extra::None,
     0.9f},
}};

}  // namespace

const BodyPlan& PlanOf(AnimalKind kind) {
    return kPlans[static_cast<size_t>(kind)];
}

BodyLayout LayoutOf(const BodyPlan& p, bool bird) {
    BodyLayout l{};
    l.bodyY = p.legLength + p.body.y * (bird ? 0.9f : 0.6f);
    l.legLength = l.bodyY + p.body.y * (bird ? -0.5f : -0.4f);
    l.frontHip = {p.body.x * 0.62f, -p.body.y * 0.4f, p.body.z * 0.62f};
    l.backHip = {p.body.x * 0.62f, -p.body.y * 0.4f, -p.body.z * 0.6f};
    if (bird) l.frontHip = l.backHip = {p.body.x * 0.45f, -p.body.y * 0.5f, 0};
    l.neckBase = {0, p.body.y * 0.45f, p.body.z * 0.78f};
    l.tailBase = {0, p.body.y * 0.35f, -p.body.z * 0.92f};
    l.wingRoot = {p.body.x * 0.8f, p.body.y * 0.4f, p.body.z * 0.1f};
    return l;
}

}  // namespace rl::content
