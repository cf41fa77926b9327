#pragma once
// Reads state dumps as JSON, so a dump that does not parse fails the test that reads it. Lookups
// with `at` fail the test on a missing key as well.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace rl::test {

using Json = nlohmann::json;
using JsonPath = nlohmann::json::json_pointer;

inline Json ParseDump(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        ADD_FAILURE() << "the dump is not JSON:\n" << text.substr(0, 600);
        return Json();
    }
    return parsed;
}

inline Json ReadDumpFile(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return ParseDump(text.str());
}

// The entry of an array of objects whose `key` is `value`; null when there is none.
inline Json FindEntry(const Json& array, const std::string& key, const std::string& value) {
    if (array.is_array())
        for (const Json& entry : array)
            if (entry.is_object() && entry.value(key, "") == value) return entry;
    return Json();
}

}  // namespace rl::test
