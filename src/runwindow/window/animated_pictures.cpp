// Animated pictures: a QLabel with a QMovie each. The movie's timer moves it on
// whenever the window is served: while a dialog or wait is up, after the run, and
// every few milliseconds from the run loop's serveEvents.
#include "runwindow/window/animated_pictures.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace tolvik::runwindow {

bool AnimatedPictures::add(const QString& fileName) {
    auto* label = new QLabel(area_);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer stays on the picture area
    label->setAutoFillBackground(false);                    // the surface shows through
    label->setFrameShape(QFrame::NoFrame);
    label->setContentsMargins(0, 0, 0, 0);
    label->resize(0, 0);  // empty until a picture is in it
    label->show();
    pictures_.push_back(label);

    auto* movie = new QMovie(fileName, QByteArray(), label);
    if (!movie->isValid()) {
        delete movie;
        return false;
    }
    // Over and over, whatever loop count the file asks for; a single frame just stays,
    // and so does the last good frame of a file that breaks off. The restart waits
    // for the event loop, so a movie that ends at once cannot recurse.
    auto broken = std::make_shared<bool>(false);
    QObject::connect(movie, &QMovie::error, movie, [broken] { *broken = true; });
    QObject::connect(movie, &QMovie::finished, movie, [movie, broken] {
        if (!*broken && movie->frameCount() != 1) QTimer::singleShot(0, movie, &QMovie::start);
    });
    movie->jumpToFrame(0);
    const QSize size = movie->currentImage().size();
    label->setMovie(movie);
    label->resize(size);
    movie->start();
    return true;
}

void AnimatedPictures::placeLast(int x, int y) {
    if (!pictures_.empty()) pictures_.back()->move(x, y);
}

}  // namespace tolvik::runwindow
