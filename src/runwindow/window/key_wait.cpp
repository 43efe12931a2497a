// The key wait dialog: its one instance, its key names and its time-out.
#include "runwindow/window/key_wait.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "encoding/big5.h"
#include "runwindow/window/key_names.h"

namespace tolvik::runwindow {

namespace {

TfrmInkey* instance = nullptr;

// The dialog goes with the application, while the window system is still there.
void deleteInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace

TfrmInkey& frmInkey() {
    if (!instance) {
        instance = new TfrmInkey;
        qAddPostRoutine(deleteInstance);
    }
    return *instance;
}

TfrmInkey::TfrmInkey() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Inkey"));
    setModal(true);
    setFixedSize(120, 39);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    setFont(font);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);  // every key comes to the dialog itself

    lblInkey = new QLabel(QStringLiteral("nil"), this);
    lblInkey->setTextFormat(Qt::PlainText);
    lblInkey->hide();

    timInkey = new QTimer(this);
    timInkey->setInterval(0);
    connect(timInkey, &QTimer::timeout, this, [this] { timInkeyTimer(); });
}

void TfrmInkey::setColor(const QColor& color) {
    QPalette colored = palette();
    colored.setColor(QPalette::Window, color);
    setPalette(colored);
}

bool TfrmInkey::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TfrmInkey::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Not every platform activates a window that is shown; the time-out starts anyway.
    FormActivate();
}

void TfrmInkey::FormActivate() {
    if (timInkey->interval() != 0 && !timInkey->isActive()) timInkey->start();
}

void TfrmInkey::keyPressEvent(QKeyEvent* event) {
    // Only the first key of a wait counts; a held key's repeats come too late.
    if (!isVisible() || event->isAutoRepeat()) return;
    FormKeyDown(virtualKey(event->key(), event->modifiers()));
}

void TfrmInkey::FormKeyDown(int key) {
    std::string name = virtualKeyName(key);
    if (!name.empty()) lblInkey->setText(QString::fromStdString(big5ToUtf8(name)));
    finish();
}

void TfrmInkey::timInkeyTimer() {
    finish();
}

void TfrmInkey::finish() {
    timInkey->stop();
    timInkey->setInterval(0);
    if (lblInkey->text().isEmpty()) lblInkey->setText(QStringLiteral("沒有"));
    close();
}

}  // namespace tolvik::runwindow
