#pragma once
// The state dump (`--dump-state`, the input script's `dump`): the runner writes the engine's part;
// game code adds sections (the shared mission state, the animals) through this registry.
#include <functional>
#include <string>
#include <string_view>

namespace rl {

class Runtime;

// `writeJson` returns one JSON value (object, array, number...) for the section, as text.
void RegisterDumpSection(std::string name, std::function<std::string(Runtime&)> writeJson);
// Every registered section as `"name": value` pairs joined by commas (no surrounding braces).
std::string DumpSections(Runtime& rt);

// JSON text helpers for section writers.
std::string JsonString(std::string_view s);
std::string JsonNumber(double v);

}  // namespace rl
