// stepping_picture: takes the README's picture of a stepped run: the editor with a
// program held at a breakpoint inside its loop, the line lit, and the stepping
// panel beside the text with what the program has drawn so far and its variables.
//
//     stepping_picture PROGRAM LINE ROUNDS OUT.png
//
// LINE (1-based) gets a breakpoint; the picture is taken when the run is held there
// for the ROUNDS-th time. Run it under an X server (scripts/screenshots.sh starts a
// virtual one).
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "editor/document/program_document.h"
#include "editor/main_window.h"
#include "editor/run_window_link.h"
#include "editor/stepping/breakpoints.h"
#include "editor/stepping/step_commands.h"

using namespace tolvik::editor;

int main(int argc, char** argv) {
    prepareRunMedia();
    QApplication application(argc, argv);
    setUpApplicationForRuns(application);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: stepping_picture PROGRAM LINE ROUNDS OUT.png\n");
        return 2;
    }
    const QString program = QFileInfo(arguments[1]).absoluteFilePath();
    const int line = arguments[2].toInt() - 1;
    const int rounds = arguments[3].toInt();
    const QString picture = arguments[4];

    QTemporaryDir folder;
    AppPaths paths = AppPaths::forFolder(folder.path());
    paths.workingFolder = QFileInfo(program).absolutePath() + QLatin1Char('/');
    paths.recoveryFolder = folder.filePath(QStringLiteral("recovery"));  // no copy of a real editor offered
    MainWindow window(paths);
    createRunBuffers();
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    window.startUp();
    // A copy: a stepped run saves the program first.
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy) || !window.document().openFile(copy)) return 1;

    StepCommands& stepping = window.stepping();
    stepping.breakpoints().toggle(line);
    int held = 0;
    bool taken = false;
    QObject::connect(&stepping.stepper(), &Stepper::paused, &window, [&](int) {
        if (++held < rounds) return stepping.stepper().continueRun();
        // Let the window paint, then take the whole screen and stop the run.
        QTimer::singleShot(1000, &window, [&] {
            taken = QGuiApplication::primaryScreen()->grabWindow(0).save(picture);
            stepping.stepper().stop();
        });
    });
    QMetaObject::invokeMethod(window.findChild<QAction*>(QStringLiteral("mRunContinue")), "trigger");
    window.document().newProgram();  // nothing to save on the way out
    return taken ? 0 : 1;
}
