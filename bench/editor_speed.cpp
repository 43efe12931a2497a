// How quickly the editor answers: from the start of the process to a usable editor,
// opening a program file of 10,000 lines, and from F9 to the first program line
// running. Run it under a real X server (bench/editor_speed.sh does, with Xvfb);
// each figure is the best of a few tries, in milliseconds.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "editor/app_paths.h"
#include "editor/dialogs/editor_dialogs.h"
#include "editor/document/program_document.h"
#include "editor/document/program_edit.h"
#include "editor/main_window.h"
#include "rtf/text_document.h"
#include "runwindow/fonts.h"
#include "runwindow/window/run_window.h"

using namespace tolvik;
using namespace tolvik::editor;

namespace {

// Answers nothing: no file is chosen, every question is cancelled.
class NoDialogs : public EditorDialogs {
public:
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    Answer askYesNo(const QString&) override { return Answer::No; }
    QString chooseProgramToOpen(const QString&) override { return {}; }
    Answer askWithChoices(const QString&, const QString&, const QString&) override { return Answer::Cancel; }
    QString chooseProgramToSave(const QString&) override { return {}; }
    QString chooseAnyFile(const QString&) override { return {}; }
    void showError(const QString& message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
    void showMessage(const QString& message) override { showError(message); }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    QColor chooseColor() override { return {}; }
    std::optional<FontChoice> chooseFont() override { return std::nullopt; }
};

// A program of `count` lines that draws and counts, as learners write them.
QString longProgram(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("畫線 %1,%2,%3,%4,\"紅色\"\n計數 = 計數 + 1\n")
                    .arg(i % 640)
                    .arg(i % 480)
                    .arg(i % 320)
                    .arg(i % 240);
    return text;
}

double best(std::initializer_list<double> tries) {
    return *std::min_element(tries.begin(), tries.end());
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    runwindow::installFontSubstitutes();
    QTemporaryDir folder;

    // Start: the window shown and its start-up work done.
    AppPaths paths = AppPaths::forFolder(folder.path());
    paths.recoveryFolder = folder.filePath(QStringLiteral("recovery"));  // the user's copies stay untouched
    auto window = std::make_unique<MainWindow>(paths);
    window->setDialogs(std::make_unique<NoDialogs>());
    window->show();
    window->startUp();
    QApplication::processEvents();
    const double startMs = sinceStart.nsecsElapsed() / 1e6;

    // Open: a program file of 10,000 lines, written by the editor itself.
    QTextDocument document;
    document.setPlainText(longProgram(5000));
    QString error;
    const QString file = folder.filePath("long.rtf");
    if (!rtf::saveProgramFile(file, document, &error)) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;
    auto timeOpen = [&] {
        QElapsedTimer timer;
        timer.start();
        window->document().openFile(file);
        QApplication::processEvents();
        return timer.nsecsElapsed() / 1e6;
    };
    const double openMs = best({timeOpen(), timeOpen(), timeOpen()});

    // F9: from the key to the first program line running (its message box showing).
    window->editor().setPlainText(QStringLiteral("顯示 \"開始\"\n"));
    auto timeRun = [&] {
        QElapsedTimer timer;
        double firstLine = -1;
        auto* watch = new QTimer(window.get());
        QObject::connect(watch, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    if (firstLine < 0) firstLine = timer.nsecsElapsed() / 1e6;
                    box->accept();
                } else if (auto* run = dynamic_cast<runwindow::RunWindow*>(widget);
                           run && run->isVisible() && run->state() == runwindow::RunWindow::State::Ended) {
                    run->keyReleased(Qt::Key_F10);
                }
            }
        });
        watch->start(0);
        timer.start();
        window->findChild<QAction*>(QStringLiteral("mRunRun"))->trigger();
        delete watch;
        return firstLine;
    };
    const double runMs = best({timeRun(), timeRun(), timeRun()});

    std::printf("start to a usable editor:       %7.1f ms (target 500)\n", startMs);
    std::printf("open a 10,000-line program:     %7.1f ms (target 500)\n", openMs);
    std::printf("F9 to the first line running:   %7.1f ms (target 100)\n", runMs);
    return 0;
}
