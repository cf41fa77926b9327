// The word catalogues: English is the game's own text with only the listed corrections, every
// language answers every key in its own plural forms with the same placeholders, every key is asked
// for somewhere, and numbers and counts come out as each language writes them.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui/gui_font.h"
#include "platform/lang/catalogues.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/language_choice.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "todays_english.h"

namespace rl::test {
namespace {

// The misspellings and wrong apostrophes a player read, and what they read now.
struct Correction {
    std::string_view wrong, right;
};
constexpr Correction kCorrections[] = {
    {"insufficent", "insufficient"},
    {"Riffle", "Rifle"},
    {"Flyying", "Flying"},
    {"Head Shoot", "Head Shot"},
    {"Body Shoot", "Body Shot"},
    {"Stag's", "Stags"},
    {"Wolf's", "Wolves"},
    {"Boar's", "Boars"},
    {"Duck's", "Ducks"},
    {"Eagle's", "Eagles"},
    {"Bear's", "Bears"},
    {"Lion's", "Lions"},
};
// And one rule: a noun after a count above one takes its plural ("Two Bear", "2 Bullet").
const std::regex kSingularAfterCount(
    R"(\b(Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|[2-9]|[1-9][0-9]+) (Rabbit|Boar|Eagle|Bear|Lion|Stag|Duck|Bullet)\b(?!s))");

std::string Corrected(std::string_view today, std::set<std::string_view>* used) {
    std::string text(today);
    for (const Correction& c : kCorrections)
        for (size_t at; (at = text.find(c.wrong)) != std::string::npos;) {
            text.replace(at, c.wrong.size(), c.right);
            if (used) used->insert(c.wrong);
        }
    const std::string plural = std::regex_replace(text, kSingularAfterCount, "$1 $2s");
    if (used && plural != text) used->insert("plural");
    return plural;
}

constexpr const char* kKeyNames[] = {
#define RL_TEXT_KEY_NAME(name) #name,
    RL_TEXT_KEYS(RL_TEXT_KEY_NAME)
#undef RL_TEXT_KEY_NAME
};

const TextEntry* Entry(const Catalogue& c, Txt key) {
    for (const TextEntry& e : c.entries)
        if (e.key == key) return &e;
    return nullptr;
}

std::vector<std::string_view> Forms(const TextEntry& e) {
    std::vector<std::string_view> forms;
    for (std::string_view f : {e.one, e.few, e.many})
        if (!f.empty()) forms.push_back(f);
    return forms;
}

std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> names;
    static const std::regex braces(R"(\{([a-z]+)\})");
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), braces); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

bool IsCount(Txt key) {
    const TextEntry* e = Entry(lang::kEnglish, key);
    return e && !e->few.empty();
}

class TextCatalogue : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(Language::English); }
    void TearDown() override { SetLanguage(Language::English); }
};

TEST_F(TextCatalogue, EnglishIsTodaysTextWithOnlyTheListedCorrections) {
    std::set<std::string_view> used;
    // Texts the game had no words for before: the task lines' pattern, the language choice.
    std::set<Txt> covered{Txt::kTaskHint, Txt::kTaskHintTitled, Txt::kLanguage};
    for (const TodaysText& t : kTodaysTexts) {
        EXPECT_EQ(Text(lang::kEnglish, t.key), Corrected(t.text, &used))
            << kKeyNames[static_cast<int>(t.key)];
        covered.insert(t.key);
    }
    for (const TodaysCount& t : kTodaysCounts) {
        EXPECT_EQ(Count(lang::kEnglish, t.key, t.count), Corrected(t.text, &used)) << t.text;
        covered.insert(t.key);
    }
    const auto family = FamilyLevels();
    ASSERT_EQ(family.size(), std::size(kTodaysFamilyHints));
    for (size_t i = 0; i < family.size(); ++i) {
        EXPECT_EQ(TaskText(family[i].hint, family[i].kills), Corrected(kTodaysFamilyHints[i], &used));
        covered.insert(family[i].hint.animals);
    }
    const auto career = CareerLevels();
    ASSERT_EQ(career.size(), std::size(kTodaysCareerTasks));
    for (size_t i = 0; i < career.size(); ++i) {
        EXPECT_EQ(TaskText(career[i].hint, career[i].kills), Corrected(kTodaysCareerTasks[i][0], &used));
        EXPECT_EQ(TaskText(career[i].label, career[i].kills), Corrected(kTodaysCareerTasks[i][1], &used));
        covered.insert({career[i].hint.animals, career[i].label.animals});
    }
    // Every correction is one the old text needed, and every key has a text of today's.
    for (const Correction& c : kCorrections) EXPECT_TRUE(used.contains(c.wrong)) << c.wrong;
    EXPECT_TRUE(used.contains("plural"));
    for (int k = 0; k < kTextKeyCount; ++k)
        EXPECT_TRUE(covered.contains(static_cast<Txt>(k))) << kKeyNames[k] << " has no text of today's";
}

TEST_F(TextCatalogue, EveryLanguageAnswersEveryKeyOnceInItsOwnFormsWithEnglishPlaceholders) {
    for (const Catalogue* c : Catalogues()) {
        SCOPED_TRACE(std::string(c->code));
        std::vector<int> seen(kTextKeyCount, 0);
        for (const TextEntry& e : c->entries) ++seen.at(static_cast<size_t>(e.key));
        for (int k = 0; k < kTextKeyCount; ++k) {
            const Txt key = static_cast<Txt>(k);
            EXPECT_EQ(seen[static_cast<size_t>(k)], 1)
                << kKeyNames[k] << (seen[static_cast<size_t>(k)] ? " twice" : " missing");
            const TextEntry* e = Entry(*c, key);
            const TextEntry* en = Entry(lang::kEnglish, key);
            if (!e || !en) continue;
            const auto forms = Forms(*e);
            EXPECT_EQ(forms.size(), IsCount(key) ? static_cast<size_t>(c->forms) : 1u) << kKeyNames[k];
            EXPECT_FALSE(e->one.empty()) << kKeyNames[k];
            std::set<std::string> english;
            for (std::string_view f : Forms(*en)) english.merge(Placeholders(f));
            for (std::string_view f : forms) EXPECT_EQ(Placeholders(f), english) << kKeyNames[k] << ": " << f;
        }
    }
}

// A key no code asks for is a text no player reads.
TEST_F(TextCatalogue, EveryKeyIsAskedForBySomeScreen) {
    const std::filesystem::path src = std::filesystem::path(RIDGELINE_SOURCE_DIR) / "src";
    std::set<std::string> asked;
    const std::regex use(R"(Txt::(k\w+))");
    for (const auto& f : std::filesystem::recursive_directory_iterator(src)) {
        const auto rel = f.path().lexically_relative(src).generic_string();
        if (!f.is_regular_file() || rel.starts_with("platform/lang/") || rel == "platform/text_keys.h")
            continue;
        std::ifstream in(f.path());
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator();
             ++it)
            asked.insert((*it)[1]);
    }
    for (const char* name : kKeyNames)
        EXPECT_TRUE(asked.contains(name)) << name << " is in the catalogue but no code asks for it";
}

// The plural rules at the counts where they part: 0, 1, 2-4, 5, the teens, and their returns past 20
// and 100.
TEST(PluralRules, EachRuleChoosesTheFormItsLanguageUses) {
    struct Case {
        long long n;
        int oneOther, zeroOneOther, eastSlavic, polish;
    };
    constexpr Case kCases[] = {
        {0, 1, 0, 2, 2},    {1, 0, 0, 0, 0},    {2, 1, 1, 1, 1},    {4, 1, 1, 1, 1},   {5, 1, 1, 2, 2},
        {11, 1, 1, 2, 2},   {12, 1, 1, 2, 2},   {14, 1, 1, 2, 2},   {21, 1, 1, 0, 2},  {22, 1, 1, 1, 1},
        {25, 1, 1, 2, 2},   {101, 1, 1, 0, 2},  {111, 1, 1, 2, 2},  {112, 1, 1, 2, 2}, {122, 1, 1, 1, 1},
        {1000, 1, 1, 2, 2}, {1001, 1, 1, 0, 2}, {1002, 1, 1, 1, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(lang::PluralOneOther(c.n), c.oneOther);
        EXPECT_EQ(lang::PluralZeroOneOther(c.n), c.zeroOneOther);
        EXPECT_EQ(lang::PluralEastSlavic(c.n), c.eastSlavic);
        EXPECT_EQ(lang::PluralPolish(c.n), c.polish);
    }
}

TEST(Numbers, EnglishGroupsThousandsWithCommas) {
    struct Case {
        long long n;
        std::string_view text;
    };
    constexpr Case kCases[] = {{0, "0"},
                               {999, "999"},
                               {1000, "1,000"},
                               {15000, "15,000"},
                               {-1234567, "-1,234,567"},
                               {LLONG_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : kCases) EXPECT_EQ(Number(lang::kEnglish, c.n), c.text);
}

// A letter the font lacks draws as an empty box, so every character a catalogue can show, in the
// capitals some screens set it in too, must be in both faces the game ships.
TEST_F(TextCatalogue, EveryLetterOfEveryLanguageIsInTheFontsWeShip) {
    const FontFace* faces[] = {GuiFonts::Face(FontStyle::Normal), GuiFonts::Face(FontStyle::Bold)};
    for (const FontFace* face : faces) ASSERT_NE(face, nullptr);
    for (const Catalogue* c : Catalogues()) {
        SCOPED_TRACE(std::string(c->code));
        SetLanguage(c->language);
        std::vector<std::string> texts{std::string(c->name), std::string(c->group), std::string(c->decimal)};
        for (const TextEntry& e : c->entries)
            for (std::string_view f : Forms(e)) texts.insert(texts.end(), {std::string(f), UpperCase(f)});
        std::set<uint32_t> missing;
        for (const std::string& text : texts)
            for (uint32_t cp : GuiFonts::Codepoints(text))
                for (const FontFace* face : faces)
                    if (cp != '\n' && !GuiFonts::HasGlyph(*face, cp)) missing.insert(cp);
        for (uint32_t cp : missing) ADD_FAILURE() << "U+" << std::hex << cp << " is not in the font";
    }
}

// Each language groups its thousands its own way, some only from five figures on, and writes its
// decimal mark.
TEST_F(TextCatalogue, NumbersAreWrittenAsEachLanguageWritesThem) {
    struct Case {
        Language language;
        long long n;
        std::string_view text;
    };
    const Case kCases[] = {
        {Language::German, 4000, "4.000"},      {Language::German, -1234567, "-1.234.567"},
        {Language::Spanish, 4000, "4000"},      {Language::Spanish, 15000, "15.000"},
        {Language::Portuguese, 4000, "4.000"},  {Language::Italian, 999, "999"},
        {Language::Italian, 13000, "13.000"},   {Language::Turkish, 4000, "4.000"},
        {Language::French, 4000, "4\u202f000"}, {Language::French, 1234567, "1\u202f234\u202f567"},
        {Language::Russian, 4000, "4000"},      {Language::Russian, 15000, "15\u202f000"},
        {Language::Polish, 9999, "9999"},       {Language::Polish, 100000, "100\u202f000"},
    };
    for (const Case& c : kCases) EXPECT_EQ(Number(CatalogueOf(c.language), c.n), c.text);
    SetLanguage(Language::German);
    EXPECT_EQ(Decimal(0.425, 2), "0,42");
    SetLanguage(Language::English);
    EXPECT_EQ(Decimal(0.425, 2), "0.42");
}

// A count's noun takes the form its language's rule gives: Russian and Polish part at 1, 2-4, 5 and
// the teens, and return at 21 and 22; a task line puts the figure and the noun where its language does,
// joined by a no-break space so a line never parts them.
TEST_F(TextCatalogue, CountsTakeTheirLanguagesFormsInsideTheirSentences) {
    struct Case {
        Language language;
        long long n;
        std::string_view text;
    };
    const Case kCases[] = {
        {Language::Russian, 1, "1 патрон"},   {Language::Russian, 3, "3 патрона"},
        {Language::Russian, 5, "5 патронов"}, {Language::Russian, 12, "12 патронов"},
        {Language::Russian, 21, "21 патрон"}, {Language::Russian, 22, "22 патрона"},
        {Language::Polish, 1, "1 nabój"},     {Language::Polish, 3, "3 naboje"},
        {Language::Polish, 5, "5 nabojów"},   {Language::Polish, 21, "21 nabojów"},
        {Language::Polish, 22, "22 naboje"},  {Language::French, 0, "0 balle"},
        {Language::German, 1, "1 Patrone"},   {Language::German, 10, "10 Patronen"},
        {Language::Turkish, 10, "10 mermi"},  {Language::Spanish, 1, "1 bala"},
    };
    for (const Case& c : kCases) EXPECT_EQ(Count(CatalogueOf(c.language), Txt::kBullets, c.n), c.text);

    SetLanguage(Language::Russian);
    EXPECT_EQ(TaskText({Txt::kStags}, 5), "Добудьте 5\u00a0оленей из снайперской винтовки.");
    SetLanguage(Language::Polish);
    EXPECT_EQ(TaskText({Txt::kDucks, true}, 2), "Upoluj 2\u00a0kaczki z karabinu snajperskiego.");
    SetLanguage(Language::Turkish);
    EXPECT_EQ(TaskText({Txt::kStags}, 3), "Keskin nişancı tüfeğiyle 3\u00a0geyik avla.");
    SetLanguage(Language::English);
    EXPECT_EQ(TaskText({Txt::kStags}, 2), "Hunt Two Stags by sniper gun.");
}

// Capitals follow the language: Turkish dots its capital I, Russian and Polish letters have capitals.
TEST_F(TextCatalogue, CapitalsFollowTheLanguage) {
    SetLanguage(Language::Turkish);
    EXPECT_EQ(UpperCase("istiridye ılık"), "İSTİRİDYE ILIK");
    SetLanguage(Language::English);
    EXPECT_EQ(UpperCase("istiridye"), "ISTIRIDYE");
    EXPECT_EQ(UpperCase("ёлка żółć déjà"), "ЁЛКА ŻÓŁĆ DÉJÀ");
}

// The system's languages name a territory, an encoding and a modifier the game does not care about;
// the first one the game speaks wins, and a language the player chose wins over all of them.
TEST_F(TextCatalogue, TheSystemsLanguageIsSpokenUntilThePlayerChoosesOne) {
    struct Case {
        std::vector<std::string> system;
        int stored;  // 0: no key
        Language spoken;
    };
    const Case kCases[] = {
        {{"de_DE.UTF-8"}, 0, Language::German},
        {{"pt_BR.UTF-8@euro"}, 0, Language::Portuguese},
        {{"pt-PT"}, 0, Language::Portuguese},
        {{"TR_tr"}, 0, Language::Turkish},
        {{"ja-JP", "zh", "ru-RU", "en-US"}, 0, Language::Russian},
        {{"C.UTF-8"}, 0, Language::English},
        {{"POSIX"}, 0, Language::English},
        {{""}, 0, Language::English},
        {{}, 0, Language::English},
        {{"de_DE.UTF-8"}, 9, Language::Turkish},
        {{"de_DE.UTF-8"}, 1, Language::English},
        {{"pl_PL"}, 99, Language::Polish},  // a number this build does not know: the system's
        {{"pl_PL"}, -4, Language::Polish},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.system.empty() ? std::string("(none)") : c.system.front());
        Prefs::SetCurrent(Prefs::InMemory());
        SetLanguage(Language::French);
        if (c.stored) PlayerPrefs::SetInt(keys::Language, c.stored);
        ApplyLanguageChoice(c.system);
        EXPECT_EQ(CurrentLanguage(), c.spoken);
        EXPECT_EQ(PlayerPrefs::HasKey(keys::Language), c.stored != 0)
            << "following the system writes nothing";
    }
    // A choice is kept, and every language is one press from the one before, round to the first.
    Prefs::SetCurrent(Prefs::InMemory());
    Language l = Language::English;
    for (int i = 0; i < kLanguageCount; ++i) {
        ChooseLanguage(l = NextLanguage(l));
        ApplyLanguageChoice(std::vector<std::string>{"de"});
        EXPECT_EQ(CurrentLanguage(), l);
    }
    EXPECT_EQ(l, Language::English);
    Prefs::SetCurrent(Prefs::InMemory());
}

TEST(Placeholders, FillReplacesNamedOnesAndLeavesTheRest) {
    EXPECT_EQ(Fill("Win level {level} first", {{"level", "3"}}), "Win level 3 first");
    EXPECT_EQ(Fill("{a}{b}{a}", {{"a", "x"}, {"b", "{a}"}}), "x{a}x") << "a value is not filled again";
    EXPECT_EQ(Fill("{unknown} and {", {}), "{unknown} and {");
    EXPECT_EQ(Fill("", {{"a", "x"}}), "");
}

}  // namespace
}  // namespace rl::test
