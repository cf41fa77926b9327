#pragma once
// The preference store: text key -> signed 32-bit integer, on disk in SQLite (WAL, full synchronous
// commits). A key never written reads 0. Every SetInt is durable when it returns; writing the value a
// key already holds costs no disk write.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rl {

class Prefs {
public:
    // Opens (or creates) the store at `path`. A file that is not a readable store is moved aside
    // (kept, with a timestamp) and a fresh one starts; an unwritable place falls back to memory. Both
    // warn on stderr; the game goes on either way.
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
    bool persistent() const;  // false when running on the in-memory fallback
    const std::string& path() const;
    // Committed disk transactions since the store opened; an unchanged write adds none.
    long diskWrites() const;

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
inline int32_t GetInt(std::string_view key) { return Prefs::Current().GetInt(key); }
inline void SetInt(std::string_view key, int32_t v) { Prefs::Current().SetInt(key, v); }
inline bool HasKey(std::string_view key) { return Prefs::Current().HasKey(key); }
}  // namespace PlayerPrefs

}  // namespace rl
