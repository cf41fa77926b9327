/*
 * Gives the text keys that callers pass to the sound library, which compares them with its
 * catalogue and uses them as cache keys. The constants are inline, so every source file that
 * includes this header shares one definition.
 */
#pragma once
// Every sound's name, spelled once: a misspelt name is a compile error, not a silent clip.
#include <string_view>

namespace rl::content::sound {

// A name here is not enough to make a sound: it also needs a row in kSounds with its maker.
// Without one the code still compiles, but Sound warns and plays silence.
inline constexpr std::string_view kRifleShot = "rifle_shot";
inline constexpr std::string_view kBoltStart = "bolt_start";
inline constexpr std::string_view kBoltEnd = "bolt_end";
inline constexpr std::string_view kReloadStart = "reload_start";
inline constexpr std::string_view kReloadEnd = "reload_end";
inline constexpr std::string_view kShellClink = "shell_clink";
inline constexpr std::string_view kImpactFlesh = "impact_flesh";
inline constexpr std::string_view kImpactGround = "impact_ground";
inline constexpr std::string_view kImpactSnow = "impact_snow";
// Also in the short list that MakeNextSoundAhead renders before the rest of the catalogue.
inline constexpr std::string_view kButtonClick = "button_click";
inline constexpr std::string_view kEquip = "equip";
inline constexpr std::string_view kTimerTick = "timer_tick";
inline constexpr std::string_view kMissionSuccess = "mission_success";
inline constexpr std::string_view kMissionFailed = "mission_failed";
inline constexpr std::string_view kStagCall = "stag_call";
inline constexpr std::string_view kStagDeath = "stag_death";
inline constexpr std::string_view kWolfHowl = "wolf_howl";
inline constexpr std::string_view kWolfDeath = "wolf_death";
inline constexpr std::string_view kBearRoar = "bear_roar";
inline constexpr std::string_view kBearDeath = "bear_death";
inline constexpr std::string_view kLionRoar = "lion_roar";
inline constexpr std::string_view kLionDeath = "lion_death";
inline constexpr std::string_view kBoarGrunt = "boar_grunt";
inline constexpr std::string_view kBoarDeath = "boar_death";
// A predator biting the hunter: a low, rough snarl.
inline constexpr std::string_view kPredatorSnarl = "predator_snarl";
// Each spelling must stay unique, since a lookup stops at the first catalogue row whose text
// matches.
inline constexpr std::string_view kRabbitSqueak = "rabbit_squeak";
inline constexpr std::string_view kBirdCall = "bird_call";
inline constexpr std::string_view kDuckQuack = "duck_quack";
inline constexpr std::string_view kEagleCry = "eagle_cry";
// This name and the three after it are catalogued as loops, so SoundFrames gives 0 for them and
// their ends are not faded.
inline constexpr std::string_view kWaterAmbience = "water_ambience";
inline constexpr std::string_view kWindAmbience = "wind_ambience";
inline constexpr std::string_view kNightAmbience = "night_ambience";
inline constexpr std::string_view kMusicLoop = "music_loop";

}  // namespace rl::content::sound
