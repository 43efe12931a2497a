// How quickly the line reading follows typing: a program of 10,000 lines in the
// editor, and a character typed in its middle, then a new line, with the reading
// shown and hidden. Each keystroke is timed until the editor has done all the work
// it queued (the reading, the underlines and the margin). In milliseconds; runs on
// the offscreen platform or under a real X server.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "editor/app_paths.h"
#include "editor/document/program_edit.h"
#include "editor/main_window.h"
#include "editor/reading/line_reading_view.h"

using namespace tolvik::editor;

namespace {

// 10,000 lines as learners write them: loops, ifs, drawing, values, and a few traps.
QString longProgram(int blocks) {
    QString text;
    for (int i = 0; i < blocks; ++i)
        text += QStringLiteral(
                    "從 i = 1 到 %1\n  畫線 i,%2,%3,%4,\"紅色\"\n  計數 = 計數 + i * 2\n下一個\n如果 計數 > %1 就\n"
                    "  顯示 \"計數是 \" + 計數\n結束如果\n顏色 = \"藍色\"\n顯示\"好\"\n// 第 %1 段\n")
                    .arg(i)
                    .arg(i % 480)
                    .arg(i % 320)
                    .arg(i % 240);
    return text;
}

struct Timing {
    double mean = 0, worst = 0;
};

// Types `count` keys (a character, or Enter every tenth) into lines around the middle.
Timing typeKeys(ProgramEdit& edit, int count) {
    std::vector<double> times;
    for (int k = 0; k < count; ++k) {
        const QTextBlock block = edit.document()->findBlockByNumber(edit.document()->blockCount() / 2 + k % 20);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        QElapsedTimer timer;
        timer.start();
        cursor.insertText(k % 10 == 9 ? QStringLiteral("\n") : QStringLiteral("x"));
        QApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    Timing t;
    for (double ms : times) t.mean += ms / times.size();
    t.worst = *std::max_element(times.begin(), times.end());
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    AppPaths paths = AppPaths::forFolder(folder.path());
    paths.recoveryFolder = folder.filePath(QStringLiteral("recovery"));  // the user's copies stay untouched
    MainWindow window(paths);
    window.show();
    QApplication::processEvents();
    ProgramEdit& edit = window.editor();

    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(longProgram(1000));
    QApplication::processEvents();
    const double loadMs = timer.nsecsElapsed() / 1e6;

    const Timing shown = typeKeys(edit, 200);
    window.lineReading().setShown(false);
    QApplication::processEvents();
    const Timing hidden = typeKeys(edit, 200);

    std::printf("lines:                                  %7d\n", edit.document()->blockCount());
    std::printf("load with the reading shown:            %7.1f ms\n", loadMs);
    std::printf("keystroke, reading shown (mean/worst):  %7.2f / %.2f ms (target: well under 50)\n", shown.mean,
                shown.worst);
    std::printf("keystroke, reading hidden (mean/worst): %7.2f / %.2f ms\n", hidden.mean, hidden.worst);
    return 0;
}
