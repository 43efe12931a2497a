// The key wait dialog: its place, its time-out and the key that ends it.
#include "runwindow/window/key_wait_dialog.h"

#include <QKeyEvent>
#include <QTimer>

#include "runwindow/window/key_names.h"
#include "runwindow/window/window_look.h"

namespace tolvik::runwindow {

namespace {

// Its place: 5 pixels in from the left, 5 below the bottom of the run window.
constexpr int kGap = 5;

}  // namespace

KeyWaitDialog::KeyWaitDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmInkey"));
    setWindowTitle(QStringLiteral("Inkey"));
    setModal(true);
    setFixedSize(120, 39);
    setFont(windowFont());
    setBackground(*this, Qt::white);  // as the run window it stands for
    setFocusPolicy(Qt::StrongFocus);  // every key comes to the dialog itself

    timeOut_ = new QTimer(this);
    timeOut_->setObjectName(QStringLiteral("timInkey"));
    timeOut_->setSingleShot(true);
    connect(timeOut_, &QTimer::timeout, this, [this] { answer(std::nullopt); });
}

std::optional<std::string> KeyWaitDialog::waitForKey(int timeoutMs) {
    const QWidget* window = parentWidget();
    move(kGap, (window ? window->height() : 0) + kGap);
    pressed_.reset();
    timeOut_->setInterval(timeoutMs > 0 ? timeoutMs : 0);
    exec();
    // However the wait ended, no time-out is left for the next one.
    timeOut_->stop();
    timeOut_->setInterval(0);
    return pressed_;
}

void KeyWaitDialog::answer(std::optional<std::string> name) {
    timeOut_->stop();
    pressed_ = std::move(name);
    close();
}

bool KeyWaitDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) startTimeOut();
    return QDialog::event(event);
}

void KeyWaitDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Not every platform activates a window that is shown; the time-out starts anyway.
    startTimeOut();
}

void KeyWaitDialog::startTimeOut() {
    if (timeOut_->interval() != 0 && !timeOut_->isActive()) timeOut_->start();
}

void KeyWaitDialog::keyPressEvent(QKeyEvent* event) {
    // Only the first key of a wait counts; a held key's repeats come too late.
    if (!isVisible() || event->isAutoRepeat()) return;
    answer(keyName(event->key(), event->modifiers()));
}

}  // namespace tolvik::runwindow
