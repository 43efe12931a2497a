// The host of a windowed run: Qt dialogs, the run window's keys and clicks, the
// system services, and serving the window system while the program runs.
#include "runwindow/window/window_host.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include "encoding/big5.h"
#include "interpreter/fault.h"
#include "interpreter/messages.h"
#include "runwindow/media/media_player.h"
#include "runwindow/surface.h"
#include "runwindow/window/choice_dialog.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/key_wait.h"

namespace tolvik::runwindow {

QUrl addressUrl(const QString& address) {
    // Two letters at least before the colon, so that a drive letter is no scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    if (scheme.match(address).hasMatch()) return QUrl(address);
    if (address.startsWith("www.", Qt::CaseInsensitive)) return QUrl::fromUserInput(address);
    QString path = address;
    path.replace('\\', '/');
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

namespace {

QString applicationTitle() {
    return fromBig5(messages().applicationTitle);
}

// While a statement's dialog is up, Ctrl+Break pressed in it stops the program and
// closes the dialog; Ctrl+C stays the dialog's copy key unless `copyKeyStops`.
class BreakWatcher : public QObject {
public:
    BreakWatcher(QDialog& dialog, WindowHost& host, bool copyKeyStops)
        : dialog_(dialog), host_(host), copyKeyStops_(copyKeyStops) {
        qApp->installEventFilter(this);
    }
    ~BreakWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || (widget != &dialog_ && !dialog_.isAncestorOf(widget))) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto isStop = copyKeyStops_ ? isStopKey : isBreakKey;
        if (!isStop(key->key(), key->modifiers(), key->nativeVirtualKey())) return false;
        host_.requestStop();
        dialog_.reject();
        return true;
    }

private:
    QDialog& dialog_;
    WindowHost& host_;
    bool copyKeyStops_;
};

}  // namespace

WindowHost::WindowHost(QWidget* window, Surface& surface, std::function<void()> beforeWait)
    : window_(window), surface_(surface), beforeWait_(std::move(beforeWait)) {
    sinceServed_.start();
}

WindowHost::~WindowHost() = default;

int WindowHost::execDialog(QDialog& dialog, bool copyKeyStops) {
    BreakWatcher watcher(dialog, *this, copyKeyStops);
    return dialog.exec();
}

// A message box titled with the application's title that shows its text as it is,
// never as markup.
int WindowHost::messageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, applicationTitle(), text, buttons, window_);
    box.setTextFormat(Qt::PlainText);
    return execDialog(box);
}

void WindowHost::showMessage(const std::string& text) {
    if (stop_) return;
    beforeWait_();
    messageBox(QMessageBox::NoIcon, fromBig5(text), QMessageBox::Ok);
}

InputAnswer WindowHost::inputBox(const std::string& caption, const std::string& prompt) {
    if (stop_) return {};
    beforeWait_();
    QInputDialog dialog(window_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(fromBig5(caption));
    dialog.setLabelText(fromBig5(prompt));
    dialog.setTextValue(QString());
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (execDialog(dialog) != QDialog::Accepted) return {};
    return {true, toBig5(dialog.textValue())};
}

bool WindowHost::askYesNo(const std::string& question) {
    if (stop_) return false;
    beforeWait_();
    return messageBox(QMessageBox::Question, fromBig5(question), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// 選擇: the question, the choices and the text the box starts with; whether the
// dialog is confirmed with "確定" or closed, the answer is the text in the box.
std::string WindowHost::choose(const std::string& question, const std::vector<std::string>& choices,
                               const std::string& initialText) {
    if (stop_) return initialText;
    beforeWait_();
    TfrmSelect& form = frmSelect();
    form.setQuestion(fromBig5(question));
    form.cmbSelect->clear();
    for (const std::string& choice : choices) form.cmbSelect->addItem(fromBig5(choice));
    form.cmbSelect->setEditText(fromBig5(initialText));
    form.cmbSelect->setFocus();
    execDialog(form);
    return toBig5(form.cmbSelect->currentText());
}

// 按鍵: the name of the key pressed, or "沒有" when none was within the time-out.
std::string WindowHost::waitKey(int timeoutMs) {
    if (stop_) return messages().noKey;
    return waitForKey(timeoutMs, true);
}

// 暫停: any key, as long as it takes; the label keeps its text for a key without a
// name.
void WindowHost::pause() {
    if (stop_) return;
    waitForKey(0, false);
}

std::string WindowHost::waitForKey(int timeoutMs, bool emptyLabel) {
    beforeWait_();
    TfrmInkey& form = frmInkey();
    form.move(5, (window_ ? window_->height() : 0) + 5);  // just below the run window
    if (timeoutMs > 0) form.timInkey->setInterval(timeoutMs);
    form.setColor(Qt::white);
    if (emptyLabel) form.lblInkey->clear();
    if (!keys_.empty()) {
        // A key typed ahead answers at once, named as the dialog names keys.
        std::string name = std::move(keys_.front());
        keys_.pop_front();
        form.FormKeyDown(virtualKeyOfName(name));
    } else {
        waiting_ = Waiting::Key;
        execDialog(form, true);
        waiting_ = Waiting::Nothing;
        sinceServed_.restart();
    }
    // However the wait ended (a stop closes the dialog too), no time-out is left.
    form.timInkey->stop();
    form.timInkey->setInterval(0);
    if (stop_) return messages().noKey;
    return toBig5(form.lblInkey->text());
}

void WindowHost::keyPressed(const std::string& name) {
    // The key wait dialog has the keys while it is up; one that reaches the run
    // window all the same answers it just as well.
    if (waiting_ == Waiting::Key && frmInkey().isVisible()) {
        frmInkey().FormKeyDown(virtualKeyOfName(name));
        return;
    }
    if (keys_.size() < kMaxQueuedKeys) keys_.push_back(name);
}

void WindowHost::requestStop() {
    stop_ = true;
    if (waiting_ == Waiting::Key) frmInkey().close();
}

void WindowHost::serveEvents() {
    if (!stop_ && sinceServed_.hasExpired(kServeEveryMs)) {
        QCoreApplication::processEvents();
        sinceServed_.restart();
    }
}

Screen& WindowHost::screen() {
    return surface_;
}

void WindowHost::refreshScreen() {
    surface_.refresh();
}

void WindowHost::showMouseCoordinates() {
    surface_.showMouseCoordinates();
}

void WindowHost::beep() {
    if (!stop_) QApplication::beep();
}

void WindowHost::openAddress(const std::string& address) {
    if (stop_) return;
    QString text = fromBig5(address).trimmed();
    if (text.isEmpty()) return;  // nothing to open; the system would only fail
    QDesktopServices::openUrl(addressUrl(text));
}

// The command line is split into words as a shell would (double quotes keep
// blanks together) and started directly, without a shell, not waited for.
void WindowHost::startProgram(const std::string& commandLine) {
    if (stop_) return;
    QStringList words = QProcess::splitCommand(fromBig5(commandLine));
    if (words.isEmpty()) return;
    QString program = words.takeFirst();
    QProcess::startDetached(program, words);
}

void WindowHost::playMedia(const std::string& path) {
    // The media system is loaded with the first media a run plays.
    if (!media_) media_ = std::make_unique<MediaPlayer>(window_);
    const QString error = media_->play(QString::fromStdString(big5PathToFileName(path)));
    if (!error.isEmpty()) throw RunFault(toBig5(error));
}

void WindowHost::closeMedia() {
    if (media_) media_->close();
}

}  // namespace tolvik::runwindow
