// The hunting journal: kills land in their own table of the store and come back after a restart with
// the same figures; the keys stay exactly as they were; a store from before the journal gains it and
// keeps its progress; an entry the full disk refuses is saved once the disk takes writes again.
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "prefs_fixture.h"
#include "state/journal_figures.h"
#include "state/mission_state.h"
#include "state/shot_log.h"

namespace rl {
namespace {

using Journal = PrefsStore;

struct Kill {
    const char* controller;
    float distance;
    bool head;
};
constexpr Kill kHunt[] = {
    {"StagHeadShoot_Controller", 182.5f, true},
    {"Stag_Controller", 96, false},
    {"Wolf_Controller", 240.25f, false},
    {"Wolf_Idle", 61, true},
    {"Stag_Controller", 130, true},
};

// The kills as a hunt makes them: each strike noted by the bullet, then the animal's death (in a
// runtime, which names the scene).
void Hunt() {
    ResetMissionState();
    for (const Kill& k : kHunt) {
        ShotRecord strike;
        strike.rifle = 3;
        strike.distance = k.distance;
        strike.head = k.head;
        ShotLogState::NoteStrike(strike);
        ShotLogState::NoteKill(k.controller);
    }
}

TEST_F(Journal, KillsComeBackAfterARestartWithTheSameFigures) {
    Runtime rt;
    {
        Prefs::SetCurrent(Prefs::Open(path));
        PlayerPrefs::SetInt("Earnings", 900);
        const auto keysBefore = Prefs::Current().All();
        Hunt();
        EXPECT_EQ(Prefs::Current().All(), keysBefore) << "the journal is never among the keys";
        Prefs::SetCurrent(nullptr);
    }
    Prefs::SetCurrent(Prefs::Open(path));
    const std::vector<JournalEntry>& j = Prefs::Current().Journal();
    ASSERT_EQ(j.size(), std::size(kHunt));
    EXPECT_EQ(j[0].animal, "Stag");
    EXPECT_EQ(j[2].animal, "Wolf");
    EXPECT_EQ(j[2].rifle, 3);
    EXPECT_DOUBLE_EQ(j[2].distance, 240.25);
    EXPECT_TRUE(j[3].head);
    EXPECT_GT(j[0].date, 1700000000);
    EXPECT_EQ(PlayerPrefs::GetInt("Earnings"), 900);

    const JournalFigures f = ReadJournalFigures(Prefs::Current());
    ASSERT_EQ(f.animals.size(), kJournalAnimals.size());
    const AnimalFigures& stag = f.animals[0];
    const AnimalFigures& wolf = f.animals[2];
    EXPECT_EQ(stag.animal, "Stag");
    EXPECT_EQ(stag.kills, 3);
    EXPECT_EQ(stag.heads, 2);
    EXPECT_DOUBLE_EQ(stag.longest, 182.5);
    EXPECT_EQ(wolf.kills, 2);
    EXPECT_EQ(f.animals[1].kills, 0);
    EXPECT_EQ(f.kills, 5);
    EXPECT_DOUBLE_EQ(f.longest, 240.25);
    EXPECT_EQ(f.longestAnimal, "Wolf");
    EXPECT_NEAR(f.bestHeadRatio, 2.0 / 3, 1e-9);
    EXPECT_EQ(f.bestHeadAnimal, "Stag");
    Prefs::SetCurrent(nullptr);
}

TEST_F(Journal, AStoreFromBeforeTheJournalGainsItAndKeepsItsKeys) {
    MakeDatabase(path,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('Earnings', 4321); PRAGMA application_id=1380207694;"
                 "PRAGMA user_version=1;");
    Runtime rt;
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_TRUE(Prefs::Current().persistent());
    EXPECT_EQ(PlayerPrefs::GetInt("Earnings"), 4321);
    EXPECT_TRUE(SetAsideFiles().empty());
    Hunt();
    // A restart: the first copy lets go of the store before the next one opens it.
    Prefs::SetCurrent(nullptr);
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_TRUE(Prefs::Current().persistent()) << "the store itself, not a copy in memory";
    EXPECT_EQ(Prefs::Current().Journal().size(), std::size(kHunt));
    EXPECT_EQ(PlayerPrefs::GetInt("Earnings"), 4321);
    Prefs::SetCurrent(nullptr);
}

TEST_F(Journal, AnEntryTheFullDiskRefusedIsSavedWhenItTakesWritesAgain) {
    Runtime rt;
    Prefs::SetCurrent(Prefs::Open(path));
    Prefs::Current().SimulateFullDisk(true);
    Hunt();
    EXPECT_EQ(Prefs::Current().pendingWrites(), std::size(kHunt));
    EXPECT_EQ(Prefs::Current().Journal().size(), std::size(kHunt)) << "shown this session all the same";
    Prefs::Current().SimulateFullDisk(false);
    EXPECT_TRUE(Prefs::Current().Flush());
    Prefs::SetCurrent(nullptr);
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_TRUE(Prefs::Current().persistent());
    EXPECT_EQ(Prefs::Current().Journal().size(), std::size(kHunt));
    Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace rl
