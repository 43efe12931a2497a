// The chosen language as "language=en" or "language=zh_TW" in the preferences file.
#include "editor/language/language_setting.h"

#include <QSettings>

namespace tolvik::editor {

namespace {

const QString kKey = QStringLiteral("interface/language");

QString codeOf(InterfaceLanguage language) {
    const std::string_view code = languageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

}  // namespace

std::optional<InterfaceLanguage> chosenLanguage(const QString& preferencesFile) {
    const QString code = QSettings(preferencesFile, QSettings::IniFormat).value(kKey).toString();
    for (InterfaceLanguage language : {InterfaceLanguage::Chinese, InterfaceLanguage::English})
        if (code == codeOf(language)) return language;
    return std::nullopt;  // none chosen, or a value this version does not know
}

void saveChosenLanguage(const QString& preferencesFile, InterfaceLanguage language) {
    QSettings settings(preferencesFile, QSettings::IniFormat);
    settings.setValue(kKey, codeOf(language));
}

InterfaceLanguage startLanguage(const QString& preferencesFile) {
    return chosenLanguage(preferencesFile).value_or(languageOfEnvironment());
}

}  // namespace tolvik::editor
