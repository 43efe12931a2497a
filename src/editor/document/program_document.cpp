// The program document: its state, its caption, its file commands and their save
// guard.
#include "editor/document/program_document.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include "editor/app_paths.h"
#include "editor/document/program_edit.h"
#include "editor/document/text_formats.h"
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
    .question = QT_TRANSLATE_NOOP("tolvik::editor::ProgramDocument", "是否儲存更動的內容"),
    .writesNamedProgramBack = false,
    .goesOnAfterSave = true,
    .emptiesOnNo = false};
const ProgramDocument::SaveGuard ProgramDocument::kBeforeNew{
    .question = QT_TRANSLATE_NOOP("tolvik::editor::ProgramDocument", "是否儲存目前的內容"),
    .writesNamedProgramBack = true,
    .goesOnAfterSave = false,
    .emptiesOnNo = true};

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
            return QStringLiteral("Tolvik -- ") + tr("程式未命名");
        case Origin::EmptiedByNew:
            return QStringLiteral("Tolvik -- ") + tr("程式未命名") + QLatin1Char(' ');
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
    if (guard.writesNamedProgramBack && isNamed()) return save() == SaveResult::Saved;
    if (!isModified()) return true;
    switch (workspace_.ask().askYesNoCancel(tr(guard.question))) {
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

bool ProgramDocument::write(const QString& path, const rtf::ProgramFileType& type) {
    BusyCursor busy;
    QString error;
    if (!rtf::saveProgramFile(path, *workspace_.edit->document(), &error, type)) {
        workspace_.ask().showError(error);
        return false;
    }
    workspace_.edit->document()->setModified(false);
    return true;
}

void ProgramDocument::empty() {
    workspace_.edit->clear();
    workspace_.edit->document()->setModified(false);
    emit programReplaced();
}

bool ProgramDocument::openFile(const QString& path) {
    QString error;
    rtf::ProgramFileType type;
    if (!rtf::loadProgramFile(path, *workspace_.edit->document(), &error, &type)) {
        workspace_.ask().showError(error);
        return false;
    }
    fileType_ = type;
    setOrigin(Origin::Opened, path);
    workspace_.edit->setFocus();
    workspace_.edit->document()->setModified(false);
    emit programReplaced();
    return true;
}

void ProgramDocument::restore(const QByteArray& programBytes, const QString& path, const rtf::ProgramFileType& type) {
    rtf::loadProgramText(std::string_view(programBytes.constData(), size_t(programBytes.size())),
                         *workspace_.edit->document());
    fileType_ = type;
    setOrigin(path.isEmpty() ? Origin::Unnamed : Origin::SavedAs, path);
    workspace_.edit->setFocus();
    workspace_.edit->document()->setModified(true);
}

void ProgramDocument::newProgram() {
    if (!settle(kBeforeNew)) return;
    empty();
    fileType_ = {};
    setOrigin(Origin::EmptiedByNew, fileName_);
}

void ProgramDocument::open() {
    const QString path = workspace_.ask().chooseProgramToOpen(workspace_.fileDialogFolder());
    if (path.isEmpty()) return;
    workspace_.lastFileFolder = withTrailingSlash(QFileInfo(path).absolutePath());
    if (!settleUnsavedChanges()) return;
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
    if (fileType_.plainText)
        if (const std::optional<SaveResult> ended = settleFormatting(fileName_)) return *ended;
    return write(fileName_, fileType_) ? SaveResult::Saved : SaveResult::Failed;
}

// A program with a file of its own starts in that file's folder, its name filled
// in; any other in the folder where the file dialogs start.
ProgramDocument::SaveResult ProgramDocument::saveAs() {
    const bool hasFile = origin_ == Origin::Opened || origin_ == Origin::SavedAs;
    return saveAsSuggesting(hasFile ? fileName_ : workspace_.fileDialogFolder());
}

ProgramDocument::SaveResult ProgramDocument::saveAsSuggesting(const QString& suggestedPath) {
    const QString path = workspace_.ask().chooseProgramToSave(suggestedPath);
    if (path.isEmpty()) return SaveResult::Cancelled;
    workspace_.lastFileFolder = withTrailingSlash(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path) &&
        workspace_.ask().askYesNoCancel(tr("是否要取代原有的檔案 ") + path) != EditorDialogs::Answer::Yes)
        return SaveResult::Cancelled;
    // A ".txt" name is plain text, in the encoding of the plain file read last;
    // any other name a program file (RTF).
    rtf::ProgramFileType type;
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) type = {true, fileType_.form};
    if (type.plainText)
        if (const std::optional<SaveResult> ended = settleFormatting(path)) return *ended;
    if (!write(path, type)) return SaveResult::Failed;
    fileType_ = type;
    setOrigin(Origin::SavedAs, path);
    addToRecentFiles(path);
    return SaveResult::Saved;
}

std::optional<ProgramDocument::SaveResult> ProgramDocument::settleFormatting(const QString& path) {
    QTextDocument& document = *workspace_.edit->document();
    if (!rtf::hasFormatting(document)) return std::nullopt;
    switch (workspace_.ask().askWithChoices(tr("這個檔案是純文字檔，存不下字型、粗體、顏色、縮排這些格式。\n"
                                               "要把程式另外存成 RTF 檔（純文字檔不會改動），還是去掉格式再存？"),
                                            tr("另存成 RTF 檔"), tr("去掉格式"))) {
        case EditorDialogs::Answer::Yes: {
            const QFileInfo plain(path);
            return saveAsSuggesting(plain.dir().filePath(plain.completeBaseName() + QStringLiteral(".rtf")));
        }
        case EditorDialogs::Answer::No:
            clearFormatting(document);
            return std::nullopt;
        case EditorDialogs::Answer::Cancel:
            break;
    }
    return SaveResult::Cancelled;
}

}  // namespace tolvik::editor
