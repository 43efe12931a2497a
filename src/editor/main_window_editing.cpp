// The editing commands on rihEdit: clipboard, undo and select all, as the editor
// control does them; and the help pages, opened in the browser.
#include <QDesktopServices>
#include <QUrl>

#include "editor/main_window.h"
#include "editor/rich_edit.h"

namespace tolvik::editor {

void TfrmMain::mEditUndoClick() {
    rihEdit->undo();
}

void TfrmMain::mEditCutClick() {
    rihEdit->cut();
}

void TfrmMain::mEditCopyClick() {
    rihEdit->copy();
}

void TfrmMain::mEditPasteClick() {
    rihEdit->paste();
}

void TfrmMain::mEditAllClick() {
    rihEdit->selectAll();
}

void TfrmMain::openHelpPage(const QString& page) {
    // The page's file address; the browser reports a page that is missing.
    QDesktopServices::openUrl(QUrl::fromLocalFile(paths_.helpFolder + page));
}

}  // namespace tolvik::editor
