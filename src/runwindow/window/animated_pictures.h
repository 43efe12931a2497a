// The animated pictures of a run: each animated GIF that 顯示圖形 shows becomes a
// label of its own over the picture area, sized to the GIF and playing it over and
// over. The labels are not part of the drawing surface: clearing, filling, the
// buffers and the mouse picking window's copy work on the surface image only and
// never touch them. The surface shows through the GIF's transparent pixels.
#pragma once

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace tolvik::runwindow {

class AnimatedPictures {
public:
    // The labels are children of `area` and are freed with it.
    explicit AnimatedPictures(QWidget* area) : area_(area) {}

    // Makes a new label, shows it and loads the GIF into it; false when the file
    // cannot be read (the label stays, empty). The surface asks for at most
    // Surface::kMaxAnimatedPictures in a run.
    bool add(const QString& fileName);
    // Puts the label added last with its top-left corner at (x, y).
    void placeLast(int x, int y);

    int count() const { return static_cast<int>(pictures_.size()); }
    // The label of the i-th animated picture (from 0); its movie() plays the GIF.
    QLabel* at(int i) const { return pictures_.at(static_cast<size_t>(i)); }

private:
    QWidget* area_;
    std::vector<QLabel*> pictures_;  // in the order shown; owned by area_
};

}  // namespace tolvik::runwindow
