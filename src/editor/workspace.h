// What the parts of the editor share: the program text, the status bar, the
// questions and dialogs, and the working folder. The main window owns it and hands
// it to each part; the parts know one another only where one uses another's
// command (running saves the program first, a snippet may insert a file name).
#pragma once

#include <QStatusBar>
#include <QString>

#include <memory>

#include "editor/dialogs/editor_dialogs.h"

class QStatusBar;

namespace tolvik::editor {

class CrashRecovery;
class LineReadingView;
class ProgramEdit;

struct Workspace {
    ProgramEdit* edit = nullptr;  // the program text, rihEdit
    // How each line reads, beside the text; it explains the fault of a run too.
    LineReadingView* lineReading = nullptr;
    QStatusBar* statusBar = nullptr;
    // Questions, messages and file dialogs; tests put scripted answers here.
    std::unique_ptr<EditorDialogs> dialogs;
    // Where programs find their pictures, media and files, ending with "/". It
    // starts as the program folder's working folder; F10 changes it.
    QString workingFolder;
    // The folder of the last program file chosen to open or save, or of the last
    // working folder chosen; empty until then. Kept for this start only.
    QString lastFileFolder;
    // Keeps a copy of unsaved changes; every kind of run asks it to before it starts.
    CrashRecovery* recovery = nullptr;

    EditorDialogs& ask() { return *dialogs; }

    // Where the open and save dialogs start: both in the same folder, so a program
    // just saved is where open looks.
    QString fileDialogFolder() const { return lastFileFolder.isEmpty() ? workingFolder : lastFileFolder; }

    // The status bar's word on how the last run ended (第 N 行: …), taken away by
    // the next run or New; any other text there (a hint) stays.
    QString runEndMessage;
    void showRunEnd(const QString& message) {
        runEndMessage = message;
        statusBar->showMessage(message);
    }
    void clearRunEnd() {
        if (statusBar && !runEndMessage.isEmpty() && statusBar->currentMessage() == runEndMessage)
            statusBar->clearMessage();
        runEndMessage.clear();
    }
};

}  // namespace tolvik::editor
