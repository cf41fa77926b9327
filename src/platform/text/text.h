#pragma once
// The game's words in the player's language: one catalogue per language, looked up by key (text_keys.h),
// with the language's own plural rule and its own way of writing numbers. A number or a name inside a
// sentence is a placeholder ("{cash}") that the catalogue places, so each language orders its own sentence.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/text_keys.h"

namespace rl {

enum class Language : uint8_t {
    English,
    Spanish,
    Portuguese,
    French,
    German,
    Italian,
    Russian,
    Polish,
    Turkish
};
inline constexpr int kLanguageCount = 9;

// One text of a catalogue. A count has its language's forms in the order of its plural rule (one, few,
// many for Russian and Polish; one, other for the rest); a plain text has only the first.
struct TextEntry {
    Txt key;
    std::string_view one, few{}, many{};
};

struct Catalogue {
    Language language;
    std::string_view code;  // as the system names it: "de", "pt-BR"
    std::string_view name;  // in its own language, as the settings offer it
    // Which form a count of n takes: an index into a count's forms, below `forms`.
    int (*plural)(long long n);
    int forms;
    std::string_view group;    // thousands separator
    int groupFrom;             // the fewest digits that are grouped (5: "4000" but "15 000")
    std::string_view decimal;  // decimal mark
    // Counts the task lines spell out, from one up ("One", "Two"); a count past these is written in figures.
    std::span<const std::string_view> countWords;
    std::span<const TextEntry> entries;
};

struct TextArg {
    std::string_view name;  // without the braces
    std::string value;
};

// Every language the game speaks, in the order of Language; CatalogueOf answers English for any other.
std::span<const Catalogue* const> Catalogues();
const Catalogue& CatalogueOf(Language language);

Language CurrentLanguage();
void SetLanguage(Language language);
// The language a system's locale names ("de_DE.UTF-8", "pt-BR", "ru"); none for one the game does not speak.
std::optional<Language> LanguageOfLocale(std::string_view locale);

// The current language's text for a key (English where a catalogue lacks it), with its placeholders
// filled. A count takes the form its language's rule gives `count`, whose figure fills "{count}".
std::string_view Text(Txt key);
std::string Text(Txt key, std::initializer_list<TextArg> args);
std::string Count(Txt key, long long count, std::initializer_list<TextArg> args = {});
// The same, from a given catalogue (tests and the settings' language names).
std::string Count(const Catalogue& catalogue, Txt key, long long count,
                  std::initializer_list<TextArg> args = {});
std::string_view Text(const Catalogue& catalogue, Txt key);
// The form of `key` a count takes, unfilled; empty when the catalogue lacks the key.
std::string_view Form(const Catalogue& catalogue, Txt key, long long count);
// Replaces each "{name}" of `text` by its argument's value; other braces stay as written.
std::string Fill(std::string_view text, std::initializer_list<TextArg> args);

// Numbers as the current language writes them: "15,000" in English, "15.000" in German, "15 000" in
// Russian; a decimal with `places` figures after its mark ("0.42", "0,42").
std::string Number(long long n);
std::string Number(const Catalogue& catalogue, long long n);
std::string Decimal(double value, int places);
// A count in words where the language spells it ("Two"), else in figures.
std::string CountWord(long long n);

// `utf8` in capitals as the current language writes them (Turkish "i" becomes "İ"), for the Latin and
// Cyrillic letters the game's languages use; other characters stay as they are.
std::string UpperCase(std::string_view utf8);

}  // namespace rl
