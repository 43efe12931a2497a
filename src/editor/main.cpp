// tolvik: the editor. Starts the application titled "Tolvik4.0", creates its
// windows in their fixed order (the main window, the About box, then the run's
// dialogs, which stay hidden until a program uses them) and runs until the main
// window closes. A program file named on the command line opens in the editor.
#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include "editor/app_paths.h"
#include "editor/commands/help_pages.h"
#include "editor/dialogs/about_box.h"
#include "editor/language/language_setting.h"
#include "editor/main_window.h"
#include "editor/run_window_link.h"

using namespace tolvik::editor;

int main(int argc, char** argv) {
    prepareRunMedia();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvik"));
    setUpApplicationForRuns(application);

    QApplication::setWindowIcon(applicationIcon());

    const AppPaths paths = AppPaths::forApplication();
    paths.prepareWorkingFolder();
    useInterfaceLanguage(startLanguage(paths.preferencesFile()));
    MainWindow window(paths);
    AboutBox about([&paths] { openHelpPage(paths.helpFolder, QString::fromLatin1(kMainHelpPage)); }, &window);
    window.setAboutBox(&about);
    createRunBuffers();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.setFileToOpenAtStart(QFileInfo(arguments.at(1)).absoluteFilePath());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return application.exec();
}
