// What every window of this program needs from the application once it exists:
// the Windows font names resolved to the installed faces, and the interface in
// its language: our own texts and Qt's (buttons, file dialogs) in Traditional
// Chinese, or in English for a person whose locale asks for it.
#pragma once

#include "reading/interface_language.h"

class QApplication;

namespace tolvik::runwindow {

// The fonts, and the interface in the language of the environment.
void setUpApplication(QApplication& application);

// Puts the whole interface into `language`: the Qt-free texts and the installed
// translations. Every widget is sent a LanguageChange event to take the new texts.
void installInterfaceLanguage(InterfaceLanguage language);

}  // namespace tolvik::runwindow
