#pragma once
// The preference store: text key -> signed 32-bit integer, on disk in SQLite (WAL, full synchronous
// commits, checkpointed every few pages so the journal stays small). A key never written reads 0. Every
// SetInt is durable when it returns; writing the value a key already holds costs no disk write. A write
// the disk refuses (full, say) stays pending and is retried with the next write and at close, with one
// warning while saving fails and one when it works again.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rl {

// One kill of the hunting journal: kept in its own table of the store, never among the keys.
struct JournalEntry {
    std::string animal;   // what was killed ("Stag")
    std::string level;    // where: the map scene
    int32_t rifle = 0;    // shop rifle number
    double distance = 0;  // metres
    bool head = false;    // a head shot, else a body shot
    int64_t date = 0;     // seconds since 1970 (UTC)
};

// What the journal holds of one animal: every kill of it, head shots among them, and the longest
// shot whose distance is a believable record (0 to 10 km); a name is kept to its first 64 bytes.
struct JournalTally {
    std::string animal;
    int64_t kills = 0;
    int64_t heads = 0;
    double longest = -1;  // metres; -1 when no kill of it has a believable distance
};

// Why changes are not reaching the disk, for the player to be told.
enum class StoreTrouble {
    None,
    Unwritable,   // the store's place cannot be written: the session runs in memory
    NotOurs,      // the file belongs to another program and is left alone: the session runs in memory
    OtherCopy,    // another copy of the game holds the store: this one runs in memory
    Newer,        // a newer build wrote the store: it is read, never written, and this one runs in memory
    DiskRefuses,  // the disk refuses writes (full, say): changes wait in memory and are retried
};

class Prefs {
public:
    // Opens (or creates) the store at `path`, a plain file name (never read as a URI). Nothing is
    // written to a file, or moved, until it is known to be ours. A store whose keys cannot be read is
    // moved aside (kept, with a timestamp) and a fresh one starts; one whose journal alone is damaged
    // keeps its keys and what of its journal reads, the damaged file kept beside it. Four cases run
    // in memory: an unwritable place; a database of another program, which is left exactly as it is
    // (with any journal beside it); a store another copy of the game holds, and a store a newer build
    // wrote, whose saved values this copy starts from. Each warns on stderr once; the game goes on
    // either way.
    static std::unique_ptr<Prefs> Open(const std::string& path);
    static std::unique_ptr<Prefs> InMemory();
    // $XDG_DATA_HOME/ridgeline/prefs.db (else ~/.local/share/ridgeline/prefs.db).
    static std::string DefaultPath();

    ~Prefs();
    int32_t GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    std::vector<std::pair<std::string, int32_t>> All() const;  // sorted by key
    bool persistent() const;                                   // false when running on the in-memory fallback
    const std::string& path() const;
    // Committed disk transactions since the store opened; an unchanged write adds none.
    long diskWrites() const;
    // Writes what is pending; true when nothing is left unsaved (always true in memory).
    bool Flush();
    // Changes kept in memory because the disk refused them.
    size_t pendingWrites() const;
    // None while every change is on disk or on its way there; an in-memory store made on purpose
    // (InMemory) has no trouble.
    StoreTrouble trouble() const;
    // The journal: entries are saved like key changes (durable on return, kept and retried when the
    // disk refuses them). The store keeps a tally per animal as each entry lands, so reading the
    // tallies costs the same for ten kills as for a million.
    void AddJournalEntry(const JournalEntry& entry);
    // The tallies of `animals`, in that order (an animal never killed has a tally of zero).
    std::vector<JournalTally> JournalTallies(std::span<const std::string_view> animals) const;
    // Every entry, oldest first, its names cut to 64 bytes: for tools and tests, as it reads the whole
    // journal. A store running in memory has only this session's entries.
    std::vector<JournalEntry> Journal() const;

    // Changes made while a batch is open wait, and land in one disk transaction when the last open
    // batch closes: durable then, not at each SetInt. Reads see them at once, and a disk that refuses
    // them keeps them pending as ever. For many keys at once (a level's flags): each commit is a
    // write to a phone's storage, and in the browser a copy of the store to the page's storage.
    class Batch {
    public:
        explicit Batch(Prefs& store = Current());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& store_;
    };

    // For tests: every disk write fails as it does on a full disk, until switched off.
    void SimulateFullDisk(bool on);

    // The store scripts use: the runner installs one at start; otherwise an in-memory store.
    static Prefs& Current();
    static void SetCurrent(std::unique_ptr<Prefs> p);

    struct Impl;

private:
    explicit Prefs(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Script-side shorthand, as the game's scripts read and write keys.
namespace PlayerPrefs {
inline int32_t GetInt(std::string_view key) {
    return Prefs::Current().GetInt(key);
}
inline void SetInt(std::string_view key, int32_t v) {
    Prefs::Current().SetInt(key, v);
}
inline bool HasKey(std::string_view key) {
    return Prefs::Current().HasKey(key);
}
}  // namespace PlayerPrefs

}  // namespace rl
