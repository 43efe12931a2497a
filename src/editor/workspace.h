// What the parts of the editor share: the program text, the status bar, the
// questions and dialogs, and the working folder. The main window owns it and hands
// it to each part; the parts know one another only where one uses another's
// command (running saves the program first, a snippet may insert a file name).
#pragma once

#include <QStatusBar>
#include <QString>

#include <functional>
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
    // the next run or New; any other text there (a hint) stays. It is made by a
    // function, to be made again in the new language after a switch.
    QString runEndMessage;
    std::function<QString()> runEndText;
    void showRunEnd(std::function<QString()> text) {
        runEndText = std::move(text);
        runEndMessage = runEndText();
        statusBar->showMessage(runEndMessage);
    }
    void clearRunEnd() {
        if (statusBar && !runEndMessage.isEmpty() && statusBar->currentMessage() == runEndMessage)
            statusBar->clearMessage();
        runEndMessage.clear();
        runEndText = nullptr;
    }
    // After a switch of language: the word on the last run, if it still shows, in
    // the new language; any other message goes, as it was in the old one.
    void retranslateStatus() {
        const bool runEndShown = runEndText && statusBar->currentMessage() == runEndMessage;
        statusBar->clearMessage();
        if (runEndShown) showRunEnd(runEndText);
    }
};

}  // namespace tolvik::editor
