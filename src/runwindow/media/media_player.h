// The run window's media player: one media file at a time, played without
// waiting, sound through the default audio output and video in a window of its
// own above the run window. Opening waits only until the media system has read
// the file (or refused it), so that a file it cannot play ends the run with the
// media system's own message.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVideoWidget>

class QMediaPlayer;
class QWidget;

namespace tolvik::runwindow {

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // How long opening may take before the media system is taken to have failed.
    static constexpr int kOpenTimeoutMs = 10000;

    // `owner` is the run window: the video window belongs to it and stays above it.
    explicit MediaPlayer(QWidget* owner);
    ~MediaPlayer() override;

    // Closes what plays, opens the file and starts playing. Returns an empty text
    // when it plays, otherwise the media system's message (and nothing plays).
    QString play(const QString& fileName);
    // Stops and releases the media; the video window goes away.
    void close();

    bool isPlaying() const;
    qint64 position() const;  // milliseconds into the media
    QUrl source() const;      // the file open now
    // The window the video plays in; null while no video has been opened.
    QVideoWidget* videoWindow() const { return video_; }

private:
    // Waits until the media system has loaded the file or given up.
    QString waitUntilOpened();
    void showVideoWindow();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> owner_;
    QMediaPlayer* player_ = nullptr;  // the file open now, with its audio output
    QPointer<QVideoWidget> video_;
};

// The media backend this program plays through, chosen before the application
// starts: GStreamer, whose MIDI decoder uses the installed General MIDI sound font.
// An explicit QT_MEDIA_BACKEND in the environment wins.
void chooseMediaBackend();

}  // namespace tolvik::runwindow
