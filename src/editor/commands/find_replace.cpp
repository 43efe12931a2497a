// The searches, and the find and replace commands.
#include "editor/commands/find_replace.h"

#include <QTextDocument>

#include "editor/document/program_edit.h"
#include "editor/workspace.h"

namespace tolvik::editor {

namespace {

QTextDocument::FindFlags flagsOf(SearchOptions options) {
    QTextDocument::FindFlags flags;
    if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
    return flags;
}

}  // namespace

QTextCursor findForward(const QTextDocument& document, const QString& text, int from, SearchOptions options) {
    if (text.isEmpty()) return {};
    return document.find(text, from, flagsOf(options));
}

QTextCursor replaceEvery(QTextDocument& document, const QString& text, const QString& replacement,
                         SearchOptions options) {
    QTextCursor found = findForward(document, text, 0, options);
    if (found.isNull()) return {};
    QTextCursor edit(&document);
    edit.beginEditBlock();
    QTextCursor last;
    while (!found.isNull()) {
        edit.setPosition(found.selectionStart());
        edit.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
        edit.insertText(replacement);
        last = edit;
        found = findForward(document, text, edit.position(), options);
    }
    edit.endEditBlock();
    return last;
}

FindReplace::FindReplace(Workspace& workspace, QWidget* window)
    : workspace_(workspace),
      window_(window),
      findDialog_(new FindDialog(FindDialog::Kind::Find, window)),
      replaceDialog_(new FindDialog(FindDialog::Kind::Replace, window)) {
    connect(findDialog_, &FindDialog::findClicked, this, &FindReplace::find);
    connect(replaceDialog_, &FindDialog::replaceClicked, this, &FindReplace::replace);
}

void FindReplace::showFindDialog() {
    findDialog_->execute();
}

void FindReplace::showReplaceDialog() {
    replaceDialog_->execute();
}

// Find looks on from the caret, or from just after the selection, so that it finds
// an occurrence at the very start and one right after the one found last.
void FindReplace::find() {
    findFrom(workspace_.edit->textCursor().selectionEnd(), true);
}

void FindReplace::findNext() {
    // Nothing has been looked for yet: ask what to look for.
    if (findDialog_->findText().isEmpty()) return showFindDialog();
    findFrom(workspace_.edit->textCursor().selectionEnd(), false);
}

void FindReplace::findFrom(int position, bool focus) {
    const QString text = findDialog_->findText();
    const QTextCursor found = findForward(*workspace_.edit->document(), text, position, findDialog_->options());
    if (found.isNull()) return showNotFound(text);
    workspace_.edit->setTextCursor(found);
    if (focus) focusEditor();
}

void FindReplace::showNotFound(const QString& text) {
    workspace_.ask().showMessage(tr("找不到「%1」").arg(text));
}

void FindReplace::replace(bool all) {
    const QString text = replaceDialog_->findText();
    QTextDocument& document = *workspace_.edit->document();
    QTextCursor done;
    if (all) {
        done = replaceEvery(document, text, replaceDialog_->replaceText(), replaceDialog_->options());
    } else {
        done = findForward(document, text, 0, replaceDialog_->options());
        if (!done.isNull()) done.insertText(replaceDialog_->replaceText());
    }
    if (done.isNull())
        showNotFound(text);
    else
        workspace_.edit->setTextCursor(done);
    // The focus stays in the dialog, so that the next Alt+R replaces again.
}

void FindReplace::focusEditor() {
    window_->activateWindow();
    workspace_.edit->setFocus();
}

}  // namespace tolvik::editor
