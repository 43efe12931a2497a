// The choice dialog: its one instance, its layout and its button.
#include "runwindow/window/choice_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tolvik::runwindow {

namespace {

// The client area as designed; a long question widens it.
constexpr int kWidth = 336;
constexpr int kHeight = 119;
constexpr int kMargin = 20;

TfrmSelect* instance = nullptr;

// The dialog goes with the application, while the window system is still there.
void deleteInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace

TfrmSelect& frmSelect() {
    if (!instance) {
        instance = new TfrmSelect;
        qAddPostRoutine(deleteInstance);
    }
    return *instance;
}

TfrmSelect::TfrmSelect() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("請選擇"));
    setModal(true);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    setFont(font);
    QFont controls = font;
    controls.setPixelSize(16);

    cmbSelect = new QComboBox(this);
    cmbSelect->setEditable(true);
    cmbSelect->setInsertPolicy(QComboBox::NoInsert);  // typing adds nothing to the list
    cmbSelect->setCompleter(nullptr);                 // what is typed stays as typed
    cmbSelect->setFont(controls);
    cmbSelect->setEditText(QStringLiteral("cmbSelect"));
    cmbSelect->setGeometry(44, 48, 237, cmbSelect->sizeHint().height());

    lblSelect = new QLabel(QStringLiteral("lblSelect"), this);
    lblSelect->setTextFormat(Qt::PlainText);
    lblSelect->setFont(controls);
    lblSelect->move(20, 12);
    lblSelect->adjustSize();

    btnSure = new QPushButton(QStringLiteral("確定"), this);
    btnSure->setFont(controls);
    btnSure->setGeometry(120, 88, 75, 25);
    btnSure->setAutoDefault(false);  // neither the default nor the cancel button
    btnSure->setDefault(false);
    connect(btnSure, &QPushButton::clicked, this, [this] { btnSureClick(); });

    setFixedSize(kWidth, kHeight);
    cmbSelect->setFocus();
}

void TfrmSelect::setQuestion(const QString& question) {
    lblSelect->setText(question);
    lblSelect->adjustSize();
    setFixedSize(std::max(kWidth, lblSelect->x() + lblSelect->width() + kMargin), kHeight);
}

void TfrmSelect::btnSureClick() {
    close();
}

void TfrmSelect::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred with its frame, whatever the question made of its width.
    if (QScreen* where = screen()) move(pos() + where->geometry().center() - frameGeometry().center());
}

void TfrmSelect::keyPressEvent(QKeyEvent* event) {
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
