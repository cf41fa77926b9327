#pragma once
// Every text a player reads, named once. A screen asks for Text(Txt::kPlay), never for a literal, so a
// misspelt key stops the build and every language's catalogue answers the same question. A key whose
// English text has two forms is a count (one, other); the others are plain texts.
#include <cstdint>

// clang-format off
#define RL_TEXT_KEYS(X) \
    /* main menu and its dialogs */ \
    X(kPlay) X(kRateUs) X(kMoreGames) X(kRate) X(kQuit) X(kFreeCash) X(kHuntButton) X(kCareerButton) \
    X(kWeaponsButton) X(kLogoLine) X(kLoading) X(kNotEnoughCash) X(kNotEnoughCashAdvice) \
    X(kLeavingAlready) X(kLeavingAdvice) X(kPressBackToStay) \
    /* buttons and captions shared by the menus */ \
    X(kBack) X(kHome) X(kEquip) X(kEquipped) X(kBuy) X(kSuccess) X(kKills) X(kReward) X(kTime) \
    X(kComingSoon) X(kGroundNotReady) \
    /* settings */ \
    X(kSettings) X(kMusic) X(kSoundEffects) X(kLanguage) X(kOn) X(kOff) X(kClose) X(kControls) \
    X(kLookSpeed) X(kZoomedLook) X(kButtons) X(kInvertLook) X(kLeftHanded) X(kLayout) X(kButtonLayout) \
    X(kDragToPlace) X(kFireSize) X(kZoomSize) X(kReset) X(kDone) \
    X(kDisplay) X(kFrameRate) X(kResolution) X(kFramesPerSecond) X(kMaxRate) X(kDisplayHint) \
    /* level screens and the shop */ \
    X(kSelectLevel) X(kSelectLevelCaps) X(kLevelNumber) X(kCompleteInTime) X(kRewardLine) \
    X(kInsufficientCash) X(kNeedCashForLevel) X(kNeedCash) X(kLevelUnlocked) X(kPlayEarlierLevels) \
    X(kWinLevelFirst) X(kHuntStag) X(kHuntRabbit) X(kHuntWolf) X(kHuntBoar) X(kHuntEagle) X(kHuntDuck) \
    X(kZoomStat) X(kPowerStat) X(kCapacityStat) X(kStabilityStat) X(kBullets) \
    X(kRifle1) X(kRifle2) X(kRifle3) X(kRifle4) X(kRifle5) X(kRifle6) X(kRifle7) X(kRifleNumber) \
    /* the career's and the families' tasks */ \
    X(kTaskHint) X(kTaskHintTitled) \
    /* animals: a name, a counted noun, and the line that says one ended the hunt */ \
    X(kStag) X(kRabbit) X(kWolf) X(kBoar) X(kEagle) X(kDuck) X(kBear) X(kLion) \
    X(kStags) X(kRabbits) X(kWolves) X(kBoars) X(kEagles) X(kDucks) X(kBears) X(kLions) \
    X(kFlyingDucks) X(kGoldenEagles) \
    X(kKilledByStag) X(kKilledByRabbit) X(kKilledByWolf) X(kKilledByBoar) X(kKilledByEagle) \
    X(kKilledByDuck) X(kKilledByBear) X(kKilledByLion) \
    /* the hunt's HUD and result screens */ \
    X(kMission) X(kStart) X(kUpgradeAdvice) X(kUpgradeYour) X(kWeaponBang) X(kPaused) X(kResume) X(kRetry) \
    X(kNext) X(kUpgrade) X(kReplay) X(kSave) X(kMissionComplete) X(kMissionFailed) X(kHeadShotBonus) \
    X(kBodyKillBonus) X(kTimeBonus) X(kLevelReward) X(kTotal) X(kBalance) X(kOutOfTime) X(kHealthRanOut) \
    X(kHold) X(kNoRange) X(kMetres) X(kSeconds) X(kZoomTimes) X(kFlight) X(kHeadShot) X(kBodyShot) X(kHeadShotMarker) X(kBodyShotMarker) \
    X(kShotsWith) X(kHeadWord) X(kBodyWord) X(kTapToReturn) X(kTapOrPadToReturn) X(kSavingFrames) \
    X(kReplayNeedsWindow) X(kReplayNotSaved) X(kReplaySaved) X(kReplaySaveStopped) \
    /* the button layout editor's names for what it keeps clear */ \
    X(kClock) X(kPause) X(kShotCard) X(kRange) X(kZoom) X(kNightVision) X(kEquipGoggles) \
    /* the journal */ \
    X(kHuntingJournal) X(kTaken) X(kLongest) X(kHeadShots) X(kNoKillsYet) X(kJournalTaken) \
    X(kJournalLongest) X(kJournalBestRatio) X(kPercent) \
    /* notices */ \
    X(kNotSavedFolder) X(kNotSavedOtherProgram) X(kNotSavedRunning) X(kNotSavedNewer) X(kDiskFull) \
    X(kCopiedToShare) X(kNoWayToShare) X(kCashReward) \
    /* adverts */ \
    X(kAdMark) X(kRewardIn) X(kRewardEarned) X(kCloseTheVideo) X(kAdvertSnow) X(kAdvertNight) \
    X(kAdvertLake) X(kAdvertCareer) X(kAdvertRifle) X(kAdvertRifleTitle) X(kAdvertNightTitle) \
    X(kAdvertLakeTitle) X(kAdvertScopeTitle) X(kToTheShop) X(kPlayNow)
// clang-format on

namespace rl {

enum class Txt : uint16_t {
#define RL_TEXT_KEY_ENUM(name) name,
    RL_TEXT_KEYS(RL_TEXT_KEY_ENUM)
#undef RL_TEXT_KEY_ENUM
        kCount
};

inline constexpr int kTextKeyCount = static_cast<int>(Txt::kCount);

}  // namespace rl
