// Fonts and Qt's translations for the application.
#include "runwindow/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "runwindow/fonts.h"

namespace tolvik::runwindow {

void setUpApplication(QApplication& application) {
    installFontSubstitutes();
    // Yes, No, Cancel, OK and the file dialogs in Chinese, as the rest of the
    // program; without the translations installed they stay in English.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace tolvik::runwindow
