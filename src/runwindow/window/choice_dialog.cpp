// The choice dialog: its layout, its button and the answer.
#include "runwindow/window/choice_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "runwindow/window/window_look.h"

namespace tolvik::runwindow {

namespace {

// The client area as designed; a long question widens it.
constexpr int kWidth = 336;
constexpr int kHeight = 119;
constexpr int kMargin = 20;
// The question, the box and the button are larger than the dialog's own font.
constexpr int kControlPixels = 16;

}  // namespace

ChoiceDialog::ChoiceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmSelect"));
    setModal(true);
    setFont(windowFont());
    QFont controls = font();
    controls.setPixelSize(kControlPixels);

    // The box comes first in the tab order.
    choiceBox_ = new QComboBox(this);
    choiceBox_->setObjectName(QStringLiteral("cmbSelect"));
    choiceBox_->setEditable(true);
    choiceBox_->setInsertPolicy(QComboBox::NoInsert);  // typing adds nothing to the list
    choiceBox_->setCompleter(nullptr);                 // what is typed stays as typed
    choiceBox_->setFont(controls);
    choiceBox_->setGeometry(44, 48, 237, choiceBox_->sizeHint().height());

    questionLabel_ = new QLabel(this);
    questionLabel_->setObjectName(QStringLiteral("lblSelect"));
    questionLabel_->setTextFormat(Qt::PlainText);
    questionLabel_->setFont(controls);
    questionLabel_->move(20, 12);

    auto* confirm = confirm_ = new QPushButton(this);
    confirm->setObjectName(QStringLiteral("btnSure"));
    confirm->setFont(controls);
    confirm->setGeometry(120, 88, 75, 25);
    confirm->setAutoDefault(false);  // neither the default nor the cancel button
    confirm->setDefault(false);
    connect(confirm, &QPushButton::clicked, this, &QDialog::close);

    setFixedSize(kWidth, kHeight);
    showTexts();
}

void ChoiceDialog::showTexts() {
    setWindowTitle(QCoreApplication::translate("tolvik::runwindow::ChoiceDialog", "請選擇"));
    confirm_->setText(QCoreApplication::translate("tolvik::runwindow::ChoiceDialog", "確定"));
}

QString ChoiceDialog::choose(const QString& question, const QStringList& choices, const QString& initialText) {
    showTexts();
    setQuestion(question);
    choiceBox_->clear();
    choiceBox_->addItems(choices);
    choiceBox_->setEditText(initialText);
    choiceBox_->setFocus();
    exec();
    return choiceBox_->currentText();
}

void ChoiceDialog::setQuestion(const QString& question) {
    questionLabel_->setText(question);
    questionLabel_->adjustSize();
    setFixedSize(std::max(kWidth, questionLabel_->x() + questionLabel_->width() + kMargin), kHeight);
}

void ChoiceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred with its frame, whatever the question made of its width.
    if (QScreen* where = screen()) move(pos() + where->geometry().center() - frameGeometry().center());
}

void ChoiceDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace tolvik::runwindow
