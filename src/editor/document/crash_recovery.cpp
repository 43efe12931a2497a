// When the recovery copy is written, removed and offered back.
#include "editor/document/crash_recovery.h"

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
    if (copy_->write(rtf::programFileBytes(*workspace_.edit->document()), document_.fileName()))
        changedSinceCopy_ = false;
}

void CrashRecovery::keepCopyOfChanges() {
    if (changedSinceCopy_ && document_.isModified()) keepCopy();
}

void CrashRecovery::discardCopy() {
    copy_->remove();
}

bool CrashRecovery::offerCopiesLeftBehind() {
    for (const std::unique_ptr<RecoveryFile>& left : RecoveryFile::leftBehind(folder_)) {
        const std::optional<RecoveredProgram> program = left->read();
        if (!program) continue;  // not a copy of ours: left alone
        QString question = QString::fromUtf8(kRestoreQuestion);
        if (!program->fileName.isEmpty()) question += '\n' + QFileInfo(program->fileName).fileName();
        if (workspace_.ask().askYesNo(question) == EditorDialogs::Answer::Yes) {
            document_.restore(program->programBytes, program->fileName);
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
