#pragma once
// The class names of the animal controllers, spelled once. The controllers' own rows, the controller
// catalogue and the map definitions that place them all name a class through these, so a misspelt name
// stops the build instead of leaving a slot with no animal.
namespace rl::controllers {

inline constexpr char LionController[] = "LionController";
inline constexpr char Wolf_Controller[] = "Wolf_Controller";
inline constexpr char Bear_Controller_Snow[] = "Bear_Controller_Snow";
inline constexpr char Stag_Controller[] = "Stag_Controller";
inline constexpr char Stag_Controller_Snow[] = "Stag_Controller_Snow";
inline constexpr char StagController_Walking[] = "StagController_Walking";
inline constexpr char StagHeadShoot_Controller[] = "StagHeadShoot_Controller";
inline constexpr char BoarController_Walk[] = "BoarController_Walk";
inline constexpr char Wolf_Controller_New[] = "Wolf_Controller_New";
inline constexpr char Rabbit_ControllerNew[] = "Rabbit_ControllerNew";
inline constexpr char BoarController_Idle[] = "BoarController_Idle";
inline constexpr char Wolf_Idle[] = "Wolf_Idle";
inline constexpr char Rabbit_Idle[] = "Rabbit_Idle";
inline constexpr char BearEnemy[] = "BearEnemy";
inline constexpr char BearEnemy1[] = "BearEnemy1";
inline constexpr char Rabbit_Controller[] = "Rabbit_Controller";
inline constexpr char Duck_ControllerNew[] = "Duck_ControllerNew";
inline constexpr char Eagle_controllerNew[] = "Eagle_controllerNew";
inline constexpr char Duck_Controller[] = "Duck_Controller";
inline constexpr char Eagle_Controller[] = "Eagle_Controller";

}  // namespace rl::controllers
