// The media player of a run, playing for real through a null audio output: WAV and
// General MIDI start playing and move on, a second file replaces the first, F10
// stops what plays, and files the media system cannot play end the run with its
// message.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <initializer_list>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "run_testing.h"
#include "runwindow/media/media_player.h"
#include "runwindow/surface.h"
#include "runwindow/window/run_window.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

namespace {

// Three seconds of a 440 Hz tone: mono, 16 bits, 22050 samples a second.
QByteArray toneWav() {
    const int rate = 22050, samples = rate * 3;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 value = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * 2) +
           le16(2) + le16(16) + "data" + le32(data.size()) + data;
}

// A General MIDI file of one track: a piano playing four notes of a second each.
QByteArray tuneMidi() {
    const unsigned char track[] = {0x00, 0xC0, 0x00,                                 // piano
                                   0x00, 0x90, 60,   100, 0x81, 0x40, 0x80, 60, 64,  // C, a second at 96 ticks a beat
                                   0x00, 0x90, 64,   100, 0x81, 0x40, 0x80, 64, 64,  // E
                                   0x00, 0x90, 67,   100, 0x81, 0x40, 0x80, 67, 64,  // G
                                   0x00, 0x90, 72,   100, 0x81, 0x40, 0x80, 72, 64,  // C
                                   0x00, 0xFF, 0x2F, 0x00};                          // end of track
    QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    midi += "MTrk";
    QByteArray length(4, 0);
    qToBigEndian(quint32(sizeof track), length.data());
    midi += length;
    midi.append(reinterpret_cast<const char*>(track), sizeof track);
    return midi;
}

}  // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder_.isValid());
        write("tone.wav", toneWav());
        write("tune.mid", tuneMidi());
        write("notes.wav", "These are words, not sound.\n");
        write("empty.mid", "");
    }

    // Each file starts playing at once and goes on by itself.
    void playsSoundAndMidi_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("wav") << "tone.wav";
        QTest::newRow("midi") << "tune.mid";
    }
    void playsSoundAndMidi() {
        QFETCH(QString, file);
        MediaPlayer player(nullptr);
        QCOMPARE(player.play(folder_.filePath(file)), QString());
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 200, 10000);
        QVERIFY(!player.videoWindow() || !player.videoWindow()->isVisible());  // sound has no window
        player.close();
        QVERIFY(!player.isPlaying());
    }

    // Files the media system cannot play give its message, and nothing plays.
    void refusesWhatItCannotPlay_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("text") << "notes.wav";
        QTest::newRow("missing") << "none.wav";
        QTest::newRow("midi of zero bytes") << "empty.mid";
    }
    void refusesWhatItCannotPlay() {
        QFETCH(QString, file);
        MediaPlayer player(nullptr);
        QVERIFY(!player.play(folder_.filePath(file)).isEmpty());
        QVERIFY(!player.isPlaying());
        // The player is still good for the next file.
        QCOMPARE(player.play(folder_.filePath("tone.wav")), QString());
        QVERIFY(player.isPlaying());
    }

    // In a run: the quoted name in the working folder, the second media replacing the
    // first, playing on after the program ends, and F10 stopping it.
    void playsOnUntilF10() {
        FolderRun run(folder_.path(), {"播放媒體 \"tune.mid\"", "播放媒體 \"tone.wav\""});
        run.window.showForRun();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.window.result().end, RunEnd::Finished);
        MediaPlayer* media = run.window.host().media();
        QVERIFY(media);
        QVERIFY(media->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(media->position() > 200, 10000);
        QCOMPARE(media->source(), QUrl::fromLocalFile(folder_.filePath("tone.wav")));
        QTest::keyRelease(&run.window, Qt::Key_F10);
        QVERIFY(!media->isPlaying());
    }

    // A video plays in a window of its own above the run window, which F10 closes.
    void playsVideoInItsOwnWindow() {
        QVERIFY(QFile::copy(TOLVIK_FIXTURES "/ball.avi", folder_.filePath("ball.avi")));
        FolderRun run(folder_.path(), {"播放媒體 \"ball.avi\""});
        run.window.showForRun();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.window.result().end, RunEnd::Finished);
        MediaPlayer* media = run.window.host().media();
        QVERIFY(media && media->isPlaying());
        QPointer<QVideoWidget> video = media->videoWindow();
        QVERIFY(video && video->isVisible() && video->isWindow());
        QCOMPARE(video->parentWidget(), &run.window);
        QCOMPARE(video->windowTitle(), QStringLiteral("ball.avi"));
        QTest::keyRelease(&run.window, Qt::Key_F10);
        QVERIFY(!media->isPlaying());
        QTRY_VERIFY(!video);
    }

    // A media file that cannot be opened ends the run with the media system's message.
    void badMediaEndsTheRun() {
        FolderRun run(folder_.path(), {"播放媒體 \"notes.wav\"", "背景 \"紅色\""});
        run.runAcceptingMessages();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.window.result().end, RunEnd::Fault);
        QVERIFY(!run.window.result().faultMessage.empty());
        QCOMPARE(run.window.surface().image().pixel(0, 0), qRgb(255, 255, 255));  // 背景 never ran
        QVERIFY(!run.window.host().media()->isPlaying());
        run.window.close();
    }

private:
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
};

// Sound goes to ALSA's null output, so the media plays for real on a machine
// without a sound card; the player uses the application's media backend.
int main(int argc, char** argv) {
    QTemporaryDir alsa;
    QFile config(alsa.filePath("null.conf"));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n");
    config.close();
    qputenv("ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + config.fileName().toLocal8Bit());
    chooseMediaBackend();
    QApplication application(argc, argv);
    TestMediaPlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_media_player.moc"
