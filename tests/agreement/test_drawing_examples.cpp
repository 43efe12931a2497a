// The run window and the headless runner agree on what a program can observe: each
// drawing example runs on the run window's surface (with its animated pictures
// over it) and through tolvik-run, answered from the same answers file, and every
// file the run saves must be the same byte for byte, the last of them the whole
// surface as the program reads it back, saved by a line added to the example.
// The runner's --surface PNG shows what the screen showed: the window's surface
// with each animated picture's first frame where the window placed it.
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "cli/answers.h"
#include "cli/program_file.h"
#include "cli/runner_host.h"
#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "runwindow/surface.h"
#include "runwindow/window/animated_pictures.h"
#include "runwindow/window/image_view.h"
#include "runwindow/window/run_window.h"

using namespace tolvik;

namespace {

const QSize kSurfaceSize(1024, 768);  // the runner's default size

// A copy of the examples folder (programs, pictures, sounds) to run in.
QString copyOfExamples(const QTemporaryDir& root, const QString& name) {
    const QString folder = root.filePath(name);
    QDir().mkpath(folder);
    for (const QFileInfo& file : QDir(QStringLiteral(TOLVIK_EXAMPLES)).entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), folder + "/" + file.fileName());
    return folder;
}

// The answers a test of the examples gives this one, comment lines left out.
QByteArray answersFor(const QString& example) {
    QFile file(QStringLiteral(TOLVIK_ANSWERS "/") + example + QStringLiteral(".answers"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray answers;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.startsWith('#')) answers += line + '\n';
    return answers;
}

// Every file in the folder that the run made or changed, by name.
QMap<QString, QByteArray> savedFiles(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDir examples(QStringLiteral(TOLVIK_EXAMPLES));
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile saved(file.absoluteFilePath()), original(examples.filePath(file.fileName()));
        if (!saved.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = saved.readAll();
        if (original.open(QIODevice::ReadOnly) && original.readAll() == bytes) continue;
        files.insert(file.fileName(), bytes);
    }
    return files;
}

}  // namespace

class DrawingExamplesTest : public QObject {
    Q_OBJECT

private slots:
    // The examples that draw. 07_彈跳球 and 08_小火箭 (random numbers) and 10_時鐘
    // (the clock) draw something else at every run, so two runs cannot be compared.
    void windowAndRunnerAgree_data() {
        QTest::addColumn<QString>("example");
        for (const char* example : {"06_我的小房子", "09_滑鼠畫畫", "11_漂亮的字", "12_看圖片", "14_印章和存檔"})
            QTest::newRow(example) << QString::fromUtf8(example);
    }
    void windowAndRunnerAgree() {
        QFETCH(QString, example);
        QTemporaryDir root;
        const QByteArray answers = answersFor(example);

        // The example, then its surface as the program reads it back, saved to a file.
        std::vector<std::string> lines =
            cli::readProgramFile(QStringLiteral(TOLVIK_EXAMPLES "/%1.rtf").arg(example).toStdString()).lines;
        QVERIFY(!lines.empty());
        lines.push_back(utf8ToBig5(QStringLiteral("k = 存成檔案(0, 0, %1, %2, \"最後的畫面.bmp\")")
                                       .arg(kSurfaceSize.width() - 1)
                                       .arg(kSurfaceSize.height() - 1)
                                       .toStdString()));

        // The run window's surface and animated pictures, the runner's answers.
        const QString windowFolder = copyOfExamples(root, QStringLiteral("window"));
        const std::string folder = utf8ToBig5((windowFolder + "/").toStdString());
        ProcessState process;
        runwindow::RunWindow window(lines, folder, example, process);
        window.surfaceView().resize(kSurfaceSize);
        cli::AnswerList answerList(answers.toStdString());
        std::ostringstream transcript, reports;
        cli::RunnerHost host(answerList, window.surface(), nullptr, transcript, reports);
        host.setTranscript(true);
        const RunResult result = Interpreter(process, host).run(lines, folder);
        QVERIFY2(result.end == RunEnd::Finished, result.faultMessage.c_str());

        // The runner, on a folder of its own.
        const QString runnerFolder = copyOfExamples(root, QStringLiteral("runner"));
        const QString programFile = root.filePath(QStringLiteral("program.tlv"));
        const QString answersFile = root.filePath(QStringLiteral("answers")), png = root.filePath("surface.png");
        QFile programOut(programFile), answersOut(answersFile);
        QVERIFY(programOut.open(QIODevice::WriteOnly) && answersOut.open(QIODevice::WriteOnly));
        for (const std::string& line : lines) programOut.write(QByteArray::fromStdString(line + "\n"));
        answersOut.write(answers);
        programOut.close();
        answersOut.close();
        QProcess runner;
        runner.start(QStringLiteral(TOLVIK_RUN),
                     {"--transcript", "--answers", answersFile, "--workdir", runnerFolder, "--size",
                      QStringLiteral("%1x%2").arg(kSurfaceSize.width()).arg(kSurfaceSize.height()), "--surface", png,
                      programFile});
        QVERIFY(runner.waitForFinished(120000));
        QCOMPARE(runner.exitCode(), 0);

        const QMap<QString, QByteArray> windowFiles = savedFiles(windowFolder);
        QVERIFY(windowFiles.contains(QStringLiteral("最後的畫面.bmp")));
        QCOMPARE(savedFiles(runnerFolder).keys(), windowFiles.keys());
        for (const QString& name : windowFiles.keys())
            QVERIFY2(savedFiles(runnerFolder).value(name) == windowFiles.value(name), qPrintable(name));

        // What the screen showed: the surface, each animated picture's first frame over it.
        QImage shown = window.surface().image().copy();
        QPainter painter(&shown);
        runwindow::AnimatedPictures& animated = window.animatedPictures();
        for (int i = 0; i < animated.count(); ++i) {
            const QLabel* label = animated.at(i);
            if (label->movie()) painter.drawImage(label->pos(), QImageReader(label->movie()->fileName()).read());
        }
        painter.end();
        const QImage written(png);
        QCOMPARE(written.size(), shown.size());
        QVERIFY(written.convertToFormat(QImage::Format_RGB32) == shown.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(DrawingExamplesTest)
#include "test_drawing_examples.moc"
