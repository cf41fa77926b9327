// Thousands of random touches with several fingers (and the odd back key) on each scene, from its
// first frame, wherever the taps lead: nothing crashes, no transform goes NaN, cash never drops below
// 0, progress is never lowered and a hunt ends (with its jingle and payout) at most once.
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "../menus/menu_fixture.h"
#include "content/hud/build_hud.h"
#include "mission/mission_sound.h"
#include "platform/core/random.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/selection_flags.h"

namespace rl::test {
namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

class TouchStorm : public MenuTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(TouchStorm, KeepsTheGameSound) {
    constexpr int kFrames = 6000;  // 100 s of play at 60 frames a second: hunts end in it
    constexpr int kFingers = 4;
    Random::Seed(20);
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string_view>{}(GetParam())));
    std::uniform_real_distribution<float> x(-40, kScreenW + 40), y(-40, kScreenH + 40), chance(0, 1);
    PlayerPrefs::SetInt(keys::Earnings, 3000);  // enough for the shop to sell something
    PlayerPrefs::SetInt(keys::FX, 1);           // so every outcome sounds its jingle
    MissionSound::ClearPlayed();

    std::vector<std::string_view> progressKeys{keys::LastLevel};
    for (const AnimalFamily& f : kAnimalFamilies) progressKeys.push_back(f.progressKey);
    std::map<std::string_view, int> highest;
    std::map<int, int> payouts, outcomes;  // per scene load: each load is one hunt
    int touches = 0;
    bool down[kFingers] = {}, dragging[kFingers] = {};

    Load(GetParam());
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int f = 0; f < kFingers; ++f) {
            // Half the presses are taps (held still, so buttons take them), half are drags.
            const float roll = chance(rng);
            if (!down[f] && roll < 0.3f) {
                input().FingerDown(f, {x(rng), y(rng)});
                down[f] = true;
                dragging[f] = chance(rng) < 0.5f;
            } else if (down[f] && roll < 0.3f) {
                input().FingerUp(f);
                down[f] = false;
            } else if (down[f] && dragging[f] && roll < 0.9f) {
                input().FingerMove(f, {x(rng), y(rng)});
            } else {
                continue;
            }
            ++touches;
        }
        if (chance(rng) < 0.003f) input().KeyDown("back");
        const bool hadCash = PlayerPrefs::HasKey(keys::Earnings);
        const int cash = PlayerPrefs::GetInt(keys::Earnings);
        const int hunt = rt->scenesLoaded();
        Frame();
        input().KeyUp("back");

        const std::string where = "frame " + std::to_string(frame) + " in " + scene();
        for (const auto& object : rt->objects()) {
            const Transform& t = object->transform();
            ASSERT_TRUE(Finite(t.position()) && Finite(t.rotation()) && Finite(t.localScale))
                << object->name << " at " << where;
        }
        const int now = PlayerPrefs::GetInt(keys::Earnings);
        ASSERT_GE(now, 0) << where;
        for (const MissionSound::Played& p : MissionSound::played())
            if (p.clip == content::kCompleteSound || p.clip == content::kFailedSound) {
                ASSERT_LE(++outcomes[hunt], 1) << "a second outcome in one hunt, " << where;
            }
        MissionSound::ClearPlayed();
        if (hadCash && now > cash) {
            ASSERT_LE(++payouts[hunt], 1) << "a second payout in one hunt, " << where;
        }
        for (std::string_view key : progressKeys) {
            const int value = PlayerPrefs::GetInt(key);
            ASSERT_GE(value, highest[key]) << key << " lowered, " << where;
            highest[key] = value;
        }
    }
    EXPECT_GT(touches, 2000);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TouchStorm, ::testing::ValuesIn(scenes::kBuildOrder),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rl::test
