// The mouse picking window: its sheet, the three kinds of pick and the rubber band.
#include "runwindow/window/mouse_pick_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "runwindow/window/image_view.h"
#include "runwindow/window/window_look.h"

namespace tolvik::runwindow {

// The hints are source texts: the sheet shows them in the interface language.
const QString MousePickWindow::kHintPicture =
    QString::fromUtf8(QT_TRANSLATE_NOOP("tolvik::runwindow::MousePickWindow", "請在你想出現圖形的地方點一下"));
const QString MousePickWindow::kHintText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("tolvik::runwindow::MousePickWindow", "請在你想出現文字的地方點一下"));
const QString MousePickWindow::kHintDrag =
    QString::fromUtf8(QT_TRANSLATE_NOOP("tolvik::runwindow::MousePickWindow", "請按著滑鼠左鍵不放, 拉出你所要的範圍"));

namespace {

// The rubber-band line is drawn this wide, and wiped just as wide.
constexpr int kLineWidth = 3;

}  // namespace

// The outline of a rectangle or ellipse drag: the shape filling the widget, white
// inside with a black outline one pixel wide. The pointer passes through it to the
// sheet.
class RubberBandShape : public QWidget {
public:
    explicit RubberBandShape(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("shpMouse"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setEllipse(bool ellipse) {
        ellipse_ = ellipse;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (width() < 1 || height() < 1) return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        const QRect outline(0, 0, width() - 1, height() - 1);  // a 1-pixel pen covers one more
        if (ellipse_)
            painter.drawEllipse(outline);
        else
            painter.drawRect(outline);
    }

private:
    bool ellipse_ = false;
};

MousePickWindow::MousePickWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmMouse"));
    setModal(true);
    setFont(windowFont());
    setBackground(*this, Qt::white);
    setCursor(Qt::PointingHandCursor);

    sheet_ = new ImageView(this);
    sheet_->setObjectName(QStringLiteral("imgMouse"));
    connect(sheet_, &ImageView::mousePressed, this, &MousePickWindow::pressed);
    connect(sheet_, &ImageView::mouseMoved, this, &MousePickWindow::moved);
    connect(sheet_, &ImageView::mouseReleased, this, &MousePickWindow::released);
    outline_ = new RubberBandShape(sheet_);

    hint_ = new QLabel(kHintDrag, this);
    hint_->setObjectName(QStringLiteral("lblHint"));
    hint_->setTextFormat(Qt::PlainText);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);  // the press goes to the sheet
    hint_->setFont(pixelFont(QStringLiteral("標楷體"), 24));
    setTextColor(*hint_, Qt::red);
    hint_->move(16, 8);
    hint_->hide();
}

MousePickWindow::~MousePickWindow() = default;

std::optional<QPoint> MousePickWindow::pickOnPicture(const QImage& picture, const QRect& area) {
    sheet_->setImage(picture.copy());
    pick(Mode::PointOnPicture, area, QString());
    return press_;
}

std::optional<QPoint> MousePickWindow::pickPoint(const QRect& area, const QString& hint) {
    pick(Mode::PointOnSheet, area, hint);
    return press_;
}

std::optional<QLine> MousePickWindow::drag(DragShape shape, const QRect& area) {
    shape_ = shape;
    pick(Mode::Drag, area, kHintDrag);
    if (!press_ || !release_) return std::nullopt;
    return QLine(*press_, *release_);
}

void MousePickWindow::pick(Mode mode, const QRect& area, const QString& hint) {
    mode_ = mode;
    press_.reset();
    release_.reset();
    lastEnd_ = {0, 0};
    setGeometry(area);
    sheet_->setGeometry(rect());
    if (mode != Mode::PointOnPicture) {
        hint_->setText(QCoreApplication::translate("tolvik::runwindow::MousePickWindow", hint.toUtf8().constData()));
        hint_->adjustSize();
        hint_->show();
        QImage blank(sheet_->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        blank.fill(Qt::white);
        sheet_->setImage(blank);
    }
    exec();
}

void MousePickWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    sheet_->setGeometry(rect());
}

void MousePickWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// However the window closes, the hint and the outline go with it.
void MousePickWindow::done(int result) {
    hint_->hide();
    outline_->hide();
    QDialog::done(result);
}

void MousePickWindow::pressed(QPoint at) {
    if (!isVisible()) return;  // the pick is over
    press_ = at;               // in a drag, another button pressed on the way starts it again
    if (mode_ != Mode::Drag) {
        accept();
        return;
    }
    if (shape_ != DragShape::Line) {
        // Shown at the press point with the size it had; the moves size it.
        outline_->setEllipse(shape_ == DragShape::Ellipse);
        outline_->move(at);
        outline_->show();
    }
}

// Moves before the press draw nothing; the window closes at the release, so the
// rubber band follows only a held button.
void MousePickWindow::moved(QPoint at) {
    if (mode_ != Mode::Drag || !press_) return;
    if (shape_ == DragShape::Line) {
        // Wipe the previous rubber band with white, then draw the new one.
        if (at != lastEnd_) drawSheetLine(*press_, lastEnd_, qRgb(255, 255, 255));
        drawSheetLine(*press_, at, qRgb(0, 0, 0));
        lastEnd_ = at;
    } else {
        // Left of or above the press point the outline spans the two points.
        outline_->setGeometry(QRect(*press_, at).normalized());
    }
}

void MousePickWindow::released(QPoint at) {
    if (mode_ != Mode::Drag || !press_ || !isVisible()) return;
    release_ = at;
    accept();
}

void MousePickWindow::drawSheetLine(QPoint from, QPoint to, QRgb color) {
    QImage& picture = sheet_->image();
    if (picture.isNull()) return;
    {
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(color), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    const int reach = kLineWidth + 1;
    sheet_->update(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

}  // namespace tolvik::runwindow
