#pragma once
// The state dump (`--dump-state`, the input script's `dump`): the runner writes the engine's part;
// game code adds sections (the shared mission state, the animals) through this registry.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace rl {

class Runtime;

// `writeJson` returns one JSON value (object, array, number...) for the section, as text.
void RegisterDumpSection(std::string name, std::function<std::string(Runtime&)> writeJson);
// Every registered section as `"name": value` pairs joined by commas (no surrounding braces).
std::string DumpSections(Runtime& rt);

// JSON text helpers for section writers.
std::string JsonString(std::string_view s);
std::string JsonNumber(double v);
inline std::string JsonBool(bool b) {
    return b ? "true" : "false";
}
// An object from (name, JSON value) pairs, in the order given.
std::string JsonObject(std::initializer_list<std::pair<const char*, std::string>> fields);

}  // namespace rl
