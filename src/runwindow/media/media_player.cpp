// The media player of a run: QMediaPlayer with an audio output, and a video
// window of its own that the player shows when the media has pictures.
#include "runwindow/media/media_player.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>

namespace tolvik::runwindow {

void chooseMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

MediaPlayer::MediaPlayer(QWidget* owner) : owner_(owner) {}

MediaPlayer::~MediaPlayer() {
    close();
}

QString MediaPlayer::play(const QString& fileName) {
    close();
    // A player of its own for every file, so nothing of the last one lingers (its
    // error above all).
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(new QAudioOutput(player_));
    // The video window is the player's output before the file opens, so that the
    // media system builds the pictures' way at once; it shows only for a video.
    video_ = new QVideoWidget(owner_);
    video_->setWindowFlag(Qt::Window);
    video_->setWindowTitle(QFileInfo(fileName).fileName());
    video_->installEventFilter(this);
    player_->setVideoOutput(video_);

    player_->setSource(QUrl::fromLocalFile(fileName));
    QString error = waitUntilOpened();
    if (!error.isEmpty()) {
        close();
        return error;
    }
    if (player_->hasVideo()) showVideoWindow();
    player_->play();
    return {};
}

QString MediaPlayer::waitUntilOpened() {
    auto opened = [this] {
        const auto status = player_->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
               status == QMediaPlayer::BufferingMedia;
    };
    auto failed = [this] {
        return player_->error() != QMediaPlayer::NoError || player_->mediaStatus() == QMediaPlayer::InvalidMedia;
    };
    if (!opened() && !failed()) {
        QEventLoop loop;
        connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
            if (opened() || failed()) loop.quit();
        });
        connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(kOpenTimeoutMs, &loop, &QEventLoop::quit);
        // Keys typed meanwhile wait for the program; the media system needs its events.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (opened() && !failed()) return {};
    if (!player_->errorString().isEmpty()) return player_->errorString();
    if (!QFileInfo::exists(player_->source().toLocalFile()))
        return QStringLiteral("Cannot open file %1").arg(player_->source().toLocalFile());
    return QStringLiteral("The media system cannot play %1").arg(player_->source().toLocalFile());
}

void MediaPlayer::showVideoWindow() {
    QSize size = video_->sizeHint();
    if (!size.isValid() || size.isEmpty()) size = QSize(640, 480);
    video_->resize(size);
    if (const QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        video_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    video_->show();
}

void MediaPlayer::close() {
    if (player_) {
        player_->stop();
        delete player_;
        player_ = nullptr;
    }
    if (video_) {
        video_->removeEventFilter(this);
        video_->hide();
        video_->deleteLater();
        video_ = nullptr;
    }
}

bool MediaPlayer::isPlaying() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

qint64 MediaPlayer::position() const {
    return player_ ? player_->position() : 0;
}

QUrl MediaPlayer::source() const {
    return player_ ? player_->source() : QUrl();
}

bool MediaPlayer::eventFilter(QObject* watched, QEvent* event) {
    // Closing the video window stops the video; the program goes on.
    if (watched == video_ && event->type() == QEvent::Close && player_) player_->stop();
    return QObject::eventFilter(watched, event);
}

}  // namespace tolvik::runwindow
