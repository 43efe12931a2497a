// The find and replace dialogs.
#include "editor/dialogs/find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "editor/language/interface_texts.h"
#include "encoding/big5_qstring.h"

namespace tolvik::editor {

namespace {

// Accepts texts of at most kMaxSearchBytes once written in Big5.
class Big5LengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The limit counts bytes, not characters: a Chinese character takes two in Big5 and an ASCII
    // letter one, so "變數A" counts 5. Invalid makes the line edit refuse the typing or pasting that
    // would go over it. There is no Intermediate, as a shorter text is acceptable at every step.
    State validate(QString& input, int&) const override {
        return toBig5(input).size() <= size_t(kMaxSearchBytes) ? Acceptable : Invalid;
    }
};

QLineEdit* searchField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // The field is the validator's parent and deletes it along with itself.
    field->setValidator(new Big5LengthValidator(field));
    field->setMinimumWidth(240);
    return field;
}

// The context of the dialog's texts in the translations.
constexpr const char* kContext = "tolvik::editor::FindDialog";

QCheckBox* optionBox(QWidget* parent, const QString& name, const char* caption) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    setInterfaceText(box, TextRole::Text, kContext, caption);
    return box;
}

// A field's label, whose access key moves to the field.
QLabel* fieldLabel(QWidget* field, const char* caption) {
    auto* label = new QLabel(field->parentWidget());
    setInterfaceText(label, TextRole::Text, kContext, caption);
    // The buddy is what makes the "&" in the caption work: Alt+N in "尋找目標(&N):" puts the cursor in
    // the field.
    label->setBuddy(field);
    return label;
}

QPushButton* addButton(QDialogButtonBox* buttons, const QString& name, const char* caption,
                       QDialogButtonBox::ButtonRole role) {
    // The button box creates and owns the button. It starts without a caption, which is set below
    // through the same call as the other texts.
    QPushButton* button = buttons->addButton(QString(), role);
    button->setObjectName(name);
    setInterfaceText(button, TextRole::Text, kContext, caption);
    return button;
}

}  // namespace

// Builds either dialog from one class. The members of the other kind (the replace field and its
// two buttons, or the find button) are not created, so code outside this constructor has to test
// them for null before use.
FindDialog::FindDialog(Kind kind, QWidget* parent) : QDialog(parent) {
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("rplFile") : QStringLiteral("fndFile"));
    setInterfaceText(this, TextRole::Title, kContext, replace ? QT_TR_NOOP("取代") : QT_TR_NOOP("尋找"));
    // The dialog doesn't block the other windows, so the user can go on working in them while it
    // is open.
    setModal(false);

    auto* fields = new QFormLayout;
    findField_ = searchField(this, QStringLiteral("edtFind"));
    fields->addRow(fieldLabel(findField_, QT_TR_NOOP("尋找目標(&N):")), findField_);
    if (replace) {
        replaceField_ = searchField(this, QStringLiteral("edtReplace"));
        fields->addRow(fieldLabel(replaceField_, QT_TR_NOOP("取代為(&P):")), replaceField_);
    }
    wholeWordBox_ = optionBox(this, QStringLiteral("chkWholeWord"), QT_TR_NOOP("全字拼寫須符合(&W)"));
    matchCaseBox_ = optionBox(this, QStringLiteral("chkMatchCase"), QT_TR_NOOP("大小寫須相符(&C)"));

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    if (replace) {
        replaceButton_ =
            addButton(buttons, QStringLiteral("btnReplace"), QT_TR_NOOP("取代(&R)"), QDialogButtonBox::ActionRole);
        replaceAllButton_ = addButton(buttons, QStringLiteral("btnReplaceAll"), QT_TR_NOOP("全部取代(&A)"),
                                      QDialogButtonBox::ActionRole);
        replaceButton_->setDefault(true);
        // The argument tells the two buttons apart: false from 取代, true from 全部取代.
        connect(replaceButton_, &QPushButton::clicked, this, [this] { emit replaceClicked(false); });
        connect(replaceAllButton_, &QPushButton::clicked, this, [this] { emit replaceClicked(true); });
    } else {
        findButton_ =
            addButton(buttons, QStringLiteral("btnFind"), QT_TR_NOOP("找下一個(&F)"), QDialogButtonBox::ActionRole);
        findButton_->setDefault(true);
        connect(findButton_, &QPushButton::clicked, this, &FindDialog::findClicked);
    }
    QPushButton* cancel =
        addButton(buttons, QStringLiteral("btnCancel"), QT_TR_NOOP("取消"), QDialogButtonBox::RejectRole);
    // The button box's own rejected signal isn't connected, so the click is tied to reject()
    // directly. That hides the dialog and leaves the texts and options as they are.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(wholeWordBox_);
    left->addWidget(matchCaseBox_);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(buttons);

    // textChanged also comes when the program sets the text, not just on typing. It doesn't come
    // for the empty text the field starts with, hence the direct call after it.
    connect(findField_, &QLineEdit::textChanged, this, &FindDialog::enableButtons);
    enableButtons();
}

QString FindDialog::findText() const {
    return findField_->text();
}

// An empty result can mean an empty replacement or a find dialog, which has no such field.
QString FindDialog::replaceText() const {
    return replaceField_ ? replaceField_->text() : QString();
}

SearchOptions FindDialog::options() const {
    // The values go in by position, match case first and whole word second. Both are bool, so
    // swapping them would still compile.
    return {matchCaseBox_->isChecked(), wholeWordBox_->isChecked()};
}

// Returns at once, without waiting for the dialog to close. The dialog may already be open behind
// another window, so it is also raised and activated. Selecting the old text lets typing replace
// it.
void FindDialog::execute() {
    show();
    raise();
    activateWindow();
    findField_->setFocus();
    findField_->selectAll();
}

// Nothing to look for: the buttons wait for a text.
void FindDialog::enableButtons() {
    // Only a text of no characters counts as empty, so a single space can be searched for. The
    // replacement isn't looked at, as replacing with nothing is allowed, and the cancel button is
    // not in the list and stays enabled.
    const bool ready = !findField_->text().isEmpty();
    for (QPushButton* button : {findButton_, replaceButton_, replaceAllButton_})
        if (button) button->setEnabled(ready);
}

}  // namespace tolvik::editor
