// The run window: its parts, the run, the repaint rule, closing and the
// coordinate read-out.
#include "runwindow/window/run_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <exception>

#include "encoding/big5_qstring.h"
#include "interpreter/messages.h"
#include "runwindow/buffers.h"
#include "runwindow/stepping/stepper.h"
#include "runwindow/surface.h"
#include "runwindow/window/animated_pictures.h"
#include "runwindow/window/image_view.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/window_host.h"
#include "runwindow/window/window_look.h"

namespace tolvik::runwindow {

namespace {

// What the environment itself says on the run's screen, in the interface language.
QString finishCaption() {
    return QCoreApplication::translate("tolvik::runwindow::RunWindow",
                                       "  請按F10 或用滑鼠按兩下(Double Click)關閉執行畫面  ");
}
QString stopWithEsc() {
    return QCoreApplication::translate("tolvik::runwindow::RunWindow", "程式還在執行。要停下來，請按 Esc。");
}
QString stopWithBreak() {
    return QCoreApplication::translate("tolvik::runwindow::RunWindow", "程式還在執行。要停下來，請按 Ctrl+C。");
}

QLabel* plainLabel(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);  // in the window's white, or its own colour
    return label;
}

}  // namespace

RunWindow::RunWindow(std::vector<std::string> lines, std::string workingFolder, const QString& caption,
                     ProcessState& process, Stepper* stepper, QWidget* owner)
    // A stepped run's window is never shown, so it belongs to nobody.
    : QWidget(stepper ? nullptr : owner, Qt::Window | Qt::FramelessWindowHint),
      lines_(std::move(lines)),
      workingFolder_(std::move(workingFolder)),
      process_(process),
      stepper_(stepper),
      owner_(owner) {
    setObjectName(QStringLiteral("frmRun"));
    setWindowTitle(caption);
    setFont(windowFont());
    setBackground(*this, Qt::white);
    setTextColor(*this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);  // every key comes to the window itself

    surfaceView_ = new ImageView(this);
    surfaceView_->setObjectName(QStringLiteral("imgRun"));
    surfaceView_->setMouseTracking(true);  // the read-out follows the mouse, buttons up
    connect(surfaceView_, &ImageView::mouseMoved, this, &RunWindow::followMouse);
    connect(surfaceView_, &ImageView::doubleClicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton) closeAsked();
    });

    finishLine_ = plainLabel(finishCaption(), QStringLiteral("lblFinish"), this);
    finishLine_->setAlignment(Qt::AlignCenter);
    finishLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setBackground(*finishLine_, Qt::yellow);
    finishLine_->hide();

    coordinateReadOut_ = plainLabel(QStringLiteral("x"), QStringLiteral("lblXY"), surfaceView_);
    coordinateReadOut_->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer stays on the surface
    coordinateReadOut_->adjustSize();
    coordinateReadOut_->hide();

    howToStop_ = plainLabel(stopWithEsc(), QStringLiteral("lblHowToStop"), surfaceView_);
    howToStop_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackground(*howToStop_, QColor(0xFF, 0xFF, 0xE1));
    howToStop_->setContentsMargins(6, 2, 6, 2);
    howToStop_->hide();

    // The surface view fills the window; the finish line, once shown, takes the
    // bottom strip.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(surfaceView_, 1);
    layout->addWidget(finishLine_);

    surface_ = std::make_unique<Surface>([this] { return heldSize_.isValid() ? heldSize_ : surfaceView_->size(); },
                                         processBuffers());
    animated_ = std::make_unique<AnimatedPictures>(surfaceView_);
    surface_->setAnimatedPictureHandlers(
        [this](const QString& fileName) {
            const bool loaded = animated_->add(fileName);
            coordinateReadOut_->raise();  // the read-out stays on top
            return loaded;
        },
        [this](int x, int y) { animated_->placeLast(x, y); });
    RunDisplay& display = *this;
    host_ = std::make_unique<WindowHost>(display, *surface_);
    if (stepper_) {
        // Held or going slowly, the learner sees what the program has drawn so far.
        connect(stepper_, &Stepper::paused, this, &RunWindow::refreshNow);
        connect(stepper_, &Stepper::passing, this, &RunWindow::refreshNow);
    }
}

RunWindow::~RunWindow() = default;

const QImage& RunWindow::presentedImage() const {
    return surfaceView_->image();
}

void RunWindow::runHeld(QSize size) {
    heldSize_ = size;
    QTimer::singleShot(0, this, [this] { runProgram(); });
}

QWidget& RunWindow::runWindow() {
    // A stepped run's dialogs come up over the editor, where the learner is.
    if (stepper_ && owner_) return *owner_;
    return *this;
}

void RunWindow::showForRun() {
    setWindowModality(Qt::ApplicationModal);
    // The whole screen, also where no window manager honours full-screen windows.
    if (QScreen* where = screen()) setGeometry(where->geometry());
    showFullScreen();
    activateWindow();
}

bool RunWindow::event(QEvent* event) {
    // The run is posted, so that it starts from the event loop and not from inside
    // the activation's own handling.
    if (event->type() == QEvent::WindowActivate && state_ == State::Shown)
        QTimer::singleShot(0, this, [this] { runProgram(); });
    return QWidget::event(event);
}

void RunWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Not every platform activates a window that is shown; the run starts anyway.
    if (state_ == State::Shown) QTimer::singleShot(0, this, [this] { runProgram(); });
}

void RunWindow::runProgram() {
    if (state_ != State::Shown) return;  // an activation during or after the run
    state_ = State::Running;
    finishLine_->hide();
    RunResult result;
    if (stepper_) {
        stepper_->attach([this] { host_->requestStop(); }, process_.variables, lines_);
        host_->setRunWatcher(stepper_);
    }
    try {
        Interpreter interpreter(process_, *host_);
        if (explainMessage_)
            host_->setMessageExplainer([this, &interpreter](const std::string& message) {
                return explainMessage_(message, lines_, interpreter.runningLine());
            });
        result = interpreter.run(lines_, workingFolder_);
    } catch (const std::exception& error) {
        // Anything else that breaks a run ends it like a fault.
        result.end = RunEnd::Fault;
        result.faultMessage = error.what();
    }
    host_->setMessageExplainer(nullptr);  // it asks the interpreter, gone now
    if (stepper_) {
        host_->setRunWatcher(nullptr);
        stepper_->detach();
    }
    // Once the learner asked to stop, dialogs were skipped: whatever happened after
    // that is part of the stopped run.
    if (host_->stopRequested()) result.end = RunEnd::Stopped;
    endRun(result);
}

void RunWindow::endRun(const RunResult& result) {
    result_ = result;
    state_ = State::Ended;
    present();
    if (result.end == RunEnd::Fault) showFault(result.faultMessage);
    if (stepper_) {
        // Nothing to close by hand: the editor is usable at once, and its picture
        // pane keeps the last picture.
        host_->closeMedia();
        if (onClosed_) onClosed_();
        return;
    }
    finishLine_->show();
    if (closeWhenEnded_) close();
}

// The fault box: what the fault means for a child, then the language's own
// message exactly as it is.
void RunWindow::showFault(const std::string& message) {
    const QString exact = fromBig5(message);
    const QString explanation = explainFault_ ? explainFault_(message, lines_, result_.faultLine) : QString();
    QMessageBox box(QMessageBox::Critical, fromBig5(messages().applicationTitle),
                    explanation.isEmpty() ? exact : explanation, QMessageBox::Ok, &runWindow());
    box.setObjectName(QStringLiteral("faultBox"));
    box.setTextFormat(Qt::PlainText);
    if (!explanation.isEmpty()) box.setInformativeText(exact);
    box.exec();
}

void RunWindow::present() {
    if (surface_->isCreated()) {
        const QImage& live = surface_->image();
        QImage& presented = surfaceView_->image();
        if (presented.size() == live.size() && presented.format() == live.format() &&
            presented.bytesPerLine() == live.bytesPerLine())
            std::memcpy(presented.bits(), live.constBits(), static_cast<size_t>(live.sizeInBytes()));
        else
            presented = live.copy();
    }
    if (showCoordinates_ && coordinateReadOut_->isHidden()) coordinateReadOut_->show();
    howToStop_->hide();
    surfaceView_->update();
    if (stepper_) stepper_->showPicture(surfaceView_->image());
}

void RunWindow::waitingForKey(bool waiting) {
    if (stepper_) stepper_->showWaitingForKey(waiting);
}

void RunWindow::showHowToStop() {
    if (state_ != State::Running || stepper_ || !howToStop_->isHidden()) return;
    howToStop_->setText(host_->readsKeys() ? stopWithBreak() : stopWithEsc());
    howToStop_->adjustSize();
    howToStop_->move(surfaceView_->width() - howToStop_->width(), surfaceView_->height() - howToStop_->height());
    howToStop_->show();
    howToStop_->raise();
}

void RunWindow::refreshNow() {
    present();
    surfaceView_->repaint();
}

void RunWindow::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (state_ == State::Ended) {
        if (escape) return closeAsked();
        return QWidget::keyPressEvent(event);
    }
    // Esc stops a program, unless the program reads keys itself: then Esc may be
    // one of its keys, and Ctrl+C stops it.
    if (isStopKey(event->key(), event->modifiers(), event->nativeVirtualKey()) || (escape && !host_->readsKeys())) {
        stopRun();
        return;
    }
    // For the key wait that is on, or queued for the next one.
    host_->keyPressed(keyName(event->key(), event->modifiers()));
}

void RunWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) keyReleased(event->key());
    QWidget::keyReleaseEvent(event);
}

void RunWindow::keyReleased(int key) {
    if (key == Qt::Key_F10) closeAsked();
}

void RunWindow::closeAsked() {
    host_->closeMedia();
    if (state_ == State::Ended)
        close();
    else
        closeWhenEnded_ = true;  // the program runs to its end first
}

void RunWindow::stopRun() {
    host_->requestStop();
    if (stepper_) stepper_->releasePause();
}

void RunWindow::closeEvent(QCloseEvent* event) {
    if (state_ != State::Ended) {
        // Closed by the window system while the program runs: stop it, and close
        // once the run has ended.
        event->ignore();
        closeWhenEnded_ = true;
        stopRun();
        return;
    }
    event->accept();
    host_->closeMedia();  // the media stops with the window
    if (onClosed_) onClosed_();
}

void RunWindow::followMouse(QPoint at) {
    QLabel& readOut = *coordinateReadOut_;
    if (readOut.isHidden()) return;
    readOut.move(at.x() + 10, at.y() + 5);
    readOut.setText(QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y()));
    readOut.adjustSize();
    // Near the right edge the read-out stands to the left of the pointer.
    if (readOut.x() + readOut.width() > surfaceView_->width()) readOut.move(at.x() - readOut.width(), readOut.y());
}

}  // namespace tolvik::runwindow
