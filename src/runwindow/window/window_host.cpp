// The host of a windowed run: Qt dialogs, the run window's keys and clicks, the
// system services, and serving the window system while the program runs.
#include "runwindow/window/window_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include "encoding/big5.h"
#include "encoding/big5_qstring.h"
#include "interpreter/fault.h"
#include "interpreter/messages.h"
#include "runwindow/media/media_player.h"
#include "runwindow/surface.h"
#include "runwindow/window/choice_dialog.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/key_wait_dialog.h"
#include "runwindow/window/mouse_pick_window.h"
#include "runwindow/window/run_display.h"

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

WindowHost::WindowHost(RunDisplay& display, Surface& surface)
    : display_(display), surface_(surface), dialogs_(&display.runWindow()) {
    sinceServed_.start();
    sinceShown_.start();
}

WindowHost::~WindowHost() = default;

void WindowHost::presentSurface() {
    display_.present();
    sinceShown_.restart();
}

int WindowHost::execDialog(QDialog& dialog) {
    BreakWatcher watcher(dialog, *this, false);
    const int result = dialog.exec();
    sinceShown_.restart();
    return result;
}

// A message box titled with the application's title that shows its text as it is,
// never as markup.
int WindowHost::messageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                           const QString& explanation) {
    QMessageBox box(icon, applicationTitle(), text, buttons, &display_.runWindow());
    box.setTextFormat(Qt::PlainText);
    if (!explanation.isEmpty()) box.setInformativeText(explanation);
    return execDialog(box);
}

void WindowHost::showMessage(const std::string& text) {
    if (stop_) return;
    presentSurface();
    const QString explanation = explainMessage_ ? explainMessage_(text) : QString();
    messageBox(QMessageBox::NoIcon, fromBig5(text), QMessageBox::Ok, explanation);
}

InputAnswer WindowHost::inputBox(const std::string& caption, const std::string& prompt) {
    if (stop_) return {};
    presentSurface();
    QInputDialog dialog(&display_.runWindow());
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
    presentSurface();
    return messageBox(QMessageBox::Question, fromBig5(question), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// 選擇: the question, the choices and the text the box starts with; whether the
// dialog is confirmed with "確定" or closed, the answer is the text in the box.
std::string WindowHost::choose(const std::string& question, const std::vector<std::string>& choices,
                               const std::string& initialText) {
    if (stop_) return initialText;
    presentSurface();
    ChoiceDialog& dialog = dialogs_.choice();
    QStringList listed;
    for (const std::string& choice : choices) listed << fromBig5(choice);
    BreakWatcher watcher(dialog, *this, false);
    const QString chosen = dialog.choose(fromBig5(question), listed, fromBig5(initialText));
    sinceShown_.restart();
    return toBig5(chosen);
}

// 按鍵: the name of the key pressed, or "沒有" when none was within the time-out or
// the key has no name.
std::string WindowHost::waitKey(int timeoutMs) {
    if (stop_) return messages().noKey;
    return waitForKey(timeoutMs).value_or(messages().noKey);
}

// 暫停: any key, as long as it takes.
void WindowHost::pause() {
    if (stop_) return;
    waitForKey(0);
}

std::optional<std::string> WindowHost::waitForKey(int timeoutMs) {
    readsKeys_ = true;
    presentSurface();
    if (!keys_.empty()) {
        std::optional<std::string> typedAhead = std::move(keys_.front());
        keys_.pop_front();
        return typedAhead;
    }
    KeyWaitDialog& dialog = dialogs_.keyWait();
    waiting_ = Waiting::Key;
    std::optional<std::string> key;
    {
        BreakWatcher watcher(dialog, *this, true);  // nothing to copy here: Ctrl+C stops too
        display_.waitingForKey(true);
        key = dialog.waitForKey(timeoutMs);
        display_.waitingForKey(false);
    }
    waiting_ = Waiting::Nothing;
    sinceServed_.restart();
    sinceShown_.restart();
    if (stop_) return std::nullopt;
    return key;
}

// 滑鼠: the picking window over the run window, showing a copy of the drawing; the
// first press.
Point WindowHost::pickPoint() {
    if (stop_) return {};
    presentSurface();
    MousePickWindow& window = dialogs_.mousePick();
    std::optional<QPoint> point;
    {
        BreakWatcher watcher(window, *this, false);
        point = window.pickOnPicture(surface_.image(), QRect(QPoint(0, 0), display_.runWindow().size()));
    }
    sinceServed_.restart();
    sinceShown_.restart();
    if (!point) return {};
    return {point->x(), point->y()};
}

void WindowHost::keyPressed(std::optional<std::string> name) {
    // The key wait dialog has the keys while it is up; one that reaches the run
    // window all the same answers it just as well.
    if (KeyWaitDialog* dialog = dialogs_.keyWaitShown()) {
        dialog->answer(std::move(name));
        return;
    }
    if (keys_.size() < kMaxQueuedKeys) keys_.push_back(std::move(name));
}

void WindowHost::requestStop() {
    stop_ = true;
    if (KeyWaitDialog* dialog = dialogs_.keyWaitShown()) dialog->close();  // the wait that is on ends
}

void WindowHost::serveEvents() {
    if (!stop_ && sinceServed_.hasExpired(kServeEveryMs)) {
        if (sinceShown_.hasExpired(kQuietBeforeHintMs)) display_.showHowToStop();
        QCoreApplication::processEvents();
        sinceServed_.restart();
    }
}

Screen& WindowHost::screen() {
    return surface_;
}

void WindowHost::refreshScreen() {
    display_.refreshNow();
    sinceShown_.restart();
}

void WindowHost::showMouseCoordinates() {
    display_.showMouseCoordinates();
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
    if (!media_) media_ = std::make_unique<MediaPlayer>(&display_.runWindow());
    const QString error = media_->play(QString::fromStdString(big5PathToFileName(path)));
    if (!error.isEmpty()) throw RunFault(toBig5(error));
}

void WindowHost::closeMedia() {
    if (media_) media_->close();
}

}  // namespace tolvik::runwindow
