// Which interface language a locale asks for.
#include <gtest/gtest.h>

#include "reading/interface_language.h"

namespace tolvik {

// A locale asks for English only when its language part is exactly "en", whether it ends there or
// goes on with "_" or ".". "eng" is in the table because a plain prefix test on "en" would wrongly
// accept it. The names without a language, "C", "POSIX" and the empty one, come out as Chinese,
// like zh_TW.
TEST(InterfaceLanguage, LocaleNames) {
    struct Case {
        const char* locale;
        InterfaceLanguage language;
    };
    // The element type is spelt out because a range-for cannot deduce a type from nested braces.
    for (const Case& c : std::initializer_list<Case>{{"en_US.UTF-8", InterfaceLanguage::English},
                                                     {"en", InterfaceLanguage::English},
                                                     {"en_GB", InterfaceLanguage::English},
                                                     {"en.UTF-8", InterfaceLanguage::English},
                                                     {"zh_TW.UTF-8", InterfaceLanguage::Chinese},
                                                     {"C", InterfaceLanguage::Chinese},
                                                     {"POSIX", InterfaceLanguage::Chinese},
                                                     {"", InterfaceLanguage::Chinese},
                                                     {"eng", InterfaceLanguage::Chinese}})
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

// The test changes the environment of the whole process, so its steps build on each other: each
// check relies on the variables left by the lines before it. The last argument of setenv, 1,
// overwrites a value that is already there.
TEST(InterfaceLanguage, EnvironmentInPosixOrder) {
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_MESSAGES", "", 1);  // empty: not set
    unsetenv("LC_ALL");
    // LC_ALL is absent and the empty LC_MESSAGES is passed over, so LANG decides.
    EXPECT_EQ(languageOfEnvironment(), InterfaceLanguage::English);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    // LANG still asks for English here, so this passes only if LC_ALL outranks it.
    EXPECT_EQ(languageOfEnvironment(), InterfaceLanguage::Chinese);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    // With none of the variables set, the answer falls back to Chinese.
    EXPECT_EQ(languageOfEnvironment(), InterfaceLanguage::Chinese);
}

}  // namespace tolvik
