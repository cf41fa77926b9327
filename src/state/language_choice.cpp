/*
 * Settles the spoken language from the stored choice, then the system's locales, then English, and
 * records a new choice.
 */
#include "state/language_choice.h"

#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void ApplyLanguageChoice(std::span<const std::string> systemLocales) {
    if (PlayerPrefs::HasKey(keys::Language)) {
        // Stored counting from 1, so a stored 0 becomes -1 here and falls through to the locales.
        const int stored = PlayerPrefs::GetInt(keys::Language) - 1;
        if (stored >= 0 && stored < kLanguageCount) {
            SetLanguage(static_cast<Language>(stored));
            return;
        }
    }
    for (const std::string& locale : systemLocales)
        if (const auto language = LanguageOfLocale(locale)) {
            SetLanguage(*language);
            return;
        }
    SetLanguage(Language::English);
}

void ChooseLanguage(Language language) {
    SetLanguage(language);
    // Read back after SetLanguage, so the store holds the language in force.
    PlayerPrefs::SetInt(keys::Language, static_cast<int>(CurrentLanguage()) + 1);
}

Language NextLanguage(Language language) {
    return static_cast<Language>((static_cast<int>(language) + 1) % kLanguageCount);
}

}  // namespace rl
