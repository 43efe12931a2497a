// The interface language at start: the one chosen in the View menu, kept in the
// preferences file, or else the one the environment's locale asks for.
#pragma once

#include <QString>

#include <optional>

#include "reading/interface_language.h"

namespace tolvik::editor {

// The language chosen in the View menu, when one was.
std::optional<InterfaceLanguage> chosenLanguage(const QString& preferencesFile);
// Keeps the choice for the next start.
void saveChosenLanguage(const QString& preferencesFile, InterfaceLanguage language);

// The chosen language, else the environment's.
InterfaceLanguage startLanguage(const QString& preferencesFile);

}  // namespace tolvik::editor
