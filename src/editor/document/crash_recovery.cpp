// When the recovery copy is written, removed and offered back.
#include "editor/document/crash_recovery.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "editor/document/program_document.h"
#include "editor/document/program_edit.h"
#include "editor/document/recovery_file.h"
#include "editor/workspace.h"
#include "rtf/text_document.h"

namespace tolvik::editor {

CrashRecovery::CrashRecovery(Workspace& workspace, ProgramDocument& document, const QString& folder, QObject* parent)
    : QObject(parent),
      workspace_(workspace),
      document_(document),
      folder_(folder),
      copy_(RecoveryFile::forThisEditor(folder)) {
    QTextDocument* text = workspace_.edit->document();
    connect(text, &QTextDocument::contentsChanged, this, [this] { changedSinceCopy_ = true; });
    // Saved, emptied, replaced by another file or undone to the saved text: the
    // file on disk (or nothing) is the program now.
    connect(text, &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (!modified) copy_->remove();
    });
    connect(&timer_, &QTimer::timeout, this, &CrashRecovery::keepCopyOfChanges);
    timer_.start(intervalMilliseconds());
}

CrashRecovery::~CrashRecovery() = default;

int CrashRecovery::intervalMilliseconds() {
    bool valid = false;
    const int seconds = qEnvironmentVariableIntValue("TOLVIK_RECOVERY_SECONDS", &valid);
    return (valid && seconds > 0 ? seconds : 30) * 1000;
}

void CrashRecovery::keepCopy() {
    if (!document_.isModified()) {
        copy_->remove();
        return;
    }
    // A copy that cannot be written costs nothing now; the next one may succeed.
    // The copy names a file only when the text is that file's: text typed after New
    // must never be saved over the file that was open before.
    if (copy_->write(rtf::programFileBytes(*workspace_.edit->document()), document_.fileOfText(), document_.fileType()))
        changedSinceCopy_ = false;
}

void CrashRecovery::keepCopyOfChanges() {
    if (changedSinceCopy_ && document_.isModified()) keepCopy();
}

QString CrashRecovery::restoreQuestion(const QString& fileName) {
    const QString whereSaved =
        fileName.isEmpty() ? QCoreApplication::translate("tolvik::editor::CrashRecovery",
                                                         "找回來的程式還沒有檔名，存檔時會問你要存在哪裡")
                           : QCoreApplication::translate("tolvik::editor::CrashRecovery", "找回來的程式存檔時會存回 %1")
                                 .arg(QFileInfo(fileName).fileName());
    return QCoreApplication::translate("tolvik::editor::CrashRecovery", kRestoreQuestion) + '\n' + whereSaved +
           QCoreApplication::translate("tolvik::editor::CrashRecovery", "；按「否」會把它丟掉。");
}

void CrashRecovery::discardCopy() {
    copy_->remove();
}

bool CrashRecovery::offerCopiesLeftBehind() {
    for (const std::unique_ptr<RecoveryFile>& left : RecoveryFile::leftBehind(folder_)) {
        const std::optional<RecoveredProgram> program = left->read();
        if (!program) continue;  // not a copy of ours: left alone
        if (workspace_.ask().askYesNo(restoreQuestion(program->fileName)) == EditorDialogs::Answer::Yes) {
            document_.restore(program->programBytes, program->fileName, program->fileType);
            keepCopy();
            // The text lives on in this editor's own copy; without one, the old copy stays.
            if (copy_->exists()) left->removeWithLock();
            return true;
        }
        left->removeWithLock();
    }
    return false;
}

}  // namespace tolvik::editor
