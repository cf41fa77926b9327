// The menu's ducks circle their three points in order (third, first, second, ...) at their own height.
#include "menus/menu_duck.h"
#include "menu_fixture.h"

namespace rl::test {
namespace {

using MenuDuckFlight = MenuTest;

TEST_F(MenuDuckFlight, VisitsThirdFirstSecondPointsLevelAtItsOwnHeight) {
    auto point = [&](const char* name, Vec3 at) {
        GameObject& p = rt->CreateObject(name);
        p.transform().SetPosition(at);
        return &p;
    };
    GameObject* p1 = point("p1", {10, 30, 0});
    GameObject* p2 = point("p2", {0, -5, 10});
    GameObject* p3 = point("p3", {-10, 8, 0});
    GameObject& duck = rt->CreateObject("duck");
    duck.transform().SetPosition({0, 12, 0});
    MenuDuck& md = duck.AddComponent<MenuDuck>();
    md.point1 = p1;
    md.point2 = p2;
    md.point3 = p3;
    md.Speed = 20;

    // Where the duck stands each time it turns for the next point.
    std::vector<Vec2> turns;
    int path = md.path;
    for (int frame = 0; frame < 600 && turns.size() < 4; ++frame) {
        Frame();
        const Vec3 at = duck.transform().position();
        EXPECT_FLOAT_EQ(at.y, 12);
        if (md.path != path) {
            path = md.path;
            turns.emplace_back(at.x, at.z);
        }
    }
    // It turns in the frame after it stood on the point, and takes that frame's step at once.
    const float step = md.Speed * kDt + 1e-3f;
    ASSERT_EQ(turns.size(), 4u);
    EXPECT_LE(glm::distance(turns[0], Vec2(-10, 0)), step);  // the third point first
    EXPECT_LE(glm::distance(turns[1], Vec2(10, 0)), step);
    EXPECT_LE(glm::distance(turns[2], Vec2(0, 10)), step);
    EXPECT_LE(glm::distance(turns[3], Vec2(-10, 0)), step);
    EXPECT_EQ(md.Myself.get(), &duck);
}

}  // namespace
}  // namespace rl::test
