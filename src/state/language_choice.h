#pragma once
// Which language the game speaks: the player's choice from the settings, kept in the store, else the
// first of the system's languages the game speaks, else English.
#include <span>
#include <string>

#include "platform/text/text.h"

namespace rl {

// Sets the language from the store's choice or, with none (or one this build does not know), from
// `systemLocales`, most wanted first. Nothing is written: a player who never chose follows the system.
void ApplyLanguageChoice(std::span<const std::string> systemLocales);
// The player's choice: spoken at once and kept in the store.
void ChooseLanguage(Language language);
// The language after `language` in the settings' round, back to the first after the last.
Language NextLanguage(Language language);

}  // namespace rl
