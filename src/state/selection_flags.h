#pragma once
// The animal families, their selection flags and progress keys, and the flag groups each map scene
// reads: the tables that level screens, setup scripts and the result screen all share.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {

// The value of "SelectedAnimal" for each family, and its index in kAnimalFamilies.
enum class Animal : int { Stag = 0, Rabbit = 1, Wolf = 2, Boar = 3, Eagle = 4, Duck = 5 };

struct AnimalFamily {
    Animal animal;
    std::string_view title;                     // as the game names the family
    std::array<std::string_view, 8> flags;      // selection flag of level 1..8
    std::array<std::string_view, 8> mapScenes;  // map scene that level 1..8 loads
    std::string_view progressKey;               // highest open level of the family
};

inline constexpr std::array<AnimalFamily, 6> kAnimalFamilies = {{
    {Animal::Stag,
     "Stag",
     {keys::Staglevel1, keys::Staglevel2, keys::Staglevel3, keys::Staglevel4, keys::Staglevel5,
      keys::Staglevel6, keys::Staglevel7, keys::Staglevel8},
     {scenes::Level6, scenes::Level3, scenes::Level5, scenes::Level5, scenes::Level3, scenes::Level6,
      scenes::Level5, scenes::Level3},
     keys::StagLevelCompleted},
    {Animal::Rabbit,
     "Rabbit",
     {keys::RabbitLevel1, keys::RabbitLevel2, keys::RabbitLevel3, keys::RabbitLevel4, keys::RabbitLevel5,
      keys::RabbitLevel6, keys::RabbitLevel7, keys::RabbitLevel8},
     {scenes::Level5, scenes::Level5, scenes::Level2, scenes::Level5, scenes::Level2, scenes::Level5,
      scenes::Level5, scenes::Level2},
     keys::RabbitLevelCompleted},
    {Animal::Wolf,
     "Wolf",
     {keys::Wolflevel1, keys::Wolflevel2, keys::Wolflevel3, keys::Wolflevel4, keys::Wolflevel5,
      keys::Wolflevel6, keys::Wolflevel7, keys::Wolflevel8},
     {scenes::Level4, scenes::Level4, scenes::Level1, scenes::Level1, scenes::Level6, scenes::Level1,
      scenes::Level6, scenes::Level1},
     keys::WolfLevelCompleted},
    {Animal::Boar,
     "Boar",
     {keys::Boarlevel1, keys::Boarlevel2, keys::Boarlevel3, keys::Boarlevel4, keys::Boarlevel5,
      keys::Boarlevel6, keys::Boarlevel7, keys::Boarlevel8},
     {scenes::Level4, scenes::Level4, scenes::Level1, scenes::Level4, scenes::Level1, scenes::Level1,
      scenes::Level1, scenes::Level4},
     keys::BoarLevelCompleted},
    {Animal::Eagle,
     "Eagle",
     {keys::Eaglelevel1, keys::Eaglelevel2, keys::Eaglelevel3, keys::Eaglelevel4, keys::Eaglelevel5,
      keys::Eaglelevel6, keys::Eaglelevel7, keys::Eaglelevel8},
     {scenes::Level4, scenes::Level4, scenes::Level4, scenes::Level4, scenes::Level2, scenes::Level2,
      scenes::Level4, scenes::Level2},
     keys::EagleLevelCompleted},
    {Animal::Duck,
     "Duck",
     {keys::Ducklevel1, keys::Ducklevel2, keys::Ducklevel3, keys::Ducklevel4, keys::Ducklevel5,
      keys::Ducklevel6, keys::Ducklevel7, keys::Ducklevel8},
     {scenes::Level3, scenes::Level3, scenes::Level3, scenes::Level3, scenes::Level3, scenes::Level3,
      scenes::Level3, scenes::Level3},
     keys::DuckLevelCompleted},
}};

inline constexpr const AnimalFamily& FamilyOf(Animal a) {
    return kAnimalFamilies[static_cast<int>(a)];
}

// Which family and level (1 to 8) a family flag belongs to; none for any other key.
struct FamilyLevel {
    const AnimalFamily* family;
    int level;
};
inline constexpr std::optional<FamilyLevel> FindFamilyFlag(std::string_view key) {
    for (const AnimalFamily& f : kAnimalFamilies)
        for (int i = 0; i < 8; ++i)
            if (f.flags[static_cast<size_t>(i)] == key) return FamilyLevel{&f, i + 1};
    return std::nullopt;
}

// The flags a map scene's setup script reads, in the order the result screen tests them after a
// success there.
struct FlagGroup {
    std::string_view scene;
    std::span<const std::string_view> flags;
};

namespace detail {
inline constexpr std::array<std::string_view, 8> kLevel1Flags = {
    keys::Wolflevel3, keys::Wolflevel4, keys::Wolflevel6, keys::Wolflevel8,
    keys::Boarlevel3, keys::Boarlevel5, keys::Boarlevel6, keys::Boarlevel7};
inline constexpr std::array<std::string_view, 6> kLevel2Flags = {keys::RabbitLevel3, keys::RabbitLevel5,
                                                                 keys::RabbitLevel8, keys::Eaglelevel5,
                                                                 keys::Eaglelevel6,  keys::Eaglelevel8};
inline constexpr std::array<std::string_view, 11> kLevel3Flags = {
    keys::Staglevel2, keys::Staglevel5, keys::Staglevel8, keys::Ducklevel1,
    keys::Ducklevel2, keys::Ducklevel3, keys::Ducklevel4, keys::Ducklevel5,
    keys::Ducklevel6, keys::Ducklevel7, keys::Ducklevel8};
inline constexpr std::array<std::string_view, 11> kLevel4Flags = {
    keys::Wolflevel1,  keys::Wolflevel2,  keys::Boarlevel1,  keys::Boarlevel2,
    keys::Boarlevel4,  keys::Boarlevel8,  keys::Eaglelevel1, keys::Eaglelevel2,
    keys::Eaglelevel3, keys::Eaglelevel4, keys::Eaglelevel7};
inline constexpr std::array<std::string_view, 8> kLevel5Flags = {
    keys::Staglevel3,   keys::Staglevel4,   keys::Staglevel7,   keys::RabbitLevel1,
    keys::RabbitLevel2, keys::RabbitLevel4, keys::RabbitLevel6, keys::RabbitLevel7};
inline constexpr std::array<std::string_view, 4> kLevel6Flags = {keys::Staglevel1, keys::Staglevel6,
                                                                 keys::Wolflevel5, keys::Wolflevel7};

inline constexpr std::array<std::string_view, 4> kCareerLevel1Flags = {
    keys::WolflevelNight, keys::BearLevel1, keys::Bear_NightLevel1, keys::Lion_NightLevel1};
inline constexpr std::array<std::string_view, 3> kCareerLevel3Flags = {
    keys::DuckLevel1, keys::Staglevel1Night, keys::Ducklevel1Night};
inline constexpr std::array<std::string_view, 5> kCareerLevel6Flags = {
    keys::Wolflevel1, keys::Wolflevel2, keys::Bearlevel2, keys::Eaglelevel2, keys::Eaglelevel4};
inline constexpr std::array<std::string_view, 7> kCareerLevel8Flags = {
    keys::Staglevel1, keys::Staglevel2, keys::Staglevel3,  keys::Staglevel4,
    keys::Lionlevel1, keys::Lionlevel2, keys::RabbitLevel1};
inline constexpr std::array<std::string_view, 6> kCareerLevel9Flags = {
    keys::Stag_Snow_Level1, keys::Stag_Snow_Level2, keys::Bear_Snow_Level1,
    keys::Bear_Snow_Level2, keys::Lion_Snow_Level1, keys::Lion_Snow_Level2};
}  // namespace detail

// Family flag groups of the six family map scenes ("Level8" and "Level9" have none).
inline constexpr std::array<FlagGroup, 6> kFamilyFlagGroups = {{
    {scenes::Level1, detail::kLevel1Flags},
    {scenes::Level2, detail::kLevel2Flags},
    {scenes::Level3, detail::kLevel3Flags},
    {scenes::Level4, detail::kLevel4Flags},
    {scenes::Level5, detail::kLevel5Flags},
    {scenes::Level6, detail::kLevel6Flags},
}};

// Career selection flags, by the map scene each career level loads. Nine of them are also family
// flags: one key, two screens, a different map scene for each.
inline constexpr std::array<FlagGroup, 5> kCareerFlagGroups = {{
    {scenes::Level1, detail::kCareerLevel1Flags},
    {scenes::Level3, detail::kCareerLevel3Flags},
    {scenes::Level6, detail::kCareerLevel6Flags},
    {scenes::Level8, detail::kCareerLevel8Flags},
    {scenes::Level9, detail::kCareerLevel9Flags},
}};

// The family flag group of a map scene; empty for a scene without one.
inline constexpr std::span<const std::string_view> FamilyFlagGroup(std::string_view scene) {
    for (const FlagGroup& g : kFamilyFlagGroups)
        if (g.scene == scene) return g.flags;
    return {};
}

}  // namespace rl
