#pragma once
// The makers of each family of sounds, in float samples at synth::kRate; the library scales them.
#include "content/sounds/synth.h"

namespace rl::content::makers {

using synth::Samples;

// How long each one-shot lasts: its maker makes exactly synth::Frames(seconds) samples, so a silent
// run knows how long a sound plays without making it.
namespace seconds {
inline constexpr float kRifleShot = 2.2f;
inline constexpr float kBoltStart = 0.42f;
inline constexpr float kBoltEnd = 0.42f;
inline constexpr float kReloadStart = 0.55f;
inline constexpr float kReloadEnd = 0.5f;
inline constexpr float kShellClink = 0.75f;
inline constexpr float kEquip = 0.6f;
inline constexpr float kImpactFlesh = 0.4f;
inline constexpr float kImpactGround = 0.7f;
inline constexpr float kImpactSnow = 0.45f;
inline constexpr float kButtonClick = 0.07f;
inline constexpr float kTimerTick = 0.1f;
inline constexpr float kMissionSuccess = 2.3f;
inline constexpr float kMissionFailed = 2.4f;
inline constexpr float kStagCall = 2.5f;
inline constexpr float kStagDeath = 1.7f;
inline constexpr float kWolfHowl = 3.3f;
inline constexpr float kWolfDeath = 1.5f;
inline constexpr float kBearRoar = 2.1f;
inline constexpr float kBearDeath = 2.3f;
inline constexpr float kLionRoar = 3.1f;
inline constexpr float kLionDeath = 2.0f;
inline constexpr float kBoarGrunt = 1.0f;
inline constexpr float kPredatorSnarl = 0.9f;
inline constexpr float kBoarDeath = 1.5f;
inline constexpr float kRabbitSqueak = 0.45f;
inline constexpr float kBirdCall = 1.45f;
inline constexpr float kDuckQuack = 1.15f;
inline constexpr float kEagleCry = 1.7f;
}  // namespace seconds

Samples RifleShot();
Samples BoltStart();
Samples BoltEnd();
Samples ReloadStart();
Samples ReloadEnd();
Samples ShellClink();
Samples Equip();

Samples ImpactFlesh();
Samples ImpactGround();
Samples ImpactSnow();

Samples ButtonClick();
Samples TimerTick();
Samples MissionSuccess();
Samples MissionFailed();

Samples StagCall();
Samples StagDeath();
Samples WolfHowl();
Samples WolfDeath();
Samples BearRoar();
Samples BearDeath();
Samples LionRoar();
Samples LionDeath();
Samples BoarGrunt();
Samples BoarDeath();
Samples PredatorSnarl();
Samples RabbitSqueak();
Samples BirdCall();
Samples DuckQuack();
Samples EagleCry();

Samples WaterAmbience();
Samples WindAmbience();
Samples NightAmbience();
Samples MusicLoop();

}  // namespace rl::content::makers
