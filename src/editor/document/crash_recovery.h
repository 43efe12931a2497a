// Crash recovery for the program in the editor. Programs run inside the editor's
// process, so a fault there would take the learner's unsaved text with it. While
// the program has unsaved changes, a copy of it is kept in the user's data folder:
// written before every run and every 30 seconds (TOLVIK_RECOVERY_SECONDS in the
// environment sets another interval), removed when the program is saved, replaced
// by New or Open, or the editor closes cleanly. At the next start, a copy left
// behind by an editor that did not end properly is offered back. A copy names the
// program's file only when the text is that file's, with how the file is stored:
// a program restored from it is saved where it came from, as it was stored there,
// and one without a file asks where to go.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace tolvik::editor {

class ProgramDocument;
class RecoveryFile;
struct Workspace;

class CrashRecovery : public QObject {
public:
    // The question asked at start when a copy was left behind, and what follows
    // from the answer: where a save puts the program, and that No throws it away;
    // in the interface language.
    static constexpr const char* kRestoreQuestion =
        QT_TRANSLATE_NOOP("tolvik::editor::CrashRecovery", "上次程式沒有正常結束。要找回還沒存檔的程式嗎？");
    static QString restoreQuestion(const QString& fileName);

    // `folder` holds the copies: the user's data folder, or a test's own.
    CrashRecovery(Workspace& workspace, ProgramDocument& document, const QString& folder, QObject* parent = nullptr);
    ~CrashRecovery() override;

    // Before a run: keeps a copy of unsaved changes (an unchanged program is in its
    // file already, and its copy goes).
    void keepCopy();
    // The learner has settled the unsaved changes (the clean close): the copy goes.
    void discardCopy();
    // At start: asks about each copy left behind, newest first, until the learner
    // takes one back into the editor (true) or all are answered No and removed.
    bool offerCopiesLeftBehind();

    // The time between two copies of a changed program.
    static int intervalMilliseconds();

private:
    void keepCopyOfChanges();

    Workspace& workspace_;
    ProgramDocument& document_;
    QString folder_;
    std::unique_ptr<RecoveryFile> copy_;
    QTimer timer_;
    bool changedSinceCopy_ = false;
};

}  // namespace tolvik::editor
