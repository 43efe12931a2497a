// The picture pane of a stepped run (objectName "stepPicture"): what the program
// has drawn, as the screen would show it, scaled to fit the pane, so that the
// drawing is in view beside the program text while the learner steps. The last
// picture stays after the run until the next run starts.
#pragma once

#include <QImage>
#include <QWidget>

namespace tolvik::editor {

class StepPicture : public QWidget {
public:
    explicit StepPicture(QWidget* parent = nullptr);

    // Shows `picture` (a null picture: nothing drawn yet, a white sheet).
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Where the picture is drawn in the pane: the sheet's place, scaled to fit.
    QRect pictureRect() const;
    // The size of the sheet the program draws on (the pane keeps its shape).
    void setSheetSize(QSize size) { sheet_ = size; update(); }

    QSize sizeHint() const override { return {320, 220}; }
    QSize minimumSizeHint() const override { return {120, 80}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QSize sheet_{4, 3};
};

}  // namespace tolvik::editor
