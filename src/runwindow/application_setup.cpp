// Fonts and the translations for the application.
#include "runwindow/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "runwindow/fonts.h"
#include "runwindow/translation_data.h"

namespace tolvik::runwindow {

namespace {

// Our texts are written in Chinese, Qt's in English: the translations installed
// for each language are the other side's.
QPointer<QTranslator> installedTranslator;

QTranslator* translatorFor(InterfaceLanguage language) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        language == InterfaceLanguage::English
            ? translator->load(kEnglishTranslation, kEnglishTranslationSize)
            // Yes, No, Cancel, OK and the file dialogs in Chinese, as the rest of the program.
            : translator->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

void setUpApplication(QApplication& application) {
    Q_UNUSED(application);
    installFontSubstitutes();
    installInterfaceLanguage(languageOfEnvironment());
}

void installInterfaceLanguage(InterfaceLanguage language) {
    setInterfaceLanguage(language);
    if (installedTranslator) {
        QCoreApplication::removeTranslator(installedTranslator);
        delete installedTranslator;
    }
    installedTranslator = translatorFor(language);
    if (installedTranslator)
        QCoreApplication::installTranslator(installedTranslator);
    else  // the widgets still take the Qt-free texts in the new language
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
}

}  // namespace tolvik::runwindow
