// The Edit menu's find (Ctrl+F), find next (F3) and replace (Ctrl+H): the searches
// in the program text, and what the find and replace dialogs' buttons do. Find
// looks on from the caret, or from just after the selection; replace changes the
// first occurrence in the text; Replace All every one. A text that is not there is
// reported in a message box.
#pragma once

#include <QObject>
#include <QTextCursor>

#include "editor/dialogs/find_dialog.h"

class QTextDocument;

namespace tolvik::editor {

struct Workspace;

// The first occurrence of `text` that starts at `from` or later, as a selection;
// a null cursor when there is none.
QTextCursor findForward(const QTextDocument& document, const QString& text, int from, SearchOptions options);

// Replaces every occurrence of `text` from the start of the document on, as one
// step to undo. The search goes on after each replacement, so the replacement
// itself is never searched. Returns the cursor after the last replacement; a null
// cursor when there was nothing to replace.
QTextCursor replaceEvery(QTextDocument& document, const QString& text, const QString& replacement,
                         SearchOptions options);

class FindReplace : public QObject {
    Q_OBJECT
public:
    // The dialogs belong to `window`, which comes to the front after a search.
    FindReplace(Workspace& workspace, QWidget* window);

    void showFindDialog();
    void findNext();
    void showReplaceDialog();

private:
    // The find dialog's button.
    void find();
    // The replace dialog's buttons; the focus stays in the dialog.
    void replace(bool all);
    // Selects the next occurrence of the find dialog's text from `position` on, or
    // says that there is none.
    void findFrom(int position, bool focus);
    void showNotFound(const QString& text);
    void focusEditor();

    Workspace& workspace_;
    QWidget* window_;
    FindDialog* findDialog_;
    FindDialog* replaceDialog_;
};

}  // namespace tolvik::editor
