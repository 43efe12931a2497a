// Running from the editor: the program (F9, saved first) or the selection (F8),
// each in a new run window shown modally and freed after the run. When the run
// ends with a fault, the editor points at the line where it happened.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QStatusBar>
#include <QTextBlock>

#include "editor/main_window.h"
#include "editor/program_lines.h"
#include "editor/rich_edit.h"
#include "encoding/big5.h"
#include "runwindow/run_in_window.h"
#include "runwindow/window/run_window.h"

namespace tolvik::editor {

std::vector<std::string> TfrmMain::programLines() const {
    return editor::programLines(*rihEdit->document());
}

void TfrmMain::mRunRunClick() {
    // A cancelled save as still runs; a save that fails to write does not.
    if (mFileSaveClick() == SaveResult::Failed) return;
    runLines(programLines(), 0);
    // The start-up program (or any file opened as Tolvik.rtf) ends the program.
    if (windowTitle() == QString::fromUtf8(kStartupCaption)) close();
}

void TfrmMain::mRunMarkClick() {
    QTextCursor selection = rihEdit->textCursor();
    if (!selection.hasSelection()) {
        stsMain->showMessage(QStringLiteral("請先選取要執行的程式"));
        return;
    }
    // The selection goes through the clipboard, where it stays.
    rihEdit->copy();
    const int firstLine = rihEdit->document()->findBlock(selection.selectionStart()).blockNumber();
    runLines(editor::programLines(QApplication::clipboard()->text()), firstLine);
}

void TfrmMain::runLines(std::vector<std::string> lines, int firstLine) {
    const std::string folder = utf8ToBig5(myWorkDir_.toStdString());
    auto* frmRun = new runwindow::TfrmRun(std::move(lines), folder, windowTitle(), runwindow::processState());
    QEventLoop loop;
    frmRun->setClosedHandler([&loop] { loop.quit(); });
    frmRun->showForRun();
    loop.exec();
    const RunResult result = frmRun->result();
    delete frmRun;  // the run window lives for one run
    activateWindow();
    if (result.end == RunEnd::Fault && result.faultLine >= 0)
        showFaultLine(firstLine + result.faultLine, result.faultMessage);
}

void TfrmMain::showFaultLine(int line, const std::string& message) {
    const QTextBlock block = rihEdit->document()->findBlockByNumber(line);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    rihEdit->setTextCursor(cursor);
    rihEdit->setFocus();
    stsMain->showMessage(QStringLiteral("第 %1 行: %2").arg(line + 1).arg(QString::fromStdString(big5ToUtf8(message))));
}

}  // namespace tolvik::editor
