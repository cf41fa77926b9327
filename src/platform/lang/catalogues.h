#pragma once
// The catalogues, one file each, and the plural rules they share.
#include "platform/text/text.h"

namespace rl::lang {

// One form for 1, another for every other count (English, German, Spanish, Italian, Turkish).
int PluralOneOther(long long n);
// One form for 0 and 1 (French, Brazilian Portuguese).
int PluralZeroOneOther(long long n);
// One for 1, 21, 31 (not 11); few for 2-4, 22-24 (not 12-14); many for the rest (Russian).
int PluralEastSlavic(long long n);
// One for 1 alone; few for 2-4, 22-24 (not 12-14); many for the rest (Polish).
int PluralPolish(long long n);

extern const Catalogue kEnglish;
extern const Catalogue kSpanish;
extern const Catalogue kPortuguese;
extern const Catalogue kFrench;
extern const Catalogue kGerman;
extern const Catalogue kItalian;
extern const Catalogue kRussian;
extern const Catalogue kPolish;
extern const Catalogue kTurkish;

}  // namespace rl::lang
