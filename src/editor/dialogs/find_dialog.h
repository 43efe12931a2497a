// The modeless find dialog (objectName "fndFile") and replace dialog ("rplFile"),
// with their match-case and whole-word options. Their buttons only report; the
// find and replace commands do the work. The dialogs keep their texts while the
// editor runs; each text holds at most 255 Big5 bytes.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tolvik::editor {

// The longest find or replace text, in Big5 bytes (a Chinese character takes two).
inline constexpr int kMaxSearchBytes = 255;

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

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

signals:
    // The find dialog's button.
    void findClicked();
    // The replace dialog's buttons; `all`: Replace All.
    void replaceClicked(bool all);

private:
    void enableButtons();

    // Their object names are those of the controls: "edtFind", "edtReplace",
    // "chkWholeWord", "chkMatchCase", "btnFind", "btnReplace", "btnReplaceAll",
    // "btnCancel".
    QLineEdit* findField_ = nullptr;
    QLineEdit* replaceField_ = nullptr;  // the replace dialog only
    QCheckBox* wholeWordBox_ = nullptr;
    QCheckBox* matchCaseBox_ = nullptr;
    QPushButton* findButton_ = nullptr;        // the find dialog only
    QPushButton* replaceButton_ = nullptr;     // the replace dialog only
    QPushButton* replaceAllButton_ = nullptr;  // the replace dialog only
};

}  // namespace tolvik::editor
