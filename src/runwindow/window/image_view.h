// A widget that shows an image at its top-left corner, white wherever the image
// does not reach, and reports what the mouse does over it. The run window shows
// its presented copy of the surface in one; the mouse picking window its sheet.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tolvik::runwindow {

class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    // The image shown. After changing it in place, call update() for what changed.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Replaces the image and repaints.
    void setImage(const QImage& image);

signals:
    // In the view's coordinates; any button.
    void mousePressed(QPoint at);
    void mouseMoved(QPoint at);
    void mouseReleased(QPoint at);
    // The second press of a double click comes as mousePressed too.
    void doubleClicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace tolvik::runwindow
