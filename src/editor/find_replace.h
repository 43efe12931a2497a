// Finding and replacing in the program text: the searches, and the modeless find
// dialog fndFile and replace dialog rplFile with their match-case and whole-word
// options. The dialogs keep their texts while the program runs; each text holds at
// most 255 Big5 bytes.
#pragma once

#include <QDialog>
#include <QTextCursor>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextDocument;

namespace tolvik::editor {

// The longest find or replace text, in Big5 bytes (a Chinese character takes two).
inline constexpr int kMaxSearchBytes = 255;

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

// The first occurrence of `text` that starts at `from` or later, as a selection;
// a null cursor when there is none.
QTextCursor findForward(const QTextDocument& document, const QString& text, int from, SearchOptions options);

// Replaces every occurrence of `text` from the start of the document on, as one
// step to undo. The search goes on after each replacement, so the replacement
// itself is never searched. Returns the cursor after the last replacement; a null
// cursor when there was nothing to replace.
QTextCursor replaceEvery(QTextDocument& document, const QString& text, const QString& replacement,
                         SearchOptions options);

// The find dialog (Kind::Find) and the replace dialog (Kind::Replace). The buttons
// only report; the main window does the work.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };

    FindDialog(Kind kind, QWidget* parent);

    QString findText() const;
    QString replaceText() const;
    SearchOptions options() const;

    // Shows the dialog, or brings it to the front when it is open already.
    void execute();

    QLineEdit* edtFind = nullptr;
    QLineEdit* edtReplace = nullptr;  // the replace dialog only
    QCheckBox* chkWholeWord = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* btnFind = nullptr;        // the find dialog only
    QPushButton* btnReplace = nullptr;     // the replace dialog only
    QPushButton* btnReplaceAll = nullptr;  // the replace dialog only
    QPushButton* btnCancel = nullptr;

signals:
    void findClicked();
    // `all`: the Replace All button.
    void replaceClicked(bool all);

private:
    void enableButtons();
};

}  // namespace tolvik::editor
