#pragma once
// A store in a fresh temporary folder of its own, removed afterwards, and databases to put there.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/prefs.h"

namespace fs = std::filesystem;

class PrefsStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "ridgeline-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "save" / "prefs.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            if (e.path().filename().string().starts_with("prefs.db.corrupt-")) out.push_back(e.path());
        return out;
    }

    fs::path dir;
    std::string path;
};

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Opens the store on a file that is another program's and checks the game turns it down as it should:
// nothing kept, none of its rows taken for progress, one warning saying the file is left untouched,
// and the game going on in memory. The store is returned for the caller's own checks.
inline std::unique_ptr<rl::Prefs> ExpectLeftUntouched(const std::string& path) {
    testing::internal::CaptureStderr();
    auto store = rl::Prefs::Open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->trouble(), rl::StoreTrouble::NotOurs);
    EXPECT_TRUE(store->All().empty()) << "another program's rows are not the player's progress";
    EXPECT_EQ(Count(err, "warning"), 1) << err;
    EXPECT_NE(err.find("left untouched"), std::string::npos) << err;
    store->SetInt("Earnings", 600);
    EXPECT_EQ(store->GetInt("Earnings"), 600);
    return store;
}

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of a folder with its bytes: what "left untouched" is measured by.
inline std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out[e.path().filename().string()] = ReadBytes(e.path());
    return out;
}

// Creates a database at `p` holding what `sql` makes, as another program (or an older tool) would.
inline void MakeDatabase(const std::string& p, const char* sql) {
    fs::create_directories(fs::path(p).parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    char* error = nullptr;
    sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}
