// The same hunt, from a fresh store and with the same seed, ends in the same state every time and on
// every build (optimised, debug, sanitized): one hash over the whole state dump is pinned here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "dump_json.h"
#include "run_command.h"

namespace rl::test {
namespace {

// Re-pin only when the game's behaviour changes on purpose (and say what changed in the commit):
// the failure message prints the new value.
constexpr uint64_t kPinnedHash = 0xfd6d6f577c8d8736;

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string Hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Menus to stag level 1 by taps, then the built-in hunter plays the hunt; the dump is taken at 40 s.
std::string HuntDump() {
    TempFolder dir;
    WriteText(dir / "menus.txt",
              "3 tap 237 356\n5 tap 1055 674\n7 tap 132 338\n40 dump " + dir / "end.json" + "\n");
    const int rc = RunRidgeline("--headless --autoplay --seed 20 --dt 0.0333333 --seconds 40.1 --prefs " +
                                dir / "store.db" + " --input " + dir / "menus.txt");
    EXPECT_EQ(rc, 0);
    return ReadText(dir / "end.json");
}

// The first line where two dumps differ, for the message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool more = static_cast<bool>(std::getline(x, la)) | static_cast<bool>(std::getline(y, lb));
        if (!more) break;
        if (la != lb) return "line " + std::to_string(n) + ": " + la + "  vs  " + lb;
        la.clear();
        lb.clear();
    }
    return "none";
}

TEST(Determinism, AHuntFromAFreshStoreEndsInThePinnedState) {
    const std::string first = HuntDump(), second = HuntDump();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first, second) << "two runs with the same seed differ (something reads a clock, an address or "
                                "unseeded randomness); first difference at "
                             << FirstDifference(first, second);
    const Json dump = ParseDump(first);
    EXPECT_EQ(dump.value("scene", ""), "Level6") << "the hunt was played where it should be";
    EXPECT_TRUE(dump.at(JsonPath("/mission/GUI_Controller/missionsuccess")).get<bool>()) << "and won";
    EXPECT_EQ(Hex(Fnv1a(first)), Hex(kPinnedHash))
        << "The end state of the seeded hunt changed. If that is on purpose, re-pin: set kPinnedHash in "
           "tests/qa/determinism_test.cpp to "
        << Hex(Fnv1a(first)) << " and say in the commit what changed. The dump now:\n"
        << first.substr(0, 1500);
}

}  // namespace
}  // namespace rl::test
