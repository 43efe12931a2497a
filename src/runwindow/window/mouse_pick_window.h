// The mouse picking window (objectName "frmMouse"): a borderless modal window on
// which the user points at a place with the mouse; it closes by itself when the
// pick is done, and Esc does not close it. The function 滑鼠 shows it over the run
// window with a copy of the drawing and takes the first press. The editor's
// snippets show it over the editor as a white sheet with a red hint and take one
// press (a picture or a text) or a drag with the button held (a line, a rectangle,
// an ellipse), drawn as a rubber band while the user drags.
//
// Points are in the window's own coordinates: origin at its top-left corner, y
// downwards. Any mouse button picks.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;

namespace tolvik::runwindow {

class ImageView;
class RubberBandShape;

class MousePickWindow : public QDialog {
public:
    // What a drag draws while the button is held.
    enum class DragShape { Line, Rectangle, Ellipse };

    // The hints of the editor's snippets.
    static const QString kHintPicture;
    static const QString kHintText;
    static const QString kHintDrag;

    explicit MousePickWindow(QWidget* parent = nullptr);
    ~MousePickWindow() override;

    // Each pick shows the window modally over `area` (screen coordinates) and
    // gives nothing when it closed without a pick (a stop, or the window system
    // closing it).

    // 滑鼠: the window shows a copy of `picture`, without a hint; the first press
    // gives the point.
    std::optional<QPoint> pickOnPicture(const QImage& picture, const QRect& area);

    // The picture and text snippets: a white sheet with the red `hint`; the first
    // press gives the point, without waiting for the release.
    std::optional<QPoint> pickPoint(const QRect& area, const QString& hint);

    // The line, rectangle and ellipse snippets: a white sheet with the hint
    // kHintDrag; gives the press point (p1) and the release point (p2). The
    // outline of a rectangle or ellipse shows at the press with the size the last
    // drag left it, until the mouse moves: a caller keeps one window for its life.
    std::optional<QLine> drag(DragShape shape, const QRect& area);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Esc does not close the window: only a pick does.
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    // What the showing waits for.
    enum class Mode { PointOnPicture, PointOnSheet, Drag };

    // Shows the window modally over `area` in `mode`, its sheet cleared to white
    // with `hint` up unless the mode is PointOnPicture.
    void pick(Mode mode, const QRect& area, const QString& hint);
    void pressed(QPoint at);
    void moved(QPoint at);
    void released(QPoint at);
    // Draws a line on the sheet, as wide as the rubber band, in `color`.
    void drawSheetLine(QPoint from, QPoint to, QRgb color);

    ImageView* sheet_ = nullptr;          // "imgMouse": the picking sheet; fills the window
    RubberBandShape* outline_ = nullptr;  // "shpMouse": the outline of a rectangle or ellipse drag
    QLabel* hint_ = nullptr;              // "lblHint": the red instruction of the editor's picks
    Mode mode_ = Mode::PointOnPicture;
    DragShape shape_ = DragShape::Line;
    // The pick of this showing: the press point, then the release point of a drag.
    std::optional<QPoint> press_;
    std::optional<QPoint> release_;
    // The end of the rubber-band line drawn last.
    QPoint lastEnd_;
};

}  // namespace tolvik::runwindow
