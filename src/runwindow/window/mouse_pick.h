// The mouse picking window, TfrmMouse: a borderless modal window on which the user
// points at a place with the mouse. The function 滑鼠 shows it over the run window
// with a copy of the drawing and takes the first press; the editor's snippets show
// it as a white sheet with a red instruction and take one press (a picture or a
// text) or a drag with the button held (a line, a rectangle, an ellipse), drawn as
// a rubber band while the user drags.
//
// The caller sets the picking mode (the caption of lblKind) and the hint, places
// and sizes the window, shows it modally and reads the result labels when it
// returns. There is one window per process (frmMouse), so its labels keep the
// last results between uses.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

class QLabel;

namespace tolvik::runwindow {

class MouseSheet;
class MouseShape;

class TfrmMouse : public QDialog {
public:
    // The picking modes: the function 滑鼠, a point for a picture or a text, and
    // the drags for a line, an ellipse and a rectangle.
    static const QString kModeMouse;
    static const QString kModePoint;
    static const QString kModeLine;
    static const QString kModeEllipse;
    static const QString kModeRectangle;
    // The hint captions the editor's snippets set.
    static const QString kHintDrag;
    static const QString kHintPicture;
    static const QString kHintText;

    explicit TfrmMouse(QWidget* parent = nullptr);
    ~TfrmMouse() override;

    // The sheet's picture: replaced by a copy of another picture (the run window's
    // drawing for 滑鼠), cleared to white by every showing in an editor mode.
    void setPicture(const QImage& picture);
    const QImage& picture() const;

    // The controls, in the order the form has always declared them.
    QLabel* lblX = nullptr;       // x of a single-click pick
    QLabel* lblY = nullptr;       // y of a single-click pick
    QWidget* imgMouse = nullptr;  // the picking sheet; fills the window
    QLabel* lblKind = nullptr;    // the picking mode, set by the caller
    QLabel* lblSX = nullptr;      // x of the press of a drag
    QLabel* lblSY = nullptr;      // y of the press of a drag
    QLabel* lblEX = nullptr;      // x of the release of a drag
    QLabel* lblEY = nullptr;      // y of the release of a drag
    QWidget* shpMouse = nullptr;  // the rubber-band outline of an ellipse or rectangle
    QLabel* lblHint = nullptr;    // the red instruction of the editor's modes

    // Event handlers; X and Y are in imgMouse's coordinates. Any button works.
    void FormShow();
    void imgMouseMouseDown(int x, int y);
    void imgMouseMouseMove(int x, int y);
    void imgMouseMouseUp(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Esc does not close the window: only a pick does.
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    QString mode() const;
    bool isDragMode() const;
    // Draws a line on the sheet, 3 pixels wide, in `color`.
    void drawSheetLine(QPoint from, QPoint to, QRgb color);

    MouseSheet* sheet_ = nullptr;
    MouseShape* shape_ = nullptr;
    // The drag state, set afresh at every showing: the press point, (-1, -1)
    // before the press, and the end of the rubber-band line drawn last.
    QPoint start_{-1, -1};
    QPoint last_{0, 0};
};

// The one picking window of the process, created on first use and kept until the
// application ends.
TfrmMouse& frmMouse();

}  // namespace tolvik::runwindow
