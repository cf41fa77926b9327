/*
 * Puts the key store through real files in a temporary folder: a writer killed mid-run, damaged
 * databases, places that cannot be written, batches, repeated writes and awkward keys. Durability
 * is checked by letting one store go and opening the same path again, so the answers come from
 * disk and not from the first store's memory. Where a warning matters, stderr is captured around
 * the open alone. Checks that need a process to die or to drop its rights run in a forked child,
 * which reports back through a pipe or its exit status.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/prefs.h"
#include "prefs_fixture.h"

using namespace rl;

namespace {

// The key of write `i` in kill round `round` ("r3.17").
std::string RoundKey(int round, int i) {
    // The dot keeps keys of different rounds apart: round 1, write 23 gives "r1.23" and round 12,
    // write 3 gives "r12.3", where both would otherwise be "r123".
    std::string key = "r";
    key += std::to_string(round);
    key += '.';
    key += std::to_string(i);
    return key;
}

// A writer killed at a random moment loses nothing it had reported as saved.
TEST_F(PrefsStore, EveryAcknowledgedWriteSurvivesKill9) {
    // A fixed seed repeats the same delays on each run, though the write the kill interrupts still
    // depends on scheduling.
    std::mt19937 rng(1234);
    std::vector<int> lastAcked;  // per round
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Opened after the fork, since an SQLite connection must not be carried across one.
            auto store = Prefs::Open(path);
            for (int i = 0;; ++i) {
                // The value can be worked out from the key, so the check needs no list of what was
                // written: round 3, write 17 stores 17 * 7 + 3 = 122, and the counter then stands
                // at 3000017.
                store->SetInt(RoundKey(round, i), i * 7 + round);
                store->SetInt("counter", round * 1000000 + i);
                // The number goes out only after both SetInt calls have returned, so a number in
                // the pipe means both were reported as saved. An int is far below the pipe's
                // atomic write size, so the kill cannot leave half of one.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // The parent must drop its copy of the write end, or the draining loop below would never
        // see end of file and would hang.
        close(fds[1]);
        int ack = -1;
        // Blocks until the first write is acknowledged, so the kill cannot come before the store
        // is open and each round has at least write 0 to check.
        ASSERT_EQ(read(fds[0], &ack, sizeof ack), static_cast<ssize_t>(sizeof ack))
            << "the writer never started";
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone means its file locks are gone too before the store is
        // opened again.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Acknowledgements pile up in the pipe while the parent sleeps. They come in rising order,
        // so the last one read is the highest write that must have survived.
        int next;
        while (read(fds[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next)) ack = next;
        close(fds[0]);
        lastAcked.push_back(ack);

        testing::internal::CaptureStderr();
        auto store = Prefs::Open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store->persistent());
        // A kill is no damage: the store must recover without a warning and without setting the
        // file aside.
        EXPECT_EQ(err, "");
        EXPECT_TRUE(SetAsideFiles().empty());
        // Earlier rounds are checked again, as a later recovery could also lose older rows.
        for (int r = 0; r <= round; ++r)
            for (int i = 0; i <= lastAcked[static_cast<size_t>(r)]; ++i)
                ASSERT_EQ(store->GetInt(RoundKey(r, i)), i * 7 + r) << "round " << r << " write " << i;
        // The write in flight at the kill may or may not have landed; nothing acknowledged is missing.
        EXPECT_GE(store->GetInt("counter"), round * 1000000 + ack);
    }
}

// A named way to spoil the file at a path. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};

void WriteRandomBytes(const std::string& path, size_t offset, size_t count) {
    std::mt19937 rng(99);
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Opening for both reading and writing keeps the existing bytes but fails on a missing file;
    // opening for writing alone then creates it.
    if (!f) f.open(path, std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    for (size_t i = 0; i < count; ++i) f.put(static_cast<char>(rng()));
}

const Damage kDamages[] = {
    {"RandomBytes",
     [](const std::string& p) {
         fs::create_directories(fs::path(p).parent_path());
         WriteRandomBytes(p, 0, 8192);
     }},
    {"ScribbledPages",
     [](const std::string& p) {
         {
             // The inner scope closes the store first, so the scribble hits a finished file that
             // no connection is still using.
             auto store = Prefs::Open(p);
             for (int i = 0; i < 300; ++i) store->SetInt("key" + std::to_string(i), i);
         }
         // Replaces bytes 4096 to 12287. The first 4096 bytes, which hold SQLite's header, stay
         // intact, so the file still opens as a database.
         WriteRandomBytes(p, 4096, 4096 * 2);
     }},
    // Our mark and our table's name, but a table that refuses the game's rows. (Without the mark such a
    // file is another program's, and is left alone.)
    {"TableWithCheck",
     [](const std::string& p) {
         // The columns are the right ones, but the check refuses zero and positive values, such as
         // 600 for Earnings.
         MakeDatabase(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL "
                      "CHECK(value < 0)) WITHOUT ROWID; PRAGMA application_id=1380207694");
     }},
    {"TableWithTrigger",
     [](const std::string& p) {
         // Here the columns match exactly and only an attempted insert shows that the table is
         // unusable.
         MakeDatabase(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT "
                      "ROWID; CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END; "
                      "PRAGMA application_id=1380207694");
     }},
    {"TableWithExtraColumn",
     [](const std::string& p) {
         // The extra column has no default and may not be null, so an insert that gives just key
         // and value fails.
         MakeDatabase(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL, "
                      "owner TEXT NOT NULL) WITHOUT ROWID; PRAGMA application_id=1380207694");
     }},
};

class DamagedStore : public PrefsStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsSetAsideWithOneWarningAndAFreshStoreWorks) {
    GetParam().make(path);
    // The bytes are read before the open, because opening moves the file away.
    std::ifstream in(path, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();

    testing::internal::CaptureStderr();
    auto store = Prefs::Open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "warning"), 1) << err;
    EXPECT_NE(err.find("could not be read"), std::string::npos) << err;
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->trouble(), StoreTrouble::None) << "a fresh store took the damaged one's place";
    EXPECT_TRUE(store->All().empty());

    const auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << "the warning names where the old file went";
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
              original);
    // Named <path>.corrupt-YYYYMMDD-HHMMSS.
    const std::string suffix = aside[0].string().substr(path.size());
    // The time differs on each run, so only the length is compared: 9 characters for ".corrupt-"
    // and 15 for the date and time, 24 in all.
    EXPECT_EQ(suffix.size(), std::string(".corrupt-20261223-034500").size()) << suffix;

    store->SetInt("Earnings", 600);
    // Needed before the next line, which would otherwise open the second store while the first
    // still held the file.
    store.reset();
    store = Prefs::Open(path);
    EXPECT_EQ(store->GetInt("Earnings"), 600);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStore, UnwritablePlacesRunInMemoryWithAWarning) {
    fs::create_directories(dir);
    std::ofstream(dir / "plain-file") << "not a folder";
    fs::create_directories(dir / "a-folder" / "prefs.db");
    const std::string places[] = {
        (dir / "plain-file" / "prefs.db").string(),  // a parent that is a regular file
        (dir / "a-folder" / "prefs.db").string(),    // the store's own name taken by a folder
        "",
    };
    for (const std::string& place : places) {
        testing::internal::CaptureStderr();
        auto store = Prefs::Open(place);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store->persistent()) << place;
        EXPECT_EQ(store->trouble(), StoreTrouble::Unwritable) << place;
        EXPECT_EQ(Count(err, "warning"), 1) << err;
        EXPECT_NE(err.find("in memory"), std::string::npos) << err;
        store->SetInt("Gun", 3);
        EXPECT_EQ(store->GetInt("Gun"), 3);
        EXPECT_TRUE(store->HasKey("Gun"));
        // Values are kept for the session, yet nothing may be counted as written to disk.
        EXPECT_EQ(store->diskWrites(), 0);
    }
    EXPECT_TRUE(fs::is_empty(dir / "a-folder" / "prefs.db"));
}

// Folders the player may not write to (root may write anywhere, so the check runs as "nobody" then).
TEST_F(PrefsStore, ReadOnlyFoldersKeepSavedSettingsForTheSession) {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the permissions change.
    Prefs::Open(path)->SetInt("Earnings", 900);
    using fs::perms;
    const perms readable = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                           perms::others_read | perms::others_exec;
    const fs::path saveDir = fs::path(path).parent_path();
    // The temporary folder is created for its owner alone; others need to read and enter it, or
    // the child running as another user could not reach the store.
    fs::permissions(dir, readable | perms::owner_write);
    // The file itself stays writable, which leaves the read-only folder as the only obstacle.
    fs::permissions(path, perms::all);
    fs::permissions(saveDir, readable);
    // Rights given up with setuid cannot be taken back, so they are dropped in a child and the
    // test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because a process that is no longer root may not change it. Exit
        // code 10 cannot be mistaken for a failed check, as the bits below add up to 7 at most.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        // One bit for each check, so a single exit code can name several failures: 5 means the
        // first and the third failed.
        int failures = 0;
        // The store's folder is read-only, so its journal cannot be made: saved values still apply.
        auto store = Prefs::Open(path);
        if (store->persistent() || store->GetInt("Earnings") != 900) failures |= 1;
        store->SetInt("Earnings", 1000);
        if (store->GetInt("Earnings") != 1000) failures |= 2;
        // A new store under a folder that cannot be made.
        auto other = Prefs::Open((saveDir / "more" / "prefs.db").string());
        if (other->persistent()) failures |= 4;
        _exit(failures);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Write permission comes back before the assertions, so that the folder can be removed even if
    // one of them ends the test.
    fs::permissions(saveDir, readable | perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits): " << WEXITSTATUS(status);
    EXPECT_TRUE(SetAsideFiles().empty()) << "an unwritable store is not damaged and stays where it is";
    // Still 900: the child's 1000 lived only in its memory.
    EXPECT_EQ(Prefs::Open(path)->GetInt("Earnings"), 900);
}

// A batch's changes are read at once and land in one commit when the outer batch closes; a store
// opened afterwards (as after a crash at that moment) has every one of them.
TEST_F(PrefsStore, ABatchLandsItsChangesInOneCommit) {
    {
        auto store = Prefs::Open(path);
        ASSERT_TRUE(store->persistent());
        {
            const Prefs::Batch outer(*store);
            for (int i = 0; i < 40; ++i) store->SetInt("Level" + std::to_string(i), i);
            {
                const Prefs::Batch inner(*store);
                store->SetInt("Earnings", 850);
                store->DeleteKey("Level0");
            }
            EXPECT_EQ(store->diskWrites(), 0) << "the inner batch waits for the outer one";
            EXPECT_EQ(store->GetInt("Level39"), 39);
            EXPECT_FALSE(store->HasKey("Level0"));
        }
        // 42 changes, made up of 40 levels, the earnings and one deletion, count as a single disk
        // write.
        EXPECT_EQ(store->diskWrites(), 1);
        EXPECT_EQ(store->pendingWrites(), 0u);
        store->SetInt("Shoot", 1);  // after the batch, each change is its own commit again
        EXPECT_EQ(store->diskWrites(), 2);
    }
    auto again = Prefs::Open(path);
    EXPECT_EQ(again->GetInt("Level39"), 39);
    EXPECT_EQ(again->GetInt("Earnings"), 850);
    EXPECT_FALSE(again->HasKey("Level0"));
}

TEST_F(PrefsStore, UnchangedWritesNeverTouchTheDisk) {
    auto store = Prefs::Open(path);
    ASSERT_TRUE(store->persistent());
    store->SetInt("Shoot", 1);
    EXPECT_EQ(store->diskWrites(), 1);
    // A second witness beside the counter: a commit appends frames to the WAL, so an unchanged
    // size shows that none took place.
    const auto walSize = fs::file_size(path + "-wal");
    for (int frame = 0; frame < 500; ++frame) store->SetInt("Shoot", 1);
    store->DeleteKey("never-written");
    EXPECT_EQ(store->diskWrites(), 1);
    EXPECT_EQ(fs::file_size(path + "-wal"), walSize);

    store->SetInt("Shoot", 0);  // a change is written, even back to the "never written" value
    EXPECT_EQ(store->diskWrites(), 2);
    EXPECT_TRUE(store->HasKey("Shoot"));
    store->SetInt("Fresh", 0);  // a first write of 0 still records the key
    EXPECT_EQ(store->diskWrites(), 3);
    store->DeleteKey("Fresh");
    EXPECT_EQ(store->diskWrites(), 4);
}

TEST_F(PrefsStore, ValuesAndAwkwardKeysRoundTrip) {
    // Covers both ends of the 32-bit range, keys that differ only in case, quotes and SQL text
    // that must be stored as plain data, and characters outside ASCII. The last key is given its
    // length of 10, as it would otherwise end at the nul.
    const std::vector<std::pair<std::string, int32_t>> entries = {
        {"", 5},
        {"DuckLevel1", INT32_MAX},
        {"Ducklevel1", INT32_MIN},
        {"Earnings", -1},
        {"it's \"quoted\"", 42},
        {"x'); DROP TABLE prefs; --", 7},
        {"Jäger 猎人 🦌", 9},
        {std::string("nul\0inside", 10), 11},
    };
    {
        auto store = Prefs::Open(path);
        EXPECT_EQ(store->GetInt("DuckLevel1"), 0);
        EXPECT_FALSE(store->HasKey("DuckLevel1"));
        for (auto& [k, v] : entries) store->SetInt(k, v);
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = Prefs::Open(path);
    auto expected = entries;
    // All() is expected in byte order of the keys, which puts "Jäger" between "Earnings" and
    // "it's", unlike the list above.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store->All(), expected);
    for (auto& [k, v] : entries) EXPECT_EQ(store->GetInt(k), v) << k;
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("ducklevel1"));
}

TEST_F(PrefsStore, CurrentIsInMemoryUntilOneIsInstalled) {
    // The current store is shared by the whole process, so the test first clears whatever was
    // installed before.
    Prefs::SetCurrent(nullptr);
    EXPECT_FALSE(Prefs::Current().persistent());
    PlayerPrefs::SetInt("FX", 1);
    EXPECT_EQ(Prefs::Current().GetInt("FX"), 1);

    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_TRUE(Prefs::Current().persistent());
    // Installing a store replaces the one in memory and carries none of its values over.
    EXPECT_FALSE(PlayerPrefs::HasKey("FX"));
    PlayerPrefs::SetInt("Music", 2);
    Prefs::SetCurrent(nullptr);
    EXPECT_EQ(Prefs::Open(path)->GetInt("Music"), 2);
}

TEST(PrefsDefaultPath, FollowsXdgDataHomeElseHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied into strings at once, because setenv may invalidate the pointers getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Prefs::DefaultPath(), "/data/ridgeline/prefs.db");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Prefs::DefaultPath(), "/home/player/.local/share/ridgeline/prefs.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Prefs::DefaultPath(), "/home/player/.local/share/ridgeline/prefs.db");
    // No else is needed here, as the variable was already unset above; HOME was overwritten and
    // has to be unset if it did not exist before.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
