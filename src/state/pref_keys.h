#pragma once
// Every preference key of the game, spelled once. Other files name a key through these constants, so
// a misspelt key is a compile error rather than a silent 0. Letter case matters: "DuckLevel1" (career)
// and "Ducklevel1" (duck family) are two keys.
#include <array>
#include <string_view>

namespace rl::keys {

// ---- settings ----
inline constexpr std::string_view FX = "FX";            // 1 = sound effects on; anything else = off
inline constexpr std::string_view Music = "Music";      // 1 = background music plays; 2 = stops
inline constexpr std::string_view soundfx = "soundfx";  // 1 = the main menu's image buttons click
// The language the player chose in the settings: 1 + its Language number (1 English, 2 Spanish ...
// 9 Turkish; the numbers never change). No key: the system's language.
inline constexpr std::string_view Language = "Language";

// ---- cash and rifles ----
inline constexpr std::string_view Earnings = "Earnings";  // the player's stored cash
inline constexpr std::string_view Gun = "Gun";            // equipped rifle, 1 to 7
inline constexpr std::string_view Gun2 = "Gun2";          // 1 = rifle N bought (rifle 1 has no key)
inline constexpr std::string_view Gun3 = "Gun3";
inline constexpr std::string_view Gun4 = "Gun4";
inline constexpr std::string_view Gun5 = "Gun5";
inline constexpr std::string_view Gun6 = "Gun6";
inline constexpr std::string_view Gun7 = "Gun7";
// Bought flags by rifle number: kGunBought[n] for rifle n (2 to 7); entries 0 and 1 are empty.
inline constexpr std::array<std::string_view, 8> kGunBought = {"", "", Gun2, Gun3, Gun4, Gun5, Gun6, Gun7};

// ---- progress ----
// Highest open level of each animal's eight: level N is open when the value is at least N.
inline constexpr std::string_view StagLevelCompleted = "StagLevelCompleted";
inline constexpr std::string_view RabbitLevelCompleted = "RabbitLevelCompleted";
inline constexpr std::string_view WolfLevelCompleted = "WolfLevelCompleted";
inline constexpr std::string_view BoarLevelCompleted = "BoarLevelCompleted";
inline constexpr std::string_view EagleLevelCompleted = "EagleLevelCompleted";
inline constexpr std::string_view DuckLevelCompleted = "DuckLevelCompleted";
// Career: build index of the last won map scene plus 1.
inline constexpr std::string_view LastLevel = "LastLevel";
// Career level N (2 to 25) unlocked with cash: kCareerUnlocked[N]; entries 0 and 1 are empty (level 1
// is always open). The keys share their text with map scene names but are keys, not scenes.
inline constexpr std::array<std::string_view, 26> kCareerUnlocked = {
    "",        "",        "Level2",  "Level3",  "Level4",  "Level5",  "Level6",  "Level7",  "Level8",
    "Level9",  "Level10", "Level11", "Level12", "Level13", "Level14", "Level15", "Level16", "Level17",
    "Level18", "Level19", "Level20", "Level21", "Level22", "Level23", "Level24", "Level25"};

// ---- navigation ----
// Animal family whose level screen shows: 0 stag, 1 rabbit, 2 wolf, 3 boar, 4 eagle, 5 duck.
inline constexpr std::string_view SelectedAnimal = "SelectedAnimal";

// ---- selection flags: 1 = this level is the one being played ----
// Stag family
inline constexpr std::string_view Staglevel1 = "Staglevel1";
inline constexpr std::string_view Staglevel2 = "Staglevel2";
inline constexpr std::string_view Staglevel3 = "Staglevel3";
inline constexpr std::string_view Staglevel4 = "Staglevel4";
inline constexpr std::string_view Staglevel5 = "Staglevel5";
inline constexpr std::string_view Staglevel6 = "Staglevel6";
inline constexpr std::string_view Staglevel7 = "Staglevel7";
inline constexpr std::string_view Staglevel8 = "Staglevel8";
// Rabbit family
inline constexpr std::string_view RabbitLevel1 = "RabbitLevel1";
inline constexpr std::string_view RabbitLevel2 = "RabbitLevel2";
inline constexpr std::string_view RabbitLevel3 = "RabbitLevel3";
inline constexpr std::string_view RabbitLevel4 = "RabbitLevel4";
inline constexpr std::string_view RabbitLevel5 = "RabbitLevel5";
inline constexpr std::string_view RabbitLevel6 = "RabbitLevel6";
inline constexpr std::string_view RabbitLevel7 = "RabbitLevel7";
inline constexpr std::string_view RabbitLevel8 = "RabbitLevel8";
// Wolf family
inline constexpr std::string_view Wolflevel1 = "Wolflevel1";
inline constexpr std::string_view Wolflevel2 = "Wolflevel2";
inline constexpr std::string_view Wolflevel3 = "Wolflevel3";
inline constexpr std::string_view Wolflevel4 = "Wolflevel4";
inline constexpr std::string_view Wolflevel5 = "Wolflevel5";
inline constexpr std::string_view Wolflevel6 = "Wolflevel6";
inline constexpr std::string_view Wolflevel7 = "Wolflevel7";
inline constexpr std::string_view Wolflevel8 = "Wolflevel8";
// Boar family
inline constexpr std::string_view Boarlevel1 = "Boarlevel1";
inline constexpr std::string_view Boarlevel2 = "Boarlevel2";
inline constexpr std::string_view Boarlevel3 = "Boarlevel3";
inline constexpr std::string_view Boarlevel4 = "Boarlevel4";
inline constexpr std::string_view Boarlevel5 = "Boarlevel5";
inline constexpr std::string_view Boarlevel6 = "Boarlevel6";
inline constexpr std::string_view Boarlevel7 = "Boarlevel7";
inline constexpr std::string_view Boarlevel8 = "Boarlevel8";
// Eagle family
inline constexpr std::string_view Eaglelevel1 = "Eaglelevel1";
inline constexpr std::string_view Eaglelevel2 = "Eaglelevel2";
inline constexpr std::string_view Eaglelevel3 = "Eaglelevel3";
inline constexpr std::string_view Eaglelevel4 = "Eaglelevel4";
inline constexpr std::string_view Eaglelevel5 = "Eaglelevel5";
inline constexpr std::string_view Eaglelevel6 = "Eaglelevel6";
inline constexpr std::string_view Eaglelevel7 = "Eaglelevel7";
inline constexpr std::string_view Eaglelevel8 = "Eaglelevel8";
// Duck family
inline constexpr std::string_view Ducklevel1 = "Ducklevel1";
inline constexpr std::string_view Ducklevel2 = "Ducklevel2";
inline constexpr std::string_view Ducklevel3 = "Ducklevel3";
inline constexpr std::string_view Ducklevel4 = "Ducklevel4";
inline constexpr std::string_view Ducklevel5 = "Ducklevel5";
inline constexpr std::string_view Ducklevel6 = "Ducklevel6";
inline constexpr std::string_view Ducklevel7 = "Ducklevel7";
inline constexpr std::string_view Ducklevel8 = "Ducklevel8";
// Career-only flags (the career also uses nine family flags, above)
inline constexpr std::string_view WolflevelNight = "WolflevelNight";
inline constexpr std::string_view BearLevel1 = "BearLevel1";
inline constexpr std::string_view Bear_NightLevel1 = "Bear_NightLevel1";
inline constexpr std::string_view Lion_NightLevel1 = "Lion_NightLevel1";
inline constexpr std::string_view DuckLevel1 = "DuckLevel1";
inline constexpr std::string_view Staglevel1Night = "Staglevel1Night";
inline constexpr std::string_view Ducklevel1Night = "Ducklevel1Night";
inline constexpr std::string_view Bearlevel2 = "Bearlevel2";
inline constexpr std::string_view Lionlevel1 = "Lionlevel1";
inline constexpr std::string_view Lionlevel2 = "Lionlevel2";
inline constexpr std::string_view Stag_Snow_Level1 = "Stag_Snow_Level1";
inline constexpr std::string_view Stag_Snow_Level2 = "Stag_Snow_Level2";
inline constexpr std::string_view Bear_Snow_Level1 = "Bear_Snow_Level1";
inline constexpr std::string_view Bear_Snow_Level2 = "Bear_Snow_Level2";
inline constexpr std::string_view Lion_Snow_Level1 = "Lion_Snow_Level1";
inline constexpr std::string_view Lion_Snow_Level2 = "Lion_Snow_Level2";

// ---- controls (0, never written, is the game's own setting) ----
inline constexpr std::string_view LookSpeed = "LookSpeed";          // percent of the look rate
inline constexpr std::string_view ZoomLookSpeed = "ZoomLookSpeed";  // percent of the zoomed look rate
inline constexpr std::string_view InvertLook = "InvertLook";        // 1 = dragging up looks down
inline constexpr std::string_view ButtonOpacity = "ButtonOpacity";  // percent opacity of the hunt's buttons
// Where the fire and zoom buttons sit: centres in ten-thousandths of the controls' canvas across and
// down, in the right-handed layout; sizes in percent.
inline constexpr std::string_view FireButtonX = "FireButtonX";
inline constexpr std::string_view FireButtonY = "FireButtonY";
inline constexpr std::string_view FireButtonSize = "FireButtonSize";
inline constexpr std::string_view ZoomButtonX = "ZoomButtonX";
inline constexpr std::string_view ZoomButtonY = "ZoomButtonY";
inline constexpr std::string_view ZoomButtonSize = "ZoomButtonSize";
inline constexpr std::string_view LeftHanded = "LeftHanded";  // 1 = the hunt's layout is mirrored

// ---- display, for battery and heat (0, never written, is the device's own choice) ----
// Frames a second: 30 or 60, -1 = as many as the display shows; 0 = 60.
inline constexpr std::string_view FrameRate = "FrameRate";
// Percent of the screen's pixels the world is drawn at, 50 to 100 (the buttons and words keep every pixel).
inline constexpr std::string_view RenderScale = "RenderScale";

// ---- markers written and never read ----
inline constexpr std::string_view Shoot = "Shoot";
inline constexpr std::string_view Aim = "Aim";
inline constexpr std::string_view Zoom = "Zoom";
inline constexpr std::string_view RWD_NUMBER = "RWD_NUMBER";

}  // namespace rl::keys
