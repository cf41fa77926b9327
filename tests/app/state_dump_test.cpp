// The state dump as text and as a file: always valid JSON, and written without ever replacing what
// is not the dump's own file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/state_json.h"
#include "dump_json.h"
#include "platform/core/runtime.h"
#include "platform/core/state_dump.h"
#include "platform/store/prefs.h"
#include "run_command.h"

using namespace rl;
using namespace rl::test;
namespace fs = std::filesystem;

namespace {

// Checks the dump first as text, by passing awkward bytes to JsonString and to a preference key,
// and then as a file, by pointing real runs at paths that are already taken. In the text cases
// each byte that is not part of valid UTF-8 becomes one U+FFFD, so the cut-short pair E2 82 gives
// two.
TEST(StateDumpText, AnyBytesBecomeValidJsonText) {
    struct Case {
        std::string bytes;
        const char* json;
    } cases[] = {
        {"Earnings", R"("Earnings")"},
        {"J\xc3\xa4ger \xf0\x9f\xa6\x8c", "\"J\xc3\xa4ger \xf0\x9f\xa6\x8c\""},  // real UTF-8 stays
        {"a\xff"
         "b",
         R"("a\ufffdb")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // an overlong slash
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a lone UTF-16 surrogate
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
        {"\xe2\x82", R"("\ufffd\ufffd")"},                      // cut short
        {std::string("q\"\\\n\x01\0", 6), R"("q\"\\\n\u0001\u0000")"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.bytes), c.json) << c.json;

    Prefs::SetCurrent(Prefs::InMemory());
    // FE and FF never occur in UTF-8, so the key must come back as two replacement characters, EF
    // BF BD twice.
    PlayerPrefs::SetInt("\xfe\xff", 3);
    Runtime rt;
    EXPECT_EQ(ParseDump(StateJson(rt)).at("prefs").value("\xef\xbf\xbd\xef\xbf\xbd", 0), 3) << StateJson(rt);
    Prefs::SetCurrent(nullptr);
}

TEST(StateDumpFile, ReplacesOnlyItsOwnRegularFile) {
    TempFolder dir;
    const std::string victim = dir / "victim.txt";
    const std::string run =
        "--headless --scene Newmenu --frames 2 --prefs " + dir / "p.db" + " --dump-state ";

    // A link planted where an older writer put its temporary file is never followed.
    WriteText(victim, "keep me");
    fs::create_symlink(victim, dir / "out.json.tmp");
    ASSERT_EQ(RunRidgeline(run + dir / "out.json"), 0);
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(ReadDumpFile(dir / "out.json").value("scene", ""), "Newmenu");
    ASSERT_EQ(RunRidgeline(run + dir / "out.json"), 0) << "an earlier dump is replaced";

    fs::create_symlink(victim, dir / "link.json");
    fs::create_directory(dir / "folder.json");
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    for (const char* name : {"link.json", "folder.json", "fifo.json"}) {
        // symlink_status looks at the link itself. Following it would report the victim's type and
        // miss a link that had been replaced by a regular file.
        const fs::file_type before = fs::symlink_status(dir / name).type();
        std::string err;
        EXPECT_EQ(RunRidgeline(run + dir / name, &err), 2) << name;
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
        EXPECT_EQ(fs::symlink_status(dir / name).type(), before) << name;
    }
    EXPECT_EQ(ReadText(victim), "keep me");
    // None of the names made by this test start with a dot, so such an entry can only be a working
    // file that a run failed to remove, after success or refusal.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "left behind: " << e.path();
}

}  // namespace
