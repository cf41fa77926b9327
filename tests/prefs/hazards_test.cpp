// The store against what a player's machine does to it: full and tiny disks, another program's
// database, a second copy of the game, a name that looks like a URI.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/store/prefs.h"
#include "prefs_fixture.h"

using namespace rl;

namespace {

// Runs the preference store against full volumes, foreign databases, a second process and an odd
// file name, then opens it again to see what really reached the disk. Tests that count messages
// capture standard error before the trouble starts and read it after the recovering write or
// close, so that both the complaint and the recovery are in it. ApplicationId reads a file's mark
// through a read-only connection of its own, apart from the store, and gives -1 if the query
// yields no row.
long long ApplicationId(const std::string& p) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &st, nullptr);
    const long long id = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return id;
}

// Keys long enough that a batch of them needs fresh pages on the disk.
std::string LongKey(int i) {
    return "Progress" + std::to_string(i) + std::string(900, 'x');
}

// Saving fails, the game goes on, and the changes land once the disk takes writes again: with the
// next write, or when the store closes (as at exit).
TEST_F(PrefsStore, RefusedWritesStayPendingUntilTheDiskTakesThem) {
    for (const bool closeLandsThem : {false, true}) {
        // Each round starts without a file: the first round's Gun would otherwise still be there
        // in the second, which expects none.
        fs::remove_all(fs::path(path).parent_path());
        auto store = Prefs::Open(path);
        store->SetInt("Earnings", 600);
        testing::internal::CaptureStderr();
        store->SimulateFullDisk(true);
        store->SetInt("Earnings", 1450);
        store->SetInt("LastLevel", 3);
        store->SetInt("StagLevelCompleted", 2);
        store->DeleteKey("Earnings");
        store->SetInt("Earnings", 1460);
        EXPECT_EQ(store->GetInt("Earnings"), 1460) << "the game shows what it saved";
        // Five refused calls touch three keys, and a later change to a key takes the place of the
        // earlier one: 1450, the delete and 1460 are one pending write for Earnings.
        EXPECT_EQ(store->pendingWrites(), 3u);
        EXPECT_EQ(store->trouble(), StoreTrouble::DiskRefuses);
        EXPECT_FALSE(store->Flush());
        store->SimulateFullDisk(false);
        if (closeLandsThem)
            store.reset();
        else
            store->SetInt("Gun", 2);
        // Read only after the reset or the Gun write, since recovery is reported there. The
        // refused calls and the failed Flush share a single complaint.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(err, "could not save"), 1) << err;
        EXPECT_EQ(Count(err, "saves again"), 1) << err;
        if (store) {
            EXPECT_EQ(store->pendingWrites(), 0u);
            EXPECT_EQ(store->trouble(), StoreTrouble::None);
        }
        store.reset();
        store = Prefs::Open(path);
        EXPECT_EQ(store->GetInt("Earnings"), 1460) << closeLandsThem;
        EXPECT_EQ(store->GetInt("LastLevel"), 3);
        EXPECT_EQ(store->GetInt("StagLevelCompleted"), 2);
        EXPECT_EQ(store->HasKey("Gun"), !closeLandsThem);
    }
}

TEST_F(PrefsStore, JournalStaysAFewPagesHoweverManyWrites) {
    auto store = Prefs::Open(path);
    for (int i = 0; i < 3000; ++i) store->SetInt("Key" + std::to_string(i % 60), i);
    // Measured while the store is still open, so the limit holds during play and not just after a
    // close has tidied up.
    EXPECT_LE(fs::file_size(path + "-wal"), 64u * 1024);
    EXPECT_EQ(store->diskWrites(), 3000);
}

// A tmpfs of its own (root only); skipped with the reason where the machine does not allow it.
class SmallVolume : public PrefsStore {
protected:
    void Mount(const char* size) {
        mountPoint = dir / "volume";
        fs::create_directories(mountPoint);
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted = true;
        path = (mountPoint / "prefs.db").string();
    }
    void TearDown() override {
        // A detaching unmount succeeds even if a file on the volume is still open. It runs before
        // the base fixture's teardown, while the mount point is still in place.
        if (mounted) umount2(mountPoint.c_str(), MNT_DETACH);
        PrefsStore::TearDown();
    }
    // Fills the volume to the last byte; returns the filler's path.
    fs::path Fill() {
        const fs::path filler = mountPoint / "filler";
        std::FILE* f = std::fopen(filler.c_str(), "wb");
        const std::vector<char> block(4096, 'f');
        // Flushing after each block makes a full volume show up here as a failed call instead of
        // staying hidden in the stream's buffer.
        while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        if (f) std::fclose(f);
        return filler;
    }
    fs::path mountPoint;
    bool mounted = false;
};

TEST_F(SmallVolume, ProgressMadeWhileTheDiskIsFullLandsOnceItClears) {
    Mount("4m");
    auto store = Prefs::Open(path);
    ASSERT_TRUE(store->persistent());
    store->SetInt("Earnings", 600);
    // Runs on through both rounds, so no long key is used twice and the final check covers the
    // keys of both.
    int written = 0;
    for (const bool closeLandsThem : {false, true}) {
        const fs::path filler = Fill();
        testing::internal::CaptureStderr();
        // What slack the store's files still hold takes a few; then the disk refuses.
        for (int i = 0; i < 2000 && store->pendingWrites() == 0; ++i, ++written)
            store->SetInt(LongKey(written), written);
        store->SetInt("LastLevel", closeLandsThem ? 5 : 4);
        EXPECT_GT(store->pendingWrites(), 0u) << "the full disk took every write";
        fs::remove(filler);
        if (closeLandsThem)
            store.reset();
        else
            store->SetInt("Earnings", 850);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(err, "could not save"), 1) << err;
        EXPECT_EQ(Count(err, "saves again"), 1) << err;
        if (store) {
            EXPECT_EQ(store->pendingWrites(), 0u);
            EXPECT_EQ(store->trouble(), StoreTrouble::None);
        }
    }
    // LastLevel 5 was set on the full disk and landed by the close alone; Earnings 850 came from
    // the write that ended the first round.
    store = Prefs::Open(path);
    for (int i = 0; i < written; ++i) ASSERT_EQ(store->GetInt(LongKey(i)), i) << i;
    EXPECT_EQ(store->GetInt("LastLevel"), 5);
    EXPECT_EQ(store->GetInt("Earnings"), 850);
}

TEST_F(SmallVolume, ATinyVolumeNeverFillsWithJournal) {
    Mount("256k");
    testing::internal::CaptureStderr();
    {
        auto store = Prefs::Open(path);
        // Only 60 keys are ever stored, so the data stays small and it is the journal that could
        // use up the volume.
        for (int i = 0; i < 3000; ++i) store->SetInt("Key" + std::to_string(i % 60), i);
        EXPECT_EQ(store->pendingWrites(), 0u);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    auto store = Prefs::Open(path);
    // The last 60 writes are 2940 to 2999, one for each key: Key0 ends at 2940 and Key59 at 2999.
    for (int k = 0; k < 60; ++k) EXPECT_EQ(store->GetInt("Key" + std::to_string(k)), 2940 + k);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Foreign {
    const char* name;
    const char* sql;
};
// Neither sign is enough alone: a strange table without a mark, the right table under another
// mark, and another mark with no table are all refused.
const Foreign kForeign[] = {
    {"ContactsOnly", "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a', '1')"},
    {"OurTableUnderAnotherMark",
     "PRAGMA application_id = 1234; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
     "NULL) WITHOUT ROWID; INSERT INTO prefs VALUES('Earnings', 5)"},
    {"EmptyButMarked", "PRAGMA application_id = 77"},
};

class ForeignDatabase : public PrefsStore, public ::testing::WithParamInterface<Foreign> {};

TEST_P(ForeignDatabase, IsLeftUntouchedAndTheGameRunsInMemory) {
    MakeDatabase(path, GetParam().sql);
    const std::string before = ReadBytes(path);
    ExpectLeftUntouched(path);  // the store it opens is closed again at once
    EXPECT_EQ(ReadBytes(path), before);
    // Even a journal beside the file would be a trace, as would a copy moved aside.
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_TRUE(SetAsideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, ForeignDatabase, ::testing::ValuesIn(kForeign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStore, AStoreFromBeforeTheMarkKeepsItsProgressAndIsMarked) {
    MakeDatabase(path,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID; "
                 "INSERT INTO prefs VALUES('Earnings', 900)");
    // Zero is what SQLite reports for a database that was never marked; with the right table in
    // it, the store adopts the file.
    EXPECT_EQ(ApplicationId(path), 0);
    testing::internal::CaptureStderr();
    auto store = Prefs::Open(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("Earnings"), 900);
    store.reset();
    EXPECT_NE(ApplicationId(path), 0);
    EXPECT_EQ(Prefs::Open(path)->GetInt("Earnings"), 900);
}

TEST_F(PrefsStore, ANameThatLooksLikeAUriIsAPlainFile) {
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    // The name must be relative to begin with "file:", so the test moves into the folder instead
    // of putting the folder in front.
    fs::current_path(dir);
    const std::string name = "file:prefs.db?mode=memory";
    Prefs::Open(name)->SetInt("Earnings", 700);
    EXPECT_TRUE(fs::is_regular_file(dir / name));
    // Each unnamed store closes at the end of its statement. Read as a URI, the name would mean a
    // memory database, and 700 would be gone by this second open.
    EXPECT_EQ(Prefs::Open(name)->GetInt("Earnings"), 700);
    fs::current_path(before);
}

// The first copy keeps the store; the second says so, starts from the saved progress and never
// overwrites the first copy's.
TEST_F(PrefsStore, ASecondCopyOnTheSameStoreRunsFromMemory) {
    // Two pipes set the order: the child reports that it holds the store, then waits until the
    // parent has made its own change.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Prefs::Open(path);
        store->SetInt("Earnings", 1000);
        char c = 1;
        if (write(toParent[1], &c, 1) != 1 || read(toChild[0], &c, 1) != 1) _exit(1);
        store->SetInt("Earnings", 30330);
        // Leaves without running destructors or the rest of the test program, so 30330 must be on
        // disk once SetInt returns. Code 1 means a pipe failed, 2 that the child's store was not
        // persistent.
        _exit(store->persistent() ? 0 : 2);
    }
    char c = 0;
    // Waits until the child has opened the store and saved 1000; otherwise the parent might be the
    // first copy.
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    testing::internal::CaptureStderr();
    auto second = Prefs::Open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(second->persistent());
    EXPECT_EQ(second->trouble(), StoreTrouble::OtherCopy);
    EXPECT_EQ(Count(err, "warning"), 1) << err;
    EXPECT_NE(err.find("another copy of the game"), std::string::npos) << err;
    EXPECT_EQ(second->GetInt("Earnings"), 1000);
    // The second copy holds 1001 when the child writes 30330 and closes after the child has gone,
    // so a late write from it would show in the final check.
    second->SetInt("Earnings", 1001);
    ASSERT_EQ(write(toChild[1], &c, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    second.reset();
    auto later = Prefs::Open(path);  // the first copy has gone: the store is free again
    EXPECT_TRUE(later->persistent());
    EXPECT_EQ(later->trouble(), StoreTrouble::None);
    EXPECT_EQ(later->GetInt("Earnings"), 30330);
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

}  // namespace
