// The language of the interface a person reads: the editor's menus and dialogs,
// the line reading, the fault explanations and the runner's own messages.
// Traditional Chinese unless English is chosen. What a program itself says (its
// message boxes, the run's fault texts) is the program's behaviour and does not
// follow it.
#pragma once

#include <string_view>

namespace tolvik {

enum class InterfaceLanguage { Chinese, English };

// The language the Qt-free parts give their texts in; Chinese until set.
InterfaceLanguage interfaceLanguage();
void setInterfaceLanguage(InterfaceLanguage language);

// The language a POSIX locale name asks for: English for "en" and "en_…",
// Chinese for every other name, the empty one, "C" and "POSIX" included.
InterfaceLanguage languageOfLocale(std::string_view locale);

// The locale the environment sets for messages (LC_ALL, then LC_MESSAGES, then
// LANG, the first that is set and not empty), read as languageOfLocale.
InterfaceLanguage languageOfEnvironment();

// The short name of a language, as settings and file names use it: "zh_TW", "en".
std::string_view languageCode(InterfaceLanguage language);

}  // namespace tolvik
