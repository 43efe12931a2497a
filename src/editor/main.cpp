// tolvik: the editor. Starts the application titled "Tolvik4.0", creates its
// windows in their fixed order (the main window, the About box, then the run's
// dialogs, which stay hidden until a program uses them) and runs until the main
// window closes. A program file named on the command line opens in the editor.
#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include "editor/about_box.h"
#include "editor/app_paths.h"
#include "editor/main_window.h"
#include "runwindow/application_setup.h"
#include "runwindow/buffers.h"
#include "runwindow/media/media_player.h"
#include "runwindow/window/choice_dialog.h"
#include "runwindow/window/key_wait.h"
#include "runwindow/window/mouse_pick.h"

using namespace tolvik;

int main(int argc, char** argv) {
    runwindow::chooseMediaBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvik"));
    runwindow::setUpApplication(application);

    QApplication::setWindowIcon(editor::applicationIcon());

    const editor::AppPaths paths = editor::AppPaths::forApplication();
    paths.prepareWorkingFolder();
    editor::TfrmMain frmMain(paths);
    editor::TfrmAbout frmAbout([&frmMain] { frmMain.openHelpPage(QStringLiteral("HelpMain.htm")); }, &frmMain);
    frmMain.setAboutBox(&frmAbout);
    runwindow::frmSelect();
    runwindow::frmInkey();
    runwindow::processBuffers();
    runwindow::frmMouse();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) frmMain.setFileToOpenAtStart(QFileInfo(arguments.at(1)).absoluteFilePath());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) frmMain.setGeometry(screen->availableGeometry());
    frmMain.showMaximized();
    return application.exec();
}
