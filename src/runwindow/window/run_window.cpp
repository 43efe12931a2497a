// The run window: its controls, the run, the repaint rule, closing and the
// coordinate read-out.
#include "runwindow/window/run_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <exception>

#include "interpreter/messages.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"
#include "runwindow/window/animated_pictures.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/window_host.h"

namespace tolvik::runwindow {

namespace {

const QString kFinishCaption = QStringLiteral("  請按F10 或用滑鼠按兩下(Double Click)關閉執行畫面  ");

}  // namespace

// imgRun: paints the presented image (white where it has none) and passes the
// mouse on to the window's handlers.
class RunImage : public QWidget {
public:
    explicit RunImage(TfrmRun* form) : QWidget(form), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted below
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QImage& image = form_->presented_;
        QRegion blank = event->region();
        if (!image.isNull()) {
            QRect shown = event->rect() & image.rect();
            if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown);
            blank -= image.rect();
        }
        for (const QRect& rect : blank) painter.fillRect(rect, Qt::white);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QPoint at = event->position().toPoint();
        form_->imgRunMouseMove(at.x(), at.y());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) form_->imgRunDblClick();
    }

private:
    TfrmRun* form_;
};

TfrmRun::TfrmRun(std::vector<std::string> lines, std::string workingFolder, const QString& caption,
                 ProcessState& process, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      lines_(std::move(lines)),
      workingFolder_(std::move(workingFolder)),
      process_(process) {
    setWindowTitle(caption);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);  // every key comes to the window itself

    imgRun = new RunImage(this);

    lblFinish = new QLabel(kFinishCaption, this);
    lblFinish->setTextFormat(Qt::PlainText);
    lblFinish->setAlignment(Qt::AlignCenter);
    lblFinish->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblFinish->setAutoFillBackground(true);
    QPalette yellow = lblFinish->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    lblFinish->setPalette(yellow);
    lblFinish->hide();

    lblXY = new QLabel(QStringLiteral("x"), imgRun);
    lblXY->setTextFormat(Qt::PlainText);
    lblXY->setAutoFillBackground(true);
    lblXY->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer stays on imgRun
    lblXY->adjustSize();
    lblXY->hide();

    // imgRun fills the window; the finish line, once shown, takes the bottom strip.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imgRun, 1);
    layout->addWidget(lblFinish);

    surface_ = std::make_unique<Surface>([this] { return imgRun->size(); }, processBuffers());
    surface_->setRefreshHandler([this] { refreshNow(); });
    surface_->setShowMouseCoordinatesHandler([this] { showCoordinates_ = true; });
    animated_ = std::make_unique<AnimatedPictures>(imgRun);
    surface_->setAnimatedPictureHandlers(
        [this](const QString& fileName) {
            const bool loaded = animated_->add(fileName);
            lblXY->raise();  // the read-out stays on top
            return loaded;
        },
        [this](int x, int y) { animated_->placeLast(x, y); });
    host_ = std::make_unique<WindowHost>(this, *surface_, [this] { present(); });
}

TfrmRun::~TfrmRun() = default;

void TfrmRun::showForRun() {
    setWindowModality(Qt::ApplicationModal);
    // The whole screen, also where no window manager honours full-screen windows.
    if (QScreen* where = screen()) setGeometry(where->geometry());
    showFullScreen();
    activateWindow();
}

bool TfrmRun::event(QEvent* event) {
    // The run is posted, so that it starts from the event loop and not from inside
    // the activation's own handling.
    if (event->type() == QEvent::WindowActivate && state_ == State::Shown)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    return QWidget::event(event);
}

void TfrmRun::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Not every platform activates a window that is shown; the run starts anyway.
    if (state_ == State::Shown) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TfrmRun::FormActivate() {
    if (state_ != State::Shown) return;  // an activation during or after the run
    state_ = State::Running;
    lblFinish->hide();
    RunResult result;
    try {
        Interpreter interpreter(process_, *host_);
        result = interpreter.run(lines_, workingFolder_);
    } catch (const std::exception& error) {
        // Anything else that breaks a run ends it like a fault.
        result.end = RunEnd::Fault;
        result.faultMessage = error.what();
    }
    // Once the learner asked to stop, dialogs were skipped: whatever happened after
    // that is part of the stopped run.
    if (host_->stopRequested()) result.end = RunEnd::Stopped;
    endRun(result);
}

void TfrmRun::endRun(const RunResult& result) {
    result_ = result;
    state_ = State::Ended;
    present();
    if (result.end == RunEnd::Fault) {
        QMessageBox box(QMessageBox::Critical, fromBig5(messages().applicationTitle), fromBig5(result.faultMessage),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    lblFinish->show();
    if (closeWhenEnded_) close();
}

void TfrmRun::present() {
    if (surface_->isCreated()) {
        const QImage& live = surface_->image();
        if (presented_.size() == live.size() && presented_.format() == live.format() &&
            presented_.bytesPerLine() == live.bytesPerLine())
            std::memcpy(presented_.bits(), live.constBits(), static_cast<size_t>(live.sizeInBytes()));
        else
            presented_ = live.copy();
    }
    if (showCoordinates_ && lblXY->isHidden()) lblXY->show();
    imgRun->update();
}

void TfrmRun::refreshNow() {
    present();
    imgRun->repaint();
}

void TfrmRun::keyPressEvent(QKeyEvent* event) {
    if (state_ == State::Ended) return QWidget::keyPressEvent(event);
    if (isStopKey(event->key(), event->modifiers(), event->nativeVirtualKey())) {
        host_->requestStop();
        return;
    }
    // For the key wait that is on, or queued for the next one.
    host_->keyPressed(keyName(event->key(), event->modifiers()));
}

void TfrmRun::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) FormKeyUp(event->key());
    QWidget::keyReleaseEvent(event);
}

void TfrmRun::FormKeyUp(int key) {
    if (key == Qt::Key_F10) closeAsked();
}

void TfrmRun::imgRunDblClick() {
    closeAsked();
}

void TfrmRun::closeAsked() {
    host_->closeMedia();
    if (state_ == State::Ended)
        close();
    else
        closeWhenEnded_ = true;  // the program runs to its end first
}

void TfrmRun::closeEvent(QCloseEvent* event) {
    if (state_ != State::Ended) {
        // Closed by the window system while the program runs: stop it, and close
        // once the run has ended.
        event->ignore();
        closeWhenEnded_ = true;
        host_->requestStop();
        return;
    }
    event->accept();
    host_->closeMedia();  // the media stops with the window
    if (onClosed_) onClosed_();
}

void TfrmRun::imgRunMouseMove(int x, int y) {
    if (lblXY->isHidden()) return;
    lblXY->move(x + 10, y + 5);
    lblXY->setText(QStringLiteral("(%1,%2)").arg(x).arg(y));
    lblXY->adjustSize();
    // Near the right edge the read-out stands to the left of the pointer.
    if (lblXY->x() + lblXY->width() > imgRun->width()) lblXY->move(x - lblXY->width(), lblXY->y());
}

}  // namespace tolvik::runwindow
