// The mouse picking window: its controls, the picking modes and the rubber band.
#include "runwindow/window/mouse_pick.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace tolvik::runwindow {

const QString TfrmMouse::kModeMouse = QStringLiteral("滑鼠");
const QString TfrmMouse::kModePoint = QStringLiteral("求點");
const QString TfrmMouse::kModeLine = QStringLiteral("畫線");
const QString TfrmMouse::kModeEllipse = QStringLiteral("畫圓");
const QString TfrmMouse::kModeRectangle = QStringLiteral("畫方");
const QString TfrmMouse::kHintDrag = QStringLiteral("請按著滑鼠左鍵不放, 拉出你所要的範圍");
const QString TfrmMouse::kHintPicture = QStringLiteral("請在你想出現圖形的地方點一下");
const QString TfrmMouse::kHintText = QStringLiteral("請在你想出現文字的地方點一下");

namespace {

// The rubber-band line is drawn this wide, and wiped just as wide.
constexpr int kLineWidth = 3;

QLabel* hiddenLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

}  // namespace

// imgMouse: paints the sheet's picture (white where it has none) and passes the
// mouse on to the window's handlers.
class MouseSheet : public QWidget {
public:
    explicit MouseSheet(TfrmMouse* form) : QWidget(form), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted below
    }

    QImage picture;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        QRegion blank = event->region();
        if (!picture.isNull()) {
            QRect shown = event->rect() & picture.rect();
            if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), picture, shown);
            blank -= picture.rect();
        }
        for (const QRect& rect : blank) painter.fillRect(rect, Qt::white);
    }
    void mousePressEvent(QMouseEvent* event) override {
        QPoint at = event->position().toPoint();
        form_->imgMouseMouseDown(at.x(), at.y());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QPoint at = event->position().toPoint();
        form_->imgMouseMouseMove(at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QPoint at = event->position().toPoint();
        form_->imgMouseMouseUp(at.x(), at.y());
    }
    // The second press of a quick double click is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    TfrmMouse* form_;
};

// shpMouse: an ellipse or a rectangle filling the control, white inside with a
// black outline one pixel wide. The pointer passes through it to the sheet.
class MouseShape : public QWidget {
public:
    enum class Kind { Ellipse, Rectangle };

    explicit MouseShape(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setKind(Kind kind) {
        kind_ = kind;
        update();
    }
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (width() < 1 || height() < 1) return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        QRect outline(0, 0, width() - 1, height() - 1);  // a 1-pixel pen covers one more
        if (kind_ == Kind::Ellipse)
            painter.drawEllipse(outline);
        else
            painter.drawRect(outline);
    }

private:
    Kind kind_ = Kind::Rectangle;
};

TfrmMouse::TfrmMouse(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    lblX = hiddenLabel(QStringLiteral("lblX"), this);
    lblY = hiddenLabel(QStringLiteral("lblY"), this);
    sheet_ = new MouseSheet(this);
    imgMouse = sheet_;
    lblKind = hiddenLabel(QStringLiteral("lblKind"), this);
    lblSX = hiddenLabel(QStringLiteral("lblSX"), this);
    lblSY = hiddenLabel(QStringLiteral("lblSY"), this);
    lblEX = hiddenLabel(QStringLiteral("lblEX"), this);
    lblEY = hiddenLabel(QStringLiteral("lblEY"), this);
    shape_ = new MouseShape(imgMouse);
    shpMouse = shape_;

    lblHint = hiddenLabel(kHintDrag, this);
    lblHint->setAttribute(Qt::WA_TransparentForMouseEvents);  // the press goes to the sheet
    QFont hintFont(QStringLiteral("標楷體"));
    hintFont.setPixelSize(24);
    lblHint->setFont(hintFont);
    QPalette red = lblHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblHint->setPalette(red);
    lblHint->move(16, 8);
    lblHint->adjustSize();
    lblHint->raise();
}

TfrmMouse::~TfrmMouse() = default;

void TfrmMouse::setPicture(const QImage& picture) {
    sheet_->picture = picture.copy();
    sheet_->update();
}

const QImage& TfrmMouse::picture() const {
    return sheet_->picture;
}

QString TfrmMouse::mode() const {
    return lblKind->text();
}

bool TfrmMouse::isDragMode() const {
    const QString kind = mode();
    return kind == kModeLine || kind == kModeEllipse || kind == kModeRectangle;
}

void TfrmMouse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmMouse::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    imgMouse->setGeometry(rect());
}

void TfrmMouse::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// However the window closes, the hint goes with it: it belongs to the editor's
// modes, and 滑鼠 never shows it.
void TfrmMouse::done(int result) {
    lblHint->hide();
    shpMouse->hide();
    QDialog::done(result);
}

// A showing in an editor mode shows the hint on a sheet cleared to white; every
// showing starts without a press.
void TfrmMouse::FormShow() {
    imgMouse->setGeometry(rect());
    if (mode() != kModeMouse) {
        lblHint->adjustSize();
        lblHint->show();
        QImage blank(imgMouse->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        blank.fill(Qt::white);
        sheet_->picture = blank;
        sheet_->update();
    }
    start_ = {-1, -1};
    last_ = {0, 0};
}

void TfrmMouse::imgMouseMouseDown(int x, int y) {
    const QString kind = mode();
    if (kind == kModeMouse) {
        lblX->setText(QString::number(x));
        lblY->setText(QString::number(y));
        accept();
        return;
    }
    start_ = {x, y};
    lblSX->setText(QString::number(x));
    lblSY->setText(QString::number(y));
    if (kind == kModeEllipse || kind == kModeRectangle) {
        // Shown at the press point with the size it had; the moves size it.
        shape_->setKind(kind == kModeEllipse ? MouseShape::Kind::Ellipse : MouseShape::Kind::Rectangle);
        shpMouse->move(x, y);
        shpMouse->show();
    } else if (kind == kModePoint) {
        lblX->setText(QString::number(x));
        lblY->setText(QString::number(y));
        accept();
    }
}

// Moves before the press draw nothing (no press point yet); in the drag modes the
// window closes at the release, so the rubber band follows only a held button.
void TfrmMouse::imgMouseMouseMove(int x, int y) {
    if (start_.x() < 0) return;
    const QString kind = mode();
    const QPoint at(x, y);
    if (kind == kModeLine) {
        // Wipe the previous rubber band with white, then draw the new one.
        if (at != last_) drawSheetLine(start_, last_, qRgb(255, 255, 255));
        drawSheetLine(start_, at, qRgb(0, 0, 0));
        last_ = at;
    } else if (kind == kModeEllipse || kind == kModeRectangle) {
        // Left of or above the press point the outline spans the two points.
        shpMouse->setGeometry(QRect(start_, at).normalized());
    }
}

void TfrmMouse::imgMouseMouseUp(int x, int y) {
    if (mode() == kModeMouse || start_.x() < 0) return;
    lblEX->setText(QString::number(x));
    lblEY->setText(QString::number(y));
    lblHint->hide();
    shpMouse->hide();
    if (isVisible()) accept();
}

void TfrmMouse::drawSheetLine(QPoint from, QPoint to, QRgb color) {
    QImage& picture = sheet_->picture;
    if (picture.isNull()) return;
    {
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(color), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    const int reach = kLineWidth + 1;
    sheet_->update(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

// Created with the first pick and deleted as the application object goes, while
// the window system is still there.
TfrmMouse& frmMouse() {
    static QPointer<TfrmMouse> form;
    if (!form) {
        form = new TfrmMouse;
        qAddPostRoutine([] { delete form.data(); });
    }
    return *form;
}

}  // namespace tolvik::runwindow
