/*
 * Picks the index of a word's plural form from a count.
 */
#include "platform/lang/catalogues.h"

namespace rl::lang {

namespace {
// Goes by the last two digits: 22 is few, but 12 is not.
bool Few(long long n) {
    const long long tens = n % 100, units = n % 10;
    return units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14);
}
}  // namespace

int PluralOneOther(long long n) {
    return n == 1 ? 0 : 1;
}

int PluralZeroOneOther(long long n) {
    return n == 0 || n == 1 ? 0 : 1;
}

int PluralEastSlavic(long long n) {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    return Few(n) ? 1 : 2;
}

int PluralPolish(long long n) {
    if (n == 1) return 0;
    return Few(n) ? 1 : 2;
}

}  // namespace rl::lang
