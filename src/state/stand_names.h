#pragma once
// The hunter's stands on the maps, spelled once: a map definition places a stand under one of these
// names and a level's row moves the hunter to it by the same name, so a misspelt stand stops the build.
namespace rl::stands {

inline constexpr char BoarCamPoint1[] = "BoarCamPoint1";
inline constexpr char LionCamPoint[] = "LionCamPoint";
inline constexpr char RabbitCamPoint[] = "RabbitCamPoint";
inline constexpr char Rabbitcampoint[] = "Rabbitcampoint";
inline constexpr char Rabbitcampoint2[] = "Rabbitcampoint2";
inline constexpr char SnowPredatorCamPoint[] = "SnowPredatorCamPoint";
inline constexpr char SnowStagCamPoint[] = "SnowStagCamPoint";
inline constexpr char StagCamPoint[] = "StagCamPoint";
inline constexpr char WolfCamPoint[] = "WolfCamPoint";
inline constexpr char campoint1[] = "campoint1";
inline constexpr char campoint2[] = "campoint2";
inline constexpr char duckcampoint[] = "duckcampoint";
inline constexpr char eagle1campoint[] = "eagle1campoint";
inline constexpr char eagle1campoint2[] = "eagle1campoint2";
inline constexpr char stagcampoint[] = "stagcampoint";
inline constexpr char wolfcampoint[] = "wolfcampoint";

}  // namespace rl::stands
