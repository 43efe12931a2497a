// The English of the interface, compiled from translations/tolvik_en.ts into the
// program by the build (cmake/Translations.cmake): the bytes of a .qm file.
#pragma once

namespace tolvik::runwindow {

extern const unsigned char kEnglishTranslation[];
extern const int kEnglishTranslationSize;

}  // namespace tolvik::runwindow
