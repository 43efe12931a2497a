// The interface language: one setting for the process, read by every catalogue.
#include "reading/interface_language.h"

#include <cstdlib>

namespace tolvik {

namespace {
InterfaceLanguage current = InterfaceLanguage::Chinese;
}

InterfaceLanguage interfaceLanguage() {
    return current;
}

// Affects texts made from now on; programFacts compares the language to know when its kept facts
// must be read again.
void setInterfaceLanguage(InterfaceLanguage language) {
    current = language;
}

InterfaceLanguage languageOfLocale(std::string_view locale) {
    // The size is tested before locale[2] is read, so a bare "en" is not read past its end.
    // "en_US.UTF-8" is English; "eng" and "EN" are not.
    const bool english = locale.substr(0, 2) == "en" && (locale.size() == 2 || locale[2] == '_' ||
                                                         locale[2] == '.' || locale[2] == '@');
    return english ? InterfaceLanguage::English : InterfaceLanguage::Chinese;
}

InterfaceLanguage languageOfEnvironment() {
    // The first non-empty variable decides alone: LC_ALL=C gives Chinese even with LANG=en_US.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return languageOfLocale(value);
    return InterfaceLanguage::Chinese;
}

std::string_view languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "zh_TW";
}

}  // namespace tolvik
