#pragma once
// The animal slots of the maps, spelled once. A map names the slots of a run prefix1, prefix2, ...
// (SlotName), and a level's row wakes some of them by the same prefix and numbers (kSlots), so a
// misspelt slot stops the build instead of leaving a level without its animals.
#include <array>
#include <string>
#include <string_view>

namespace rl {

namespace slots {
inline constexpr char Duck[] = "Duck";
inline constexpr char Eagle[] = "Eagle";
inline constexpr char HighBear[] = "HighBear";
inline constexpr char HighLion[] = "HighLion";
inline constexpr char HighStag[] = "HighStag";
inline constexpr char PlainLion[] = "PlainLion";
inline constexpr char PlainRabbit[] = "PlainRabbit";
inline constexpr char PlainStag[] = "PlainStag";
inline constexpr char Rabbit[] = "Rabbit";
inline constexpr char SnowBear[] = "SnowBear";
inline constexpr char SnowEagle[] = "SnowEagle";
inline constexpr char Stag[] = "Stag";
inline constexpr char Wolf[] = "Wolf";
inline constexpr char bear[] = "bear";
inline constexpr char boar[] = "boar";
inline constexpr char eagle[] = "eagle";
inline constexpr char lion[] = "lion";
inline constexpr char wolf[] = "wolf";
inline constexpr char wolfnight[] = "wolfnight";
}  // namespace slots

// Slot `n` of a run: SlotName(slots::wolf, 3) is "wolf3".
inline std::string SlotName(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

namespace detail {
// A slot's name as characters, for names known when the game is built (numbers 0 to 99).
template <size_t Width>
constexpr std::array<char, Width> SpellSlot(std::string_view prefix, int n) {
    std::array<char, Width> out{};
    size_t k = 0;
    for (char c : prefix) out[k++] = c;
    if (n >= 10) out[k++] = static_cast<char>('0' + n / 10);
    out[k] = static_cast<char>('0' + n % 10);
    return out;
}
template <const char* Prefix>
inline constexpr size_t kSlotWidth = std::string_view(Prefix).size() + 3;
template <const char* Prefix, int... N>
inline constexpr std::array<std::array<char, kSlotWidth<Prefix>>, sizeof...(N)> kSlotText{
    SpellSlot<kSlotWidth<Prefix>>(Prefix, N)...};
template <size_t Width, size_t Count>
constexpr std::array<std::string_view, Count> Views(const std::array<std::array<char, Width>, Count>& text) {
    std::array<std::string_view, Count> out{};
    for (size_t i = 0; i < Count; ++i) out[i] = std::string_view(text[i].data());
    return out;
}
}  // namespace detail

// Slots `N...` of a run, as a level's row names them: kSlots<slots::wolf, 1, 2> is {"wolf1", "wolf2"}.
template <const char* Prefix, int... N>
inline constexpr std::array<std::string_view, sizeof...(N)> kSlots =
    detail::Views(detail::kSlotText<Prefix, N...>);
// One slot of a run.
template <const char* Prefix, int N>
inline constexpr std::string_view kSlot = kSlots<Prefix, N>[0];

}  // namespace rl
