// The Run menu's commands.
#include "editor/commands/run_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QTextBlock>

#include "editor/app_paths.h"
#include "editor/document/crash_recovery.h"
#include "editor/document/program_document.h"
#include "editor/document/program_edit.h"
#include "editor/document/program_lines.h"
#include "editor/reading/line_reading_view.h"
#include "editor/run_window_link.h"
#include "editor/workspace.h"
#include "encoding/big5_qstring.h"

namespace tolvik::editor {

// Runs the program or the selection in a run window, then brings the learner back to the line
// where the run ended. The three run commands first turn a second run away through running_, then
// gather their lines and hand them to runLines(). That keeps a recovery copy, clears what the last
// run left on the screen, holds running_ up while the run window works and sends the result to
// showFaultLine() or showStopLine(). Lines are counted from 0 inside and shown from 1.
RunCommands::RunCommands(Workspace& workspace, ProgramDocument& document, QWidget* window)
    : workspace_(workspace), document_(document), window_(window) {}

void RunCommands::run() {
    if (running_) return sayStillRunning();
    if (document_.save() == ProgramDocument::SaveResult::Failed) return;
    runLines(programLines(*workspace_.edit->document()), 0, nullptr);
    // The start-up program (or any file opened as Tolvik.rtf) ends the editor.
    if (document_.endsTheEditorAfterRun()) window_->close();
}

void RunCommands::runStepped(runwindow::Stepper& stepper) {
    if (running_) return sayStillRunning();
    if (document_.save() == ProgramDocument::SaveResult::Failed) return;
    // The lines being stepped through stay the lines on the screen.
    ProgramEdit& edit = *workspace_.edit;
    // The earlier state is put back after the run instead of a plain false, so a text that was
    // read-only before stays so.
    const bool readOnly = edit.isReadOnly();
    edit.setReadOnly(true);
    runLines(programLines(*edit.document()), 0, &stepper);
    edit.setReadOnly(readOnly);
}

void RunCommands::runSelection() {
    if (running_) return sayStillRunning();
    ProgramEdit& edit = *workspace_.edit;
    const QTextCursor selection = edit.textCursor();
    if (!selection.hasSelection()) {
        workspace_.statusBar->showMessage(
            QCoreApplication::translate("tolvik::editor::RunCommands", "請先選取要執行的程式"));
        return;
    }
    // The clipboard gives the selection back as plain text with usual line breaks, where
    // QTextCursor::selectedText() would part the lines with U+2029.
    edit.copy();
    const int firstLine = edit.document()->findBlock(selection.selectionStart()).blockNumber();
    runLines(programLines(QApplication::clipboard()->text()), firstLine, nullptr);
}

void RunCommands::runLines(std::vector<std::string> lines, int firstLine, runwindow::Stepper* stepper) {
    workspace_.recovery->keepCopy();  // a crash during the run costs no text
    workspace_.clearRunEnd();
    if (workspace_.lineReading) workspace_.lineReading->clearFault();
    running_ = true;
    const RunResult result =
        runInRunWindow(std::move(lines), firstLine, workspace_.workingFolder, document_.caption(), stepper, window_);
    running_ = false;
    window_->activateWindow();
    // faultLine counts from the first line handed over, for a stop as well as for a fault; below 0
    // there is no line to point at and the selection stays.
    if (result.end == RunEnd::Fault && result.faultLine >= 0)
        showFaultLine(firstLine + result.faultLine, result.faultMessage);
    else if (result.end == RunEnd::Stopped && result.faultLine >= 0)
        showStopLine(firstLine + result.faultLine);
}

void RunCommands::sayStillRunning() {
    workspace_.statusBar->showMessage(
        QCoreApplication::translate("tolvik::editor::RunCommands", "程式還在執行中，請先按 Shift+F5 停止它。"));
}

// Selects the line without its line break. False when the text has no such line; both callers then
// show nothing.
bool RunCommands::selectLine(int line) {
    ProgramEdit& edit = *workspace_.edit;
    const QTextBlock block = edit.document()->findBlockByNumber(line);
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    edit.setFocus();
    return true;
}

void RunCommands::showFaultLine(int line, const std::string& message) {
    if (!selectLine(line)) return;
    workspace_.showRunEnd([line, text = fromBig5(message)] {
        return QCoreApplication::translate("tolvik::editor::RunCommands", "第 %1 行: %2").arg(line + 1).arg(text);
    });
    if (workspace_.lineReading) workspace_.lineReading->showFault(line, message);
}

void RunCommands::showStopLine(int line) {
    if (!selectLine(line)) return;
    workspace_.showRunEnd([line] {
        return QCoreApplication::translate("tolvik::editor::RunCommands", "第 %1 行: 程式在這一行停下來了")
            .arg(line + 1);
    });
}

void RunCommands::chooseWorkingFolder() {
    const QString path = workspace_.ask().chooseAnyFile(QString());
    if (path.isEmpty()) return;
    workspace_.workingFolder = withTrailingSlash(QFileInfo(path).absolutePath());
    workspace_.lastFileFolder = workspace_.workingFolder;  // the folder chosen last
    workspace_.statusBar->showMessage(
        QCoreApplication::translate("tolvik::editor::RunCommands", "工作資料夾已經改為: ") + workspace_.workingFolder);
}

}  // namespace tolvik::editor
