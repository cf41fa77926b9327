#pragma once
// The makers of each family of sounds, in float samples at synth::kRate; the library scales them.
#include "content/sounds/synth.h"

namespace rl::content::makers {

using synth::Samples;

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
