// In-memory stand-in until the SQLite store lands.
#include <map>

#include "platform/prefs.h"

namespace rl {

struct Prefs::Impl {
    // The transparent comparison lets a string_view be looked up without building a string, and
    // the map's order gives All its sorting by key.
    std::map<std::string, int32_t, std::less<>> values;
    std::string path;
};

Prefs::Prefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Prefs::~Prefs() = default;
// The path is only remembered; no file is read, so the store starts empty.
std::unique_ptr<Prefs> Prefs::Open(const std::string& path) {
    auto p = InMemory();
    p->impl_->path = path;
    return p;
}
// The constructor is private, so make_unique could not call it.
std::unique_ptr<Prefs> Prefs::InMemory() { return std::unique_ptr<Prefs>(new Prefs(std::make_unique<Impl>())); }
std::string Prefs::DefaultPath() { return "prefs.db"; }
int32_t Prefs::GetInt(std::string_view key) const {
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? 0 : it->second;
}
void Prefs::SetInt(std::string_view key, int32_t v) { impl_->values[std::string(key)] = v; }
bool Prefs::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }
void Prefs::DeleteKey(std::string_view key) {
    if (auto it = impl_->values.find(key); it != impl_->values.end()) impl_->values.erase(it);
}
std::vector<std::pair<std::string, int32_t>> Prefs::All() const { return {impl_->values.begin(), impl_->values.end()}; }
bool Prefs::persistent() const { return false; }
const std::string& Prefs::path() const { return impl_->path; }

// A local static is built on first use, so it is ready even for callers running during static
// initialisation.
static std::unique_ptr<Prefs>& Slot() {
    static std::unique_ptr<Prefs> current;
    return current;
}
Prefs& Prefs::Current() {
    // Also makes a new empty store after SetCurrent was given null.
    if (!Slot()) Slot() = InMemory();
    return *Slot();
}
// The previous store is destroyed here, so references obtained earlier from Current must not be
// used afterwards.
void Prefs::SetCurrent(std::unique_ptr<Prefs> p) { Slot() = std::move(p); }

}  // namespace rl
