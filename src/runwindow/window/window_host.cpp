// The host of a windowed run: Qt dialogs, the run window's keys and clicks, the
// system services, and serving the window system while the program runs.
#include "runwindow/window/window_host.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "encoding/big5.h"
#include "interpreter/messages.h"
#include "runwindow/window/key_names.h"

namespace tolvik::runwindow {

QString fromBig5(const std::string& big5) {
    return QString::fromStdString(big5ToUtf8(big5));
}

std::string toBig5(const QString& text) {
    return utf8ToBig5(text.toStdString());
}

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
// closes the dialog; Ctrl+C stays the dialog's copy key.
class BreakWatcher : public QObject {
public:
    BreakWatcher(QDialog& dialog, WindowHost& host) : dialog_(dialog), host_(host) { qApp->installEventFilter(this); }
    ~BreakWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || (widget != &dialog_ && !dialog_.isAncestorOf(widget))) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isBreakKey(key->key(), key->modifiers(), key->nativeVirtualKey())) return false;
        host_.requestStop();
        dialog_.reject();
        return true;
    }

private:
    QDialog& dialog_;
    WindowHost& host_;
};

}  // namespace

WindowHost::WindowHost(QWidget* window, Screen& screen, std::function<void()> beforeWait)
    : window_(window), screen_(screen), beforeWait_(std::move(beforeWait)) {
    sinceServed_.start();
}

WindowHost::~WindowHost() = default;

int WindowHost::execDialog(QDialog& dialog) {
    BreakWatcher watcher(dialog, *this);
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

// A plain choice dialog: the question, an editable box with the choices and the
// button "確定". However it is closed, the answer is the text in the box.
std::string WindowHost::choose(const std::string& question, const std::vector<std::string>& choices,
                               const std::string& initialText) {
    if (stop_) return initialText;
    beforeWait_();
    QDialog dialog(window_);
    dialog.setWindowTitle(QStringLiteral("請選擇"));
    QFont font = dialog.font();
    font.setPixelSize(16);
    dialog.setFont(font);
    auto* label = new QLabel(fromBig5(question), &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* box = new QComboBox(&dialog);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(237);
    for (const std::string& choice : choices) box->addItem(fromBig5(choice));
    box->setEditText(fromBig5(initialText));
    auto* sure = new QPushButton(QStringLiteral("確定"), &dialog);
    sure->setAutoDefault(false);  // Enter in the box does not confirm
    QObject::connect(sure, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(sure, 0, Qt::AlignHCenter);
    box->setFocus();
    execDialog(dialog);
    return toBig5(box->currentText());
}

std::string WindowHost::waitKey(int timeoutMs) {
    if (stop_) return messages().noKey;
    if (!keys_.empty()) {
        beforeWait_();
        std::string name = std::move(keys_.front());
        keys_.pop_front();
        return name;
    }
    keyAnswer_ = messages().noKey;
    waitFor(Waiting::Key, timeoutMs);
    return keyAnswer_;
}

void WindowHost::pause() {
    waitKey(0);
}

void WindowHost::waitFor(Waiting what, int timeoutMs) {
    beforeWait_();
    QEventLoop loop;
    QTimer timeout;
    if (timeoutMs > 0) {
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
    }
    waiting_ = what;
    waitLoop_ = &loop;
    loop.exec();
    waiting_ = Waiting::Nothing;
    waitLoop_ = nullptr;
    sinceServed_.restart();
}

void WindowHost::endWait() {
    if (waitLoop_) waitLoop_->quit();
}

void WindowHost::keyPressed(const std::string& name) {
    if (waiting_ == Waiting::Key) {
        keyAnswer_ = name;
        waiting_ = Waiting::Nothing;  // only the first key of a wait counts
        endWait();
        return;
    }
    if (keys_.size() < kMaxQueuedKeys) keys_.push_back(name);
}

void WindowHost::surfacePressed(Point point) {
    if (waiting_ != Waiting::Point) return;
    pointAnswer_ = point;
    waiting_ = Waiting::Nothing;
    endWait();
}

void WindowHost::requestStop() {
    stop_ = true;
    endWait();
}

bool WindowHost::keepRunning() {
    if (!stop_ && sinceServed_.hasExpired(kServeEveryMs)) {
        QCoreApplication::processEvents();
        sinceServed_.restart();
    }
    return !stop_;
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

// Media playback comes with the media player; until then 播放媒體 plays nothing.
void WindowHost::playMedia(const std::string&) {}

void WindowHost::closeMedia() {}

}  // namespace tolvik::runwindow
