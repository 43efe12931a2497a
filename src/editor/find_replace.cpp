// The searches of find and replace, and their dialogs.
#include "editor/find_replace.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValidator>

#include "encoding/big5.h"

namespace tolvik::editor {

namespace {

QTextDocument::FindFlags flagsOf(SearchOptions options) {
    QTextDocument::FindFlags flags;
    if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
    return flags;
}

// Accepts texts of at most kMaxSearchBytes once written in Big5.
class Big5LengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the field refuse the keystroke or paste, so its text stays as it was. The size
    // is counted in Big5 bytes, where a Chinese character takes two.
    State validate(QString& input, int&) const override {
        return utf8ToBig5(input.toStdString()).size() <= size_t(kMaxSearchBytes) ? Acceptable : Invalid;
    }
};

QLineEdit* searchField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setValidator(new Big5LengthValidator(field));
    field->setMinimumWidth(240);
    return field;
}

}  // namespace

// The search runs forward from position `from` to the end of the document and does not wrap round.
// A null cursor means nothing was found, or that there was nothing to look for. Qt searches
// paragraph by paragraph, so a match cannot span two lines.
QTextCursor findForward(const QTextDocument& document, const QString& text, int from, SearchOptions options) {
    if (text.isEmpty()) return {};
    return document.find(text, from, flagsOf(options));
}

QTextCursor replaceEvery(QTextDocument& document, const QString& text, const QString& replacement,
                         SearchOptions options) {
    QTextCursor found = findForward(document, text, 0, options);
    // Leaving before the edit block opens means that a search without a match adds no undo step.
    if (found.isNull()) return {};
    QTextCursor edit(&document);
    // All the replacements become one step to undo, so each way out of the loop must reach
    // endEditBlock.
    edit.beginEditBlock();
    QTextCursor last;
    while (!found.isNull()) {
        edit.setPosition(found.selectionStart());
        edit.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
        edit.insertText(replacement);
        last = edit;
        // The search goes on after the inserted text, never inside it, or a replacement that
        // contains the searched text would loop without end. Replacing "a" with "aa" in "aa" goes
        // on from 2, then from 4, and stops with "aaaa".
        found = findForward(document, text, edit.position(), options);
    }
    edit.endEditBlock();
    // The caret of this cursor stands at the end of the last replacement, with nothing selected.
    return last;
}

FindDialog::FindDialog(Kind kind, QWidget* parent) : QDialog(parent) {
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("rplFile") : QStringLiteral("fndFile"));
    setWindowTitle(replace ? QStringLiteral("取代") : QStringLiteral("尋找"));
    // The dialog does not block its window, so the text can still be edited while it is open.
    setModal(false);

    auto* fields = new QFormLayout;
    edtFind = searchField(this);
    fields->addRow(QStringLiteral("尋找目標(&N):"), edtFind);
    if (replace) {
        // The replacement has the same Big5 length limit as the searched text.
        edtReplace = searchField(this);
        fields->addRow(QStringLiteral("取代為(&P):"), edtReplace);
    }
    chkWholeWord = new QCheckBox(QStringLiteral("全字拼寫須符合(&W)"), this);
    chkMatchCase = new QCheckBox(QStringLiteral("大小寫須相符(&C)"), this);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    if (replace) {
        btnReplace = buttons->addButton(QStringLiteral("取代(&R)"), QDialogButtonBox::ActionRole);
        btnReplaceAll = buttons->addButton(QStringLiteral("全部取代(&A)"), QDialogButtonBox::ActionRole);
        btnReplace->setDefault(true);
        // The signal's argument tells the two buttons apart: false replaces one match, true
        // replaces them all.
        connect(btnReplace, &QPushButton::clicked, this, [this] { emit replaceClicked(false); });
        connect(btnReplaceAll, &QPushButton::clicked, this, [this] { emit replaceClicked(true); });
    } else {
        btnFind = buttons->addButton(QStringLiteral("找下一個(&F)"), QDialogButtonBox::ActionRole);
        btnFind->setDefault(true);
        connect(btnFind, &QPushButton::clicked, this, &FindDialog::findClicked);
    }
    btnCancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(chkWholeWord);
    left->addWidget(chkMatchCase);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(buttons);

    connect(edtFind, &QLineEdit::textChanged, this, &FindDialog::enableButtons);
    // textChanged fires only on a change, so the empty field at the start needs this call. It must
    // come after the buttons are made.
    enableButtons();
}

QString FindDialog::findText() const {
    return edtFind->text();
}

QString FindDialog::replaceText() const {
    // The find kind has no replacement field and gives an empty string here.
    return edtReplace ? edtReplace->text() : QString();
}

SearchOptions FindDialog::options() const {
    // The values go in by position, match case before whole word, so the order must follow the
    // members of SearchOptions.
    return {chkMatchCase->isChecked(), chkWholeWord->isChecked()};
}

// Returns at once, without waiting for the dialog to close. Raising and activating bring forward a
// dialog that is already open behind another window, and selecting the old text lets typing
// replace it.
void FindDialog::execute() {
    show();
    raise();
    activateWindow();
    edtFind->setFocus();
    edtFind->selectAll();
}

// Nothing to look for: the buttons wait for a text.
void FindDialog::enableButtons() {
    const bool ready = !edtFind->text().isEmpty();
    // The constructor makes the buttons of one kind only, so the pointers of the other kind must
    // be null to be skipped here.
    for (QPushButton* button : {btnFind, btnReplace, btnReplaceAll})
        if (button) button->setEnabled(ready);
}

}  // namespace tolvik::editor
