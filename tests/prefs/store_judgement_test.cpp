// What the store decides a file is before it writes a byte: another program's database stays exactly
// as it lies, with the journal beside it; a newer build's store is read and never written; a store
// whose journal of kills alone is damaged keeps its keys and what of the journal still reads.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "platform/store/prefs.h"
#include "prefs_fixture.h"
#include "state/journal_figures.h"

using namespace rl;

namespace {

// Runs `sql` on an open connection, failing the test on an error.
void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error << " in " << sql;
    sqlite3_free(error);
}

sqlite3* OpenRaw(const std::string& p) {
    fs::create_directories(fs::path(p).parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    return db;
}

std::string FirstRow(const std::string& p, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::string out = "(error)";
    if (const int rc = sqlite3_step(st); rc == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = t ? t : "";
    } else if (rc != SQLITE_DONE) {
        out = "(error) " + std::string(sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Copies a database's files as they lie at this moment, as a crash would leave them.
void CopyAsLeft(const std::string& from, const std::string& to) {
    for (const char* side : {"", "-wal", "-journal"})
        if (fs::exists(from + side))
            fs::copy_file(from + side, to + side, fs::copy_options::overwrite_existing);
}

int ReverseOrder(void*, int an, const void* a, int bn, const void* b) {
    const int c = std::memcmp(a, b, static_cast<size_t>(std::min(an, bn)));
    return c != 0 ? -c : bn - an;
}

struct ForeignFile {
    const char* name;
    std::function<void(const std::string&)> make;
};

const ForeignFile kForeignFiles[] = {
    {"ItsOwnTableNamedPrefs",
     [](const std::string& p) {
         MakeDatabase(p, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2)");
     }},
    {"AnIndexOnACollationTheGameLacks",
     [](const std::string& p) {
         sqlite3* db = OpenRaw(p);
         sqlite3_create_collation(db, "reverse", SQLITE_UTF8, nullptr, ReverseOrder);
         Exec(db,
              "CREATE TABLE words(w TEXT); CREATE INDEX backwards ON words(w COLLATE reverse); "
              "INSERT INTO words VALUES('pine'), ('larch'), ('spruce')");
         sqlite3_close(db);
     }},
    // Its latest writes still in the WAL, as a crash leaves them: nothing may fold them into it.
    {"AWalDatabaseLeftByACrash",
     [](const std::string& p) {
         sqlite3* db = OpenRaw(p + ".live");
         Exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes(body TEXT)");
         for (int i = 0; i < 64; ++i) Exec(db, "INSERT INTO notes VALUES(hex(randomblob(2000)))");
         CopyAsLeft(p + ".live", p);
         sqlite3_close(db);
         fs::remove(p + ".live");
         EXPECT_GT(fs::file_size(p + "-wal"), 200000u) << "a WAL of some size";
     }},
    // Mid-transaction, its changed pages already in the file and the old ones in a hot journal.
    {"ADatabaseWithAHotRollbackJournal",
     [](const std::string& p) {
         sqlite3* db = OpenRaw(p + ".live");
         Exec(db, "PRAGMA journal_mode=DELETE; CREATE TABLE notes(body TEXT)");
         for (int i = 0; i < 64; ++i) Exec(db, "INSERT INTO notes VALUES(hex(randomblob(2000)))");
         Exec(db, "PRAGMA cache_size=2; BEGIN; UPDATE notes SET body = lower(body)");
         CopyAsLeft(p + ".live", p);
         Exec(db, "ROLLBACK");
         sqlite3_close(db);
         fs::remove(p + ".live");
         EXPECT_GT(fs::file_size(p + "-journal"), 4096u) << "a hot journal";
     }},
    {"AnEmptyDatabaseOfLayoutSeven", [](const std::string& p) { MakeDatabase(p, "PRAGMA user_version=7"); }},
};

class ForeignFileTest : public PrefsStore, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(ForeignFileTest, IsLeftByteForByteAsItLayWithItsJournal) {
    GetParam().make(path);
    const auto before = FolderBytes(fs::path(path).parent_path());
    auto store = ExpectLeftUntouched(path);
    store->AddJournalEntry({.animal = "Stag", .level = "Level1", .rifle = 1, .distance = 80, .head = true});
    store.reset();
    EXPECT_EQ(FolderBytes(fs::path(path).parent_path()), before) << "the same files, byte for byte";
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignFileTest, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kOurTables =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID; "
    "CREATE TABLE journal(id INTEGER PRIMARY KEY, animal TEXT NOT NULL, level TEXT NOT NULL, "
    "rifle INTEGER NOT NULL, distance REAL NOT NULL, head INTEGER NOT NULL, date INTEGER NOT NULL); "
    "PRAGMA application_id=1380207694; ";

// A newer build's store (a layout past this build's) is played from but never lowered, written or
// set aside, and the player is told.
TEST_F(PrefsStore, ANewerBuildsStoreIsReadAndNeverWritten) {
    MakeDatabase(path,
                 (std::string(kOurTables) +
                  "CREATE TABLE rewards(name TEXT); INSERT INTO prefs VALUES('Earnings', 777), ('Gun2', 1); "
                  "INSERT INTO journal(animal, level, rifle, distance, head, date) VALUES('Wolf', 'Level2', "
                  "2, 140, 1, 1766550000); PRAGMA user_version=3")
                     .c_str());
    const auto before = FolderBytes(fs::path(path).parent_path());
    for (int open = 0; open < 2; ++open) {
        testing::internal::CaptureStderr();
        auto store = Prefs::Open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store->persistent());
        EXPECT_EQ(store->trouble(), StoreTrouble::Newer);
        EXPECT_EQ(Count(err, "warning"), 1) << err;
        EXPECT_NE(err.find("newer version of the game"), std::string::npos) << err;
        EXPECT_EQ(store->GetInt("Earnings"), 777) << "its progress is played from";
        EXPECT_EQ(store->GetInt("Gun2"), 1);
        const std::string_view wolf[] = {"Wolf"};
        EXPECT_EQ(store->JournalTallies(wolf)[0].kills, 1);
        store->SetInt("Earnings", 5);
        store.reset();
        EXPECT_EQ(FolderBytes(fs::path(path).parent_path()), before) << "never lowered, written or set aside";
    }
}

// The key table is the player's progress and the journal a log: 64 bytes scribbled over one page
// of a long journal cost a few kills, never the keys. The damaged file is kept for the record.
TEST_F(PrefsStore, ADamagedJournalPageCostsOnlyTheKillsOnIt) {
    constexpr int kKeys = 300, kKills = 30000;
    {
        auto store = Prefs::Open(path);
        for (int i = 0; i < kKeys; ++i) store->SetInt("Progress" + std::to_string(i), 1000 + i);
    }
    sqlite3* db = OpenRaw(path);
    Exec(db, "BEGIN");
    for (int i = 0; i < kKills; ++i)
        Exec(db, "INSERT INTO journal(animal, level, rifle, distance, head, date) VALUES('" +
                     std::string(i % 3 ? "Stag" : "Wolf") + "', 'Level6', 3, " +
                     std::to_string(50 + i % 400) + ", " + std::to_string(i % 2) + ", 1766550000)");
    Exec(db, "COMMIT");
    sqlite3_close(db);  // the last connection folds the WAL into the file
    ASSERT_FALSE(fs::exists(path + "-wal"));
    // The journal's rows came last, so the file's last pages are its leaves.
    const size_t pages = fs::file_size(path) / 4096;
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>((pages - 20) * 4096 + 600));
        const std::string scribble(64, '\xa5');
        f.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
    }
    ASSERT_NE(FirstRow(path, "PRAGMA quick_check"), "ok") << "the page is damaged";
    ASSERT_EQ(FirstRow(path, "PRAGMA quick_check(prefs)"), "ok") << "the keys are not";
    const std::string damaged = ReadBytes(path);

    testing::internal::CaptureStderr();
    auto store = Prefs::Open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "warning"), 1) << err;
    EXPECT_NE(err.find("hunting journal"), std::string::npos) << err;
    EXPECT_NE(err.find("settings and progress are kept"), std::string::npos) << err;
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->trouble(), StoreTrouble::None);
    ASSERT_EQ(store->All().size(), static_cast<size_t>(kKeys));
    for (int i = 0; i < kKeys; ++i) EXPECT_EQ(store->GetInt("Progress" + std::to_string(i)), 1000 + i);
    const size_t kept = store->Journal().size();
    EXPECT_GT(kept, static_cast<size_t>(kKills) * 99 / 100) << "only the rows on the damaged page go";
    EXPECT_LT(kept, static_cast<size_t>(kKills));
    const auto tallies = store->JournalTallies(kJournalAnimals);
    // The tallies are the kept rows' (a row whose name the scribble changed is no animal's).
    EXPECT_LE(tallies[0].kills + tallies[2].kills, static_cast<int64_t>(kept));
    EXPECT_GE(tallies[0].kills + tallies[2].kills, static_cast<int64_t>(kept) - 5);
    const auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
    EXPECT_EQ(ReadBytes(aside[0]), damaged) << "the damaged file, kept as it was";

    store->SetInt("Earnings", 600);
    store.reset();
    EXPECT_EQ(FirstRow(path, "PRAGMA quick_check"), "ok");
    testing::internal::CaptureStderr();
    store = Prefs::Open(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once";
    EXPECT_EQ(store->GetInt("Earnings"), 600);
    EXPECT_EQ(store->GetInt("Progress7"), 1007);
    EXPECT_EQ(store->Journal().size(), kept);
}

// What a store holds in its journal cannot blow up the screen that reads it: names are cut to a
// sane length, distances that are no believable record (1e308, infinities, below zero) are none,
// and a store from before the tallies gains them from its journal.
TEST_F(PrefsStore, TalliesStaySaneWhateverTheJournalHolds) {
    const std::string huge(5'000'000, 'W');
    MakeDatabase(
        path,
        (std::string(kOurTables) + "PRAGMA user_version=1; INSERT INTO prefs VALUES('Earnings', 9)").c_str());
    sqlite3* db = OpenRaw(path);
    Exec(db,
         "INSERT INTO journal(animal, level, rifle, distance, head, date) VALUES('" + huge + "', '" + huge +
             "', 1, 50, 1, 0), ('Wolf', 'Level2', 2, 1e308, 1, 0), ('Wolf', 'Level2', 2, 9e999, 0, 0), "
             "('Wolf', 'Level2', 2, -9e999, 0, 0), ('Wolf', 'Level2', 2, -3, 0, 0), ('Stag', 'Level1', 1, "
             "120.4, 0, 0)");
    sqlite3_close(db);
    auto store = Prefs::Open(path);
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(FirstRow(path, "PRAGMA user_version"), "(error) database is locked") << "held by the game";
    EXPECT_EQ(store->GetInt("Earnings"), 9);
    // The game writes a kill whose distance is not a number: it is kept, and nothing waits behind it.
    store->AddJournalEntry({.animal = "Wolf",
                            .level = "Level2",
                            .rifle = 2,
                            .distance = std::numeric_limits<double>::quiet_NaN(),
                            .head = true});
    store->SetInt("Earnings", 10);
    EXPECT_EQ(store->pendingWrites(), 0u);
    for (int reopen = 0; reopen < 2; ++reopen) {
        SCOPED_TRACE(reopen);
        const std::string_view animals[] = {"Wolf", "Stag", huge};
        const auto t = store->JournalTallies(animals);
        EXPECT_EQ(t[0].kills, 5);
        EXPECT_EQ(t[0].heads, 2);
        EXPECT_EQ(t[0].longest, -1) << "no believable record";
        EXPECT_DOUBLE_EQ(t[1].longest, 120.4);
        EXPECT_EQ(t[2].kills, 0) << "a name is kept to 64 bytes";
        const std::string_view cut[] = {std::string_view(huge).substr(0, 64)};
        EXPECT_EQ(store->JournalTallies(cut)[0].kills, 1);
        const auto entries = store->Journal();
        ASSERT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[0].animal.size(), 64u);
        EXPECT_EQ(entries[0].level.size(), 64u);
        EXPECT_EQ(entries[6].distance, -1) << "no distance";
        store.reset();
        store = Prefs::Open(path);
    }
    store.reset();
    EXPECT_EQ(FirstRow(path, "PRAGMA user_version"), "2");
    EXPECT_EQ(FirstRow(path, "SELECT kills FROM journal_tally WHERE animal = 'Wolf'"), "5");
}

}  // namespace
