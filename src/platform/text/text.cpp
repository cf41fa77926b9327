/*
 * Looks up the program's texts by key in the current language and formats counts, numbers and
 * capitals to suit it. Lookups go through a per-catalogue index built on first use, and a key
 * missing from one catalogue is taken from English. Count picks a plural form, fills in the
 * arguments and then the number; Text does the same without a plural. The overloads without a
 * catalogue read the language set by SetLanguage, which is shared by the whole program and has no
 * lock.
 */
#include "platform/text/text.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "platform/lang/catalogues.h"

namespace rl {

namespace {

// English must stay first: IndexOf falls back to index 0 for a catalogue whose address is not in
// this list.
constexpr std::array kCatalogues{&lang::kEnglish, &lang::kSpanish, &lang::kPortuguese,
                                 &lang::kFrench,  &lang::kGerman,  &lang::kItalian,
                                 &lang::kRussian, &lang::kPolish,  &lang::kTurkish};

using Index = std::array<const TextEntry*, kTextKeyCount>;

// Each catalogue's entries by key, built once; a key it lacks is null.
const Index& IndexOf(const Catalogue& catalogue) {
    static const auto indexes = [] {
        std::array<Index, kCatalogues.size()> all{};
        for (size_t l = 0; l < kCatalogues.size(); ++l)
            for (const TextEntry& e : kCatalogues[l]->entries) {
                const auto k = static_cast<size_t>(e.key);
                // The first entry for a key wins over later duplicates. The index keeps pointers
                // into the catalogues, so their entries must not move or be freed.
                if (k < all[l].size() && !all[l][k]) all[l][k] = &e;
            }
        return all;
    }();
    for (size_t l = 0; l < kCatalogues.size(); ++l)
        if (kCatalogues[l] == &catalogue) return indexes[l];
    return indexes[0];
}

const TextEntry* Find(const Catalogue& catalogue, Txt key) {
    const auto k = static_cast<size_t>(key);
    const Index& index = IndexOf(catalogue);
    return k < index.size() ? index[k] : nullptr;
}

// The entry in `catalogue`, or in English where that lacks it, so a gap shows words, not nothing.
const TextEntry* Entry(const Catalogue& catalogue, Txt key) {
    if (const TextEntry* e = Find(catalogue, key)) return e;
    return Find(lang::kEnglish, key);
}

Language& Current() {
    static Language current = Language::English;
    return current;
}

std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::span<const Catalogue* const> Catalogues() {
    return kCatalogues;
}

const Catalogue& CatalogueOf(Language language) {
    for (const Catalogue* c : kCatalogues)
        if (c->language == language) return *c;
    return lang::kEnglish;
}

Language CurrentLanguage() {
    return Current();
}

void SetLanguage(Language language) {
    // Storing the language of the catalogue found, not the one asked for, means a language without
    // a catalogue is kept as English.
    Current() = CatalogueOf(language).language;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8@euro": the language is what comes before the territory, encoding and modifier.
    const std::string_view lang = locale.substr(0, locale.find_first_of("_-.@"));
    const std::string code = Lower(lang);
    // "C" and "POSIX" name no human language, so "C.UTF-8", cut to "c", gives no answer rather
    // than a guess.
    if (code.empty() || code == "c" || code == "posix") return std::nullopt;
    for (const Catalogue* c : kCatalogues)
        if (Lower(c->code.substr(0, c->code.find('-'))) == code) return c->language;
    return std::nullopt;
}

std::string_view Form(const Catalogue& catalogue, Txt key, long long count) {
    // Uses Find, not Entry, because a plural rule fits only its own catalogue's forms. A missing
    // key gives an empty view, and Count then asks English with the English rule.
    const TextEntry* e = Find(catalogue, key);
    if (!e) return {};
    const std::array<std::string_view, 3> forms{e->one, e->few, e->many};
    const int i = catalogue.plural(count < 0 ? -count : count);
    const std::string_view form = i >= 0 && i < 3 ? forms[static_cast<size_t>(i)] : std::string_view{};
    // A form left empty, or a rule result outside 0 to 2, falls back to the first form.
    return form.empty() ? e->one : form;
}

std::string_view Text(const Catalogue& catalogue, Txt key) {
    const TextEntry* e = Entry(catalogue, key);
    return e ? e->one : std::string_view{};
}

std::string_view Text(Txt key) {
    return Text(CatalogueOf(Current()), key);
}

std::string Fill(std::string_view text, std::initializer_list<TextArg> args) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const TextArg* arg = nullptr;
        for (const TextArg& a : args)
            if (a.name == name) arg = &a;
        out.append(text.substr(i, open - i));
        // An unknown name keeps its braces: "{a} of {b}" with only a = 3 becomes "3 of {b}". Count
        // relies on this to leave {count} for its second pass.
        if (arg)
            out += arg->value;
        else
            out.append(text.substr(open, close - open + 1));
        i = close + 1;
    }
    // After an unclosed brace, i still marks the start of the uncopied text, so the rest comes out
    // unchanged.
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

std::string Text(Txt key, std::initializer_list<TextArg> args) {
    return Fill(Text(key), args);
}

std::string Count(const Catalogue& catalogue, Txt key, long long count, std::initializer_list<TextArg> args) {
    std::string_view form = Form(catalogue, key, count);
    if (form.empty()) form = Form(lang::kEnglish, key, count);
    std::string out = Fill(form, args);
    // The number is grouped by the requested catalogue even when the words came from English. A
    // "count" among the caller's arguments has already been filled in and takes precedence.
    return Fill(out, {{"count", Number(catalogue, count)}});
}

std::string Count(Txt key, long long count, std::initializer_list<TextArg> args) {
    return Count(CatalogueOf(Current()), key, count, args);
}

std::string Number(const Catalogue& catalogue, long long n) {
    const bool negative = n < 0;
    // Through unsigned, so the most negative number has a magnitude too.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    // Short numbers can stay whole: with groupFrom 5, 1234 has no separator but 12345 does.
    const bool grouped = static_cast<int>(digits.size()) >= catalogue.groupFrom;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits remains: in 1234567 that is before the
        // 2 and before the 5.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += catalogue.group;
        out += digits[i];
    }
    return out;
}

std::string Number(long long n) {
    return Number(CatalogueOf(Current()), n);
}

std::string Decimal(double value, int places) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places < 0 ? 0 : places, value);
    std::string out;
    for (const char* p = buf; *p; ++p) {
        if (*p == '.')
            out += CatalogueOf(Current()).decimal;
        else
            out += *p;
    }
    return out;
}

std::string CountWord(long long n) {
    const Catalogue& c = CatalogueOf(Current());
    // The words start at one, so n is stored at n - 1. Zero, negatives and numbers past the list
    // are written in digits.
    if (n >= 1 && static_cast<size_t>(n) <= c.countWords.size())
        return std::string(c.countWords[static_cast<size_t>(n - 1)]);
    return Number(c, n);
}

}  // namespace rl

namespace rl {

namespace {
char32_t Upper(char32_t c, bool turkish) {
    if (c == U'i' && turkish) return U'\u0130';
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c == U'\u00ff') return U'\u0178';
    if (c >= U'\u00e0' && c <= U'\u00fe' && c != U'\u00f7') return c - 32;
    // Must come before the paired letters below: U+0131 lies in their first run, and clearing its
    // low bit would give the dotted capital U+0130.
    if (c == U'\u0131') return U'I';  // dotless i
    // Latin Extended-A pairs its letters, capital first, except in two runs where the capital is odd.
    if ((c >= U'\u0100' && c <= U'\u0137') || (c >= U'\u014a' && c <= U'\u0177')) return c & ~char32_t{1};
    // Here an even code is the small letter, so U+017E becomes U+017D.
    if ((c >= U'\u0139' && c <= U'\u0148') || (c >= U'\u0179' && c <= U'\u017e')) return (c & 1) ? c : c - 1;
    if (c >= U'\u0430' && c <= U'\u044f') return c - 32;
    // This run's capitals lie 80 below, not 32: U+0451 becomes U+0401.
    if (c >= U'\u0450' && c <= U'\u045f') return c - 80;
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Five high bits, then six low ones: U+0130 becomes C4 B0. A Turkish "i" thus grows from
        // one byte to two, so the result can be longer than the input.
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}
}  // namespace

std::string UpperCase(std::string_view utf8) {
    const bool turkish = CurrentLanguage() == Language::Turkish;
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool whole = length > 0 && i + static_cast<size_t>(length) <= utf8.size();
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1f) : length == 3 ? (b & 0x0f) : (b & 0x07);
        for (int k = 1; whole && k < length; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            whole = (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3f);
        }
        if (!whole) {  // not UTF-8: the byte stays as it was
            // Only one byte is passed over, so decoding resumes at the next: in C3 61 the C3 is
            // kept and the 61, "a", still becomes "A".
            out += utf8[i++];
            continue;
        }
        Append(out, Upper(c, turkish));
        i += static_cast<size_t>(length);
    }
    return out;
}

}  // namespace rl
