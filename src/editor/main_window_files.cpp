// The program-file commands: new, open, save, save as, the recent-file items and
// the working folder. Whatever the learner answers, the text in the editor is
// never lost without a question, and a save that fails leaves the file on disk as
// it was.
#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>

#include "editor/main_window.h"
#include "editor/rich_edit.h"
#include "rtf/text_document.h"

namespace tolvik::editor {

namespace {

// The hourglass while a file is written.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

bool TfrmMain::loadProgram(const QString& path) {
    QString error;
    if (!rtf::loadProgramFile(path, *rihEdit->document(), &error)) {
        dialogs_->showError(error);
        return false;
    }
    return true;
}

bool TfrmMain::writeProgram(const QString& path) {
    BusyCursor busy;
    QString error;
    if (!rtf::saveProgramFile(path, *rihEdit->document(), &error)) {
        dialogs_->showError(error);
        return false;
    }
    rihEdit->document()->setModified(false);
    return true;
}

void TfrmMain::setProgramFile(const QString& path, const QString& captionPrefix) {
    myFileName_ = path;
    setWindowTitle(captionPrefix + QFileInfo(path).fileName());
}

void TfrmMain::myMakeMenu() {
    const QStringList shown = recent_.shown();
    for (int i = 0; i < shown.size(); ++i) {
        FF[i]->setText(shown[i]);
        FF[i]->setVisible(true);
    }
}

bool TfrmMain::settleUnsavedChanges() {
    if (!rihEdit->document()->isModified()) return true;
    switch (dialogs_->askYesNoCancel(QStringLiteral("是否儲存更動的內容"))) {
        case EditorDialogs::Answer::Yes:
            return mFileSaveClick() == SaveResult::Saved;
        case EditorDialogs::Answer::No:
            return true;
        case EditorDialogs::Answer::Cancel:
            return false;
    }
    return false;
}

void TfrmMain::mFileNewClick() {
    if (isUnnamed() && rihEdit->document()->isModified()) {
        switch (dialogs_->askYesNoCancel(QStringLiteral("是否儲存目前的內容"))) {
            case EditorDialogs::Answer::Yes:
                mFileAsClick();  // the text stays, under its new name
                return;
            case EditorDialogs::Answer::No:
                rihEdit->clear();
                rihEdit->document()->setModified(false);
                return;
            case EditorDialogs::Answer::Cancel:
                return;  // the text stays as it is
        }
    }
    if (!isUnnamed() && !writeProgram(myFileName_)) return;
    rihEdit->clear();
    setWindowTitle(QStringLiteral("Tolvik -- 程式未命名 "));
    rihEdit->document()->setModified(false);
}

void TfrmMain::mFileOldClick() {
    const QString path = dialogs_->chooseProgramToOpen(myWorkDir_);
    if (path.isEmpty()) return;
    if (!settleUnsavedChanges()) return;
    if (!loadProgram(path)) return;
    setProgramFile(path, QStringLiteral("Tolvik--"));
    rihEdit->setFocus();
    rihEdit->document()->setModified(false);
    recent_.add(path);
    myMakeMenu();
}

TfrmMain::SaveResult TfrmMain::mFileSaveClick() {
    if (isUnnamed()) return mFileAsClick();
    return writeProgram(myFileName_) ? SaveResult::Saved : SaveResult::Failed;
}

TfrmMain::SaveResult TfrmMain::mFileAsClick() {
    const QString path = dialogs_->chooseProgramToSave();
    if (path.isEmpty()) return SaveResult::Cancelled;
    if (QFileInfo::exists(path) &&
        dialogs_->askYesNoCancel(QStringLiteral("是否要取代原有的檔案 ") + path) != EditorDialogs::Answer::Yes)
        return SaveResult::Cancelled;
    if (!writeProgram(path)) return SaveResult::Failed;
    setProgramFile(path, QStringLiteral("Tolvik -- "));
    recent_.add(path);
    myMakeMenu();
    return SaveResult::Saved;
}

void TfrmMain::recentFileClick(int index) {
    const QString path = FF[index]->text();
    if (!settleUnsavedChanges()) return;
    if (!loadProgram(path)) return;  // a missing file keeps its item
    setProgramFile(path, QStringLiteral("Tolvik--"));
    rihEdit->setFocus();
    rihEdit->document()->setModified(false);
}

void TfrmMain::N50Click() {
    // The learner picks any file in the folder that is to become the working folder.
    const QString path = dialogs_->chooseAnyFile(QString());
    if (path.isEmpty()) return;
    myWorkDir_ = withTrailingSlash(QFileInfo(path).absolutePath());
    stsMain->showMessage(QStringLiteral("工作資料夾已經改為: ") + myWorkDir_);
}

}  // namespace tolvik::editor
