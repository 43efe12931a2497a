// The program document: its state, its caption, its file commands and their save
// guard.
#include "editor/document/program_document.h"

#include <QApplication>
#include <QFileInfo>

#include "editor/document/program_edit.h"
#include "editor/workspace.h"
#include "rtf/text_document.h"

namespace tolvik::editor {

namespace {

// The hourglass while a file is written.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// What a command that would replace the text does about unsaved work. Open, the
// recent files and the close ask about any changed program and go on after a save
// or a No. New asks only about a changed unnamed program, in its own words; it
// writes a named program back without a question; and after the learner's answer
// it ends: a saved program stays in the editor under its new name, and No empties
// the editor and leaves the caption as it was.
struct ProgramDocument::SaveGuard {
    const char* question;         // asked about a changed program
    bool writesNamedProgramBack;  // a named program is saved without a question
    bool goesOnAfterSave;         // after Yes and a save, the command goes on
    bool emptiesOnNo;             // No empties the editor and ends the command
};

const ProgramDocument::SaveGuard ProgramDocument::kBeforeReplacing{
    .question = "是否儲存更動的內容", .writesNamedProgramBack = false, .goesOnAfterSave = true, .emptiesOnNo = false};
const ProgramDocument::SaveGuard ProgramDocument::kBeforeNew{
    .question = "是否儲存目前的內容", .writesNamedProgramBack = true, .goesOnAfterSave = false, .emptiesOnNo = true};

ProgramDocument::ProgramDocument(Workspace& workspace, QString settingsFile, QObject* parent)
    : QObject(parent), workspace_(workspace), settingsFile_(std::move(settingsFile)) {}

bool ProgramDocument::isNamed() const {
    const bool hasFile = origin_ == Origin::Opened || origin_ == Origin::SavedAs;
    return hasFile && !QFileInfo(fileName_).fileName().contains(QString::fromUtf8(kUnnamedMark));
}

bool ProgramDocument::isModified() const {
    return workspace_.edit->document()->isModified();
}

QString ProgramDocument::caption() const {
    const QString name = QFileInfo(fileName_).fileName();
    switch (origin_) {
        case Origin::BeforeStartUp:
            return QStringLiteral("Tolvik ");
        case Origin::Unnamed:
            return QStringLiteral("Tolvik -- 程式未命名");
        case Origin::EmptiedByNew:
            return QStringLiteral("Tolvik -- 程式未命名 ");
        case Origin::Opened:
            return QStringLiteral("Tolvik--") + name;
        case Origin::SavedAs:
            return QStringLiteral("Tolvik -- ") + name;
    }
    return {};
}

bool ProgramDocument::endsTheEditorAfterRun() const {
    return origin_ == Origin::Opened && QFileInfo(fileName_).fileName() == QLatin1String("Tolvik.rtf");
}

void ProgramDocument::setOrigin(Origin origin, const QString& path) {
    origin_ = origin;
    fileName_ = path;
    emit captionChanged(caption());
}

bool ProgramDocument::startUp() {
    setOrigin(Origin::Unnamed, fileName_);
    QString error;
    const bool ready = QFileInfo::exists(settingsFile_) ? recent_.load(settingsFile_, error)
                                                        : RecentFiles().save(settingsFile_, error);
    if (!ready) {
        workspace_.ask().showError(error);
        return false;
    }
    emit recentFilesChanged(recent_.shown());
    return true;
}

bool ProgramDocument::writeRecentFiles(QString& error) const {
    return recent_.save(settingsFile_, error);
}

void ProgramDocument::addToRecentFiles(const QString& path) {
    recent_.add(path);
    emit recentFilesChanged(recent_.shown());
}

bool ProgramDocument::settle(const SaveGuard& guard) {
    if (guard.writesNamedProgramBack && isNamed()) return write(fileName_);
    if (!isModified()) return true;
    switch (workspace_.ask().askYesNoCancel(QString::fromUtf8(guard.question))) {
        case EditorDialogs::Answer::Yes:
            return save() == SaveResult::Saved && guard.goesOnAfterSave;
        case EditorDialogs::Answer::No:
            if (!guard.emptiesOnNo) return true;
            empty();
            return false;
        case EditorDialogs::Answer::Cancel:
            return false;
    }
    return false;
}

bool ProgramDocument::write(const QString& path) {
    BusyCursor busy;
    QString error;
    if (!rtf::saveProgramFile(path, *workspace_.edit->document(), &error)) {
        workspace_.ask().showError(error);
        return false;
    }
    workspace_.edit->document()->setModified(false);
    return true;
}

void ProgramDocument::empty() {
    workspace_.edit->clear();
    workspace_.edit->document()->setModified(false);
}

bool ProgramDocument::openFile(const QString& path) {
    QString error;
    if (!rtf::loadProgramFile(path, *workspace_.edit->document(), &error)) {
        workspace_.ask().showError(error);
        return false;
    }
    setOrigin(Origin::Opened, path);
    workspace_.edit->setFocus();
    workspace_.edit->document()->setModified(false);
    return true;
}

void ProgramDocument::restore(const QByteArray& programBytes, const QString& path) {
    rtf::loadProgramText(std::string_view(programBytes.constData(), size_t(programBytes.size())),
                         *workspace_.edit->document());
    setOrigin(path.isEmpty() ? Origin::Unnamed : Origin::SavedAs, path);
    workspace_.edit->setFocus();
    workspace_.edit->document()->setModified(true);
}

void ProgramDocument::newProgram() {
    if (!settle(kBeforeNew)) return;
    empty();
    setOrigin(Origin::EmptiedByNew, fileName_);
    workspace_.clearRunEnd();
}

void ProgramDocument::open() {
    const QString path = workspace_.ask().chooseProgramToOpen(workspace_.workingFolder);
    if (path.isEmpty() || !settleUnsavedChanges()) return;
    if (openFile(path)) addToRecentFiles(path);
}

void ProgramDocument::openRecent(const QString& path) {
    if (settleUnsavedChanges()) openFile(path);  // a missing file keeps its item
}

bool ProgramDocument::settleUnsavedChanges() {
    return settle(kBeforeReplacing);
}

ProgramDocument::SaveResult ProgramDocument::save() {
    if (!isNamed()) return saveAs();
    return write(fileName_) ? SaveResult::Saved : SaveResult::Failed;
}

ProgramDocument::SaveResult ProgramDocument::saveAs() {
    const QString path = workspace_.ask().chooseProgramToSave();
    if (path.isEmpty()) return SaveResult::Cancelled;
    if (QFileInfo::exists(path) &&
        workspace_.ask().askYesNoCancel(QStringLiteral("是否要取代原有的檔案 ") + path) != EditorDialogs::Answer::Yes)
        return SaveResult::Cancelled;
    if (!write(path)) return SaveResult::Failed;
    setOrigin(Origin::SavedAs, path);
    addToRecentFiles(path);
    return SaveResult::Saved;
}

}  // namespace tolvik::editor
