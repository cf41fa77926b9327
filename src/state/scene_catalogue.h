#pragma once
// Every scene of the game by name, in build order: the main menu at 0 and the eight map scenes at
// 1 to 8, so a build index of 1 to 8 is a map scene. Scenes added later go at the end, so no build
// index moves.
#include <array>
#include <string_view>

namespace rl::scenes {

inline constexpr std::string_view Newmenu = "Newmenu";
inline constexpr std::string_view Level1 = "Level1";
inline constexpr std::string_view Level2 = "Level2";
inline constexpr std::string_view Level3 = "Level3";
inline constexpr std::string_view Level4 = "Level4";
inline constexpr std::string_view Level5 = "Level5";
inline constexpr std::string_view Level6 = "Level6";
inline constexpr std::string_view Level8 = "Level8";
inline constexpr std::string_view Level9 = "Level9";
inline constexpr std::string_view AnimalSelection = "AnimalSelection";
inline constexpr std::string_view LevelSelection = "LevelSelection";
inline constexpr std::string_view GunSelection = "GunSelection";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Career = "Career";    // the career screen
inline constexpr std::string_view Journal = "Journal";  // the hunting journal

inline constexpr std::array kBuildOrder = {
    Newmenu, Level1,          Level2,         Level3,       Level4, Level5, Level6, Level8,
    Level9,  AnimalSelection, LevelSelection, GunSelection, Menu,   Game,   Career, Journal};

// The eight map scenes, in build order (build index = position + 1).
inline constexpr std::array kMapScenes = {Level1, Level2, Level3, Level4, Level5, Level6, Level8, Level9};

inline constexpr bool IsMapScene(int buildIndex) {
    return buildIndex >= 1 && buildIndex <= 8;
}

// Build index of a scene of the catalogue; -1 for a name that is not one.
inline constexpr int BuildIndexOf(std::string_view name) {
    for (size_t i = 0; i < kBuildOrder.size(); ++i)
        if (kBuildOrder[i] == name) return static_cast<int>(i);
    return -1;
}

inline constexpr bool IsMapScene(std::string_view name) {
    return IsMapScene(BuildIndexOf(name));
}

}  // namespace rl::scenes
