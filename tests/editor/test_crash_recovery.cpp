// Crash recovery: the copy of unsaved changes that the editor keeps (before a run
// and every few seconds), the ways it goes (save, New, Open, close), the offer at
// the next start, and the real editor killed and started again.
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>
#include <QtEndian>
#include <QtTest>

#include <csignal>

#include "editor/document/crash_recovery.h"
#include "editor/document/recovery_file.h"
#include "editor_testing.h"
#include "encoding/big5.h"
#include "rtf/text_document.h"
#include "run_window_testing.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;
using Answer = EditorDialogs::Answer;

namespace {

// The copies in a recovery folder.
QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("recovery-*.rtf")}, QDir::Files);
}

QString recoveryFolder(const Editor& e) {
    return e.path(QStringLiteral("recovery"));
}

// The text and file name a copy holds.
std::pair<QString, QString> readCopy(const QString& path) {
    const std::optional<RecoveredProgram> copy = RecoveryFile(path, nullptr).read();
    if (!copy) return {};
    QTextDocument text;
    rtf::loadProgramText(std::string_view(copy->programBytes.constData(), size_t(copy->programBytes.size())), text);
    return {text.toPlainText(), copy->fileName};
}

// The one copy in a recovery folder.
std::optional<RecoveredProgram> theCopy(const QString& folder) {
    const QStringList copies = copiesIn(folder);
    if (copies.size() != 1) return std::nullopt;
    return RecoveryFile(QDir(folder).filePath(copies.first()), nullptr).read();
}

// A copy left behind by an editor that is no longer running, under its process id.
void leaveCopy(const QString& folder, const QString& text, const QString& fileName, qint64 processId = 999999999) {
    QDir().mkpath(folder);
    QTextDocument program;
    program.setPlainText(text);
    RecoveryFile(QDir(folder).filePath(QStringLiteral("recovery-%1.rtf").arg(processId)), nullptr)
        .write(rtf::programFileBytes(program), fileName, {});
}

// The editor `e` crashes: its copy is left behind for `next`, a new editor, which
// is started and takes the copy back.
void crashAndRestore(const Editor& e, Editor& next) {
    QTRY_VERIFY_WITH_TIMEOUT(theCopy(recoveryFolder(e)).has_value(), 10000);
    QDir().mkpath(recoveryFolder(next));
    QVERIFY(QFile::copy(QDir(recoveryFolder(e)).filePath(copiesIn(recoveryFolder(e)).first()),
                        recoveryFolder(next) + QStringLiteral("/recovery-999999999.rtf")));
    next.dialogs->answers.push_front(Answer::Yes);
    next.window->startUp();
}

const QString kOfferForUnnamed = QStringLiteral(
    "上次程式沒有正常結束。要找回還沒存檔的程式嗎？\n找回來的程式還沒有檔名，存檔時會問你要存在哪裡；按「否」會把它丟掉"
    "。");

QString offerFor(const QString& name) {
    return QStringLiteral(
               "上次程式沒有正常結束。要找回還沒存檔的程式嗎？\n找回來的程式存檔時會存回 %1；按「否」會把它丟掉。")
        .arg(name);
}

QByteArray utf16(const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A keyboard for an application on Qt's VNC platform: the RFB handshake, then key
// events (X key symbols; printable ASCII is its own symbol).
class VncKeyboard {
public:
    bool connectTo(quint16 port) {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket_.waitForConnected(2000)) return false;
        const QByteArray version = readExactly(12);
        if (!version.startsWith("RFB ")) return false;
        socket_.write("RFB 003.003\n");
        if (qFromBigEndian<quint32>(readExactly(4).constData()) != 1) return false;  // no security
        socket_.write("\x01", 1);                                                    // a shared desktop
        const QByteArray init = readExactly(24);
        if (init.size() != 24) return false;
        readExactly(qFromBigEndian<quint32>(init.constData() + 20));  // the desktop's name
        return true;
    }
    void key(quint32 symbol, bool down) {
        char event[8] = {4, char(down), 0, 0};
        qToBigEndian(symbol, event + 4);
        socket_.write(event, sizeof event);
        socket_.flush();
    }
    void press(quint32 symbol) {
        key(symbol, true);
        key(symbol, false);
    }
    void type(const QByteArray& ascii) {
        for (char c : ascii) press(quint32(uchar(c)));
    }
    void pressWithControl(char c) {
        key(kControl, true);
        press(quint32(uchar(c)));
        key(kControl, false);
    }
    static constexpr quint32 kReturn = 0xff0d;
    static constexpr quint32 kControl = 0xffe3;

private:
    QByteArray readExactly(qint64 size) {
        QByteArray bytes;
        while (bytes.size() < size && (socket_.bytesAvailable() > 0 || socket_.waitForReadyRead(5000)))
            bytes += socket_.read(size - bytes.size());
        return bytes;
    }
    QTcpSocket socket_;
};

quint16 freePort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The editor binary started as the learner starts it, in a home of its own, on
// the VNC platform.
struct EditorProcess {
    QProcess process;
    quint16 port = freePort();

    EditorProcess(const QString& programFolder, const QString& home, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Fonts are found as before, from the cache already made.
        if (!environment.contains(QStringLiteral("XDG_CACHE_HOME")))
            environment.insert(QStringLiteral("XDG_CACHE_HOME"), QDir::homePath() + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1024x768:port=%1").arg(port));
        environment.insert(QStringLiteral("TOLVIK_RECOVERY_SECONDS"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(programFolder + QStringLiteral("/tolvik"), arguments);
    }
    ~EditorProcess() {
        process.kill();
        process.waitForFinished();
    }
    bool connect(VncKeyboard& keyboard) const {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (keyboard.connectTo(port)) return true;
            QTest::qWait(100);
        }
        return false;
    }
};

// The text of a program file as the editor loads it.
QString programText(const QString& path) {
    QTextDocument text;
    return rtf::loadProgramFile(path, text) ? text.toPlainText() : QString();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class CrashRecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("TOLVIK_RECOVERY_SECONDS", "1");
    }

    // Unsaved changes are copied every few seconds, with the file they belong to;
    // a run copies them at once; an unchanged program has no copy.
    void unsavedChangesAreCopied() {
        Editor e;
        e.window->startUp();
        e.write("p.rtf", "");
        e.open("p.rtf");
        QVERIFY(copiesIn(recoveryFolder(e)).isEmpty());
        e.type(QStringLiteral("甲 = 1\n"));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(recoveryFolder(e)).size(), 1, 10000);
        const QString copy = QDir(recoveryFolder(e)).filePath(copiesIn(recoveryFolder(e)).first());
        QCOMPARE(readCopy(copy), std::make_pair(QStringLiteral("甲 = 1\n"), e.path("p.rtf")));

        // F8 runs without saving: the copy is taken before the run starts.
        e.type(QStringLiteral("乙 = 2"));
        e.edit()->selectAll();
        RunCloser closer;
        e.trigger("mRunMark");
        QCOMPARE(variable("乙"), QStringLiteral("2"));
        QCOMPARE(readCopy(copy).first, QStringLiteral("甲 = 1\n乙 = 2"));
    }

    // Whatever settles the unsaved changes takes the copy away; a Cancel keeps it.
    void theCopyGoesWithTheChanges_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("copyStays");
        QTest::newRow("save") << "mFileSave" << QList<Answer>{} << false;
        QTest::newRow("new, not saved") << "mFileNew" << QList<Answer>{Answer::No} << false;
        QTest::newRow("open another, not saved") << "mFileOld" << QList<Answer>{Answer::No} << false;
        QTest::newRow("open cancelled") << "mFileOld" << QList<Answer>{Answer::Cancel} << true;
        QTest::newRow("close, not saved") << "close" << QList<Answer>{Answer::No} << false;
        QTest::newRow("close cancelled") << "close" << QList<Answer>{Answer::Cancel} << true;
    }
    void theCopyGoesWithTheChanges() {
        QFETCH(QString, command);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, copyStays);
        Editor e;
        e.window->startUp();
        e.write("p.rtf", "");
        e.write("q.rtf", "");
        e.open("p.rtf");
        e.type(QStringLiteral("甲 = 1\n"));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(recoveryFolder(e)).size(), 1, 10000);
        e.dialogs->answers.assign(answers.begin(), answers.end());
        e.dialogs->files = {e.path("q.rtf")};
        if (command == "close")
            e.window->close();
        else
            e.trigger(command);
        QCOMPARE(copiesIn(recoveryFolder(e)).size(), copyStays ? 1 : 0);
    }

    // At start, a copy left behind is offered back: Yes puts its text in the editor,
    // unsaved, under its file's name; No removes it. Either way it is asked once.
    void aCopyLeftBehindIsOffered_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("yes") << Answer::Yes;
        QTest::newRow("no") << Answer::No;
    }
    void aCopyLeftBehindIsOffered() {
        QFETCH(Answer, answer);
        Editor e;
        leaveCopy(recoveryFolder(e), QStringLiteral("顯示 \"找回來了\""), e.path("p.rtf"));
        e.dialogs->answers = {answer};
        e.window->startUp();
        QCOMPARE(e.dialogs->questions, QStringList{offerFor("p.rtf")});
        QVERIFY(!QFileInfo::exists(recoveryFolder(e) + "/recovery-999999999.rtf"));
        QVERIFY(!QFileInfo::exists(recoveryFolder(e) + "/recovery-999999999.lock"));
        if (answer == Answer::No) {
            QCOMPARE(e.text(), QString());
            QVERIFY(!e.modified());
            QVERIFY(copiesIn(recoveryFolder(e)).isEmpty());
            return;
        }
        QCOMPARE(e.text(), QStringLiteral("顯示 \"找回來了\""));
        QVERIFY(e.modified());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- p.rtf"));
        QCOMPARE(copiesIn(recoveryFolder(e)).size(), 1);  // this editor's own, until saved
        e.trigger("mFileSave");
        QCOMPARE(programText(e.path("p.rtf")), QStringLiteral("顯示 \"找回來了\""));
        QVERIFY(copiesIn(recoveryFolder(e)).isEmpty());
        QVERIFY(e.dialogs->errors.isEmpty());
    }

    // A copy names a file only when the text came from it (opened, a recent file, a
    // save as), with how that file is stored; text typed after New names none, so
    // that it can never be saved over the file that was open before.
    void aCopyNamesOnlyTheFileItsTextCameFrom_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("plainText");
        QTest::newRow("opened plain text") << QStringList{"open a.txt"} << "a.txt" << true;
        QTest::newRow("new after opening") << QStringList{"open a.txt", "mFileNew"} << "" << false;
        QTest::newRow("a recent file after plain text")
            << QStringList{"open b.rtf", "open a.txt", "FF2"} << "b.rtf" << false;
        QTest::newRow("new, then saved as plain text")
            << QStringList{"open a.txt", "mFileNew", "type", "save as c.txt"} << "c.txt" << true;
    }
    void aCopyNamesOnlyTheFileItsTextCameFrom() {
        QFETCH(QStringList, steps);
        QFETCH(QString, named);
        QFETCH(bool, plainText);
        Editor e;
        e.window->startUp();
        e.write("a.txt", "顯示 1\n");
        e.write("b.rtf", "{\\rtf1 Show 1\\par}");
        for (const QString& step : steps) {
            if (step.startsWith("open ")) {
                e.open(step.mid(5));
            } else if (step.startsWith("save as ")) {
                e.dialogs->files = {e.path(step.mid(8))};
                e.trigger("mFileAs");
            } else if (step == "type") {
                e.type(QStringLiteral("顯示 2\n"));
            } else {
                e.trigger(step);
            }
        }
        e.type(QStringLiteral("顯示 3\n"));
        QTRY_VERIFY_WITH_TIMEOUT(theCopy(recoveryFolder(e)).has_value(), 10000);
        const RecoveredProgram copy = *theCopy(recoveryFolder(e));
        QCOMPARE(copy.fileName, named.isEmpty() ? QString() : e.path(named));
        QCOMPARE(copy.fileType.plainText, plainText);
    }

    // The crash of the field: A.txt open, New, a new program typed, the editor
    // gone. The program found again has no file: Ctrl+S asks where to save it, and
    // A.txt stays as it was.
    void aProgramTypedAfterNewIsNeverSavedOverTheFileBefore() {
        Editor e;
        e.window->startUp();
        e.write("A.txt", "顯示 \"A\"\n");
        e.open("A.txt");
        e.trigger("mFileNew");
        e.type(QStringLiteral("顯示 \"新的程式\""));
        Editor next;
        crashAndRestore(e, next);
        QCOMPARE(next.dialogs->questions, QStringList{kOfferForUnnamed});
        QCOMPARE(next.text(), QStringLiteral("顯示 \"新的程式\""));
        QCOMPARE(next.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名"));
        next.dialogs->files = {next.path("新的程式.rtf")};
        next.trigger("mFileSave");
        QCOMPARE(next.dialogs->saveSuggestions.size(), 1);
        QCOMPARE(e.read("A.txt"), QByteArray("顯示 \"A\"\n"));
        QCOMPARE(programText(next.path("新的程式.rtf")), QStringLiteral("顯示 \"新的程式\""));
        QVERIFY(next.read("新的程式.rtf").startsWith("{\\rtf1"));
    }

    // A plain-text program found again is saved back as plain text, in the
    // encoding and line ends of its file, without a question.
    void aRestoredPlainTextProgramStaysPlainText_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("UTF-8") << QByteArray("顯示 1\n") << QByteArray("顯示 1\n顯示 2\n");
        QTest::newRow("Big5, CR LF") << QByteArray::fromStdString(utf8ToBig5("顯示 1\r\n"))
                                     << QByteArray::fromStdString(utf8ToBig5("顯示 1\r\n顯示 2\r\n"));
        QTest::newRow("UTF-16") << utf16("顯示 1\n") << utf16("顯示 1\n顯示 2\n");
    }
    void aRestoredPlainTextProgramStaysPlainText() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Editor e;
        e.window->startUp();
        e.write("程式.txt", before);
        e.open("程式.txt");
        QTextCursor end = e.edit()->textCursor();
        end.movePosition(QTextCursor::End);
        e.edit()->setTextCursor(end);
        e.type(QStringLiteral("顯示 2\n"));
        Editor next;
        crashAndRestore(e, next);
        QCOMPARE(next.dialogs->questions, QStringList{offerFor("程式.txt")});
        next.trigger("mFileSave");
        QCOMPARE(e.read("程式.txt"), after);
        QCOMPARE(next.dialogs->questions.size(), 1);  // no question about formatting
        QCOMPARE(next.dialogs->fileDialogs, 0);
        QVERIFY(!next.modified());
    }

    // A copy of an editor from before the file's type was kept: its file is RTF.
    void aCopyWithoutTheFileTypeIsRtf() {
        Editor e;
        QDir().mkpath(recoveryFolder(e));
        QFile copy(recoveryFolder(e) + "/recovery-999999999.rtf");
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("Tolvik recovery copy\n" + e.path("p.rtf").toUtf8() + "\n{\\rtf1 x = 1\\par}");
        copy.close();
        e.dialogs->answers = {Answer::Yes};
        e.window->startUp();
        QCOMPARE(e.text(), QStringLiteral("x = 1"));
        e.trigger("mFileSave");
        QCOMPARE(programText(e.path("p.rtf")), QStringLiteral("x = 1"));
        QVERIFY(e.read("p.rtf").startsWith("{\\rtf1"));
    }

    // A copy left by an editor that had this editor's process id (before a restart)
    // is offered too, and this editor's own copies go elsewhere.
    void aCopyUnderThisProcessIdIsOffered() {
        Editor e;
        e.window.reset();
        leaveCopy(recoveryFolder(e), QStringLiteral("x = 1"), QString(), QCoreApplication::applicationPid());
        QFile(recoveryFolder(e) + QStringLiteral("/recovery-%1.lock").arg(QCoreApplication::applicationPid()))
            .open(QIODevice::WriteOnly);
        e.create();
        e.dialogs->answers = {Answer::Yes};
        e.window->startUp();
        QCOMPARE(e.dialogs->questions, QStringList{kOfferForUnnamed});
        QCOMPARE(e.text(), QStringLiteral("x = 1"));
        QCOMPARE(copiesIn(recoveryFolder(e)),
                 QStringList{QStringLiteral("recovery-%1.rtf").arg(QCoreApplication::applicationPid())});
    }

    // The copy of an editor that is still running is not offered to another.
    void aRunningEditorsCopyIsNotOffered() {
        Editor e;
        leaveCopy(recoveryFolder(e), QStringLiteral("x"), QString());
        QLockFile running(recoveryFolder(e) + "/recovery-999999999.lock");
        QVERIFY(running.tryLock(0));
        e.window->startUp();
        QVERIFY(e.dialogs->questions.isEmpty());
        QCOMPARE(copiesIn(recoveryFolder(e)).size(), 1);
    }

    // The editor itself: text typed into it, the process killed, started again; the
    // offer is taken with Enter, and Ctrl+S writes the text found to its file.
    void theEditorKilledAndStartedAgain() {
        QTemporaryDir programFolder, home;
        QVERIFY(QFile::copy(QStringLiteral(TOLVIK_EDITOR), programFolder.filePath("tolvik")));
        QFile::setPermissions(programFolder.filePath("tolvik"), QFile::ReadOwner | QFile::ExeOwner);
        const QString program = programFolder.filePath("p.rtf");
        {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\\rtf1 Show 1\\par}");
        }
        const QString copies = home.filePath("data/tolvik");
        qint64 firstEditor = 0;
        {
            EditorProcess editor(programFolder.path(), home.path(), {program});
            QVERIFY(editor.process.waitForStarted());
            firstEditor = editor.process.processId();
            // The settings file is made by the start-up work, just before the program opens.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(programFolder.filePath("ostrel.ini")), 30000);
            VncKeyboard keyboard;
            QVERIFY(editor.connect(keyboard));
            keyboard.type("abc");
            QTRY_COMPARE_WITH_TIMEOUT(copiesIn(copies).size(), 1, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(readCopy(copies + "/" + copiesIn(copies).first()).first,
                                      QStringLiteral("Show 1abc"), 30000);
            ::kill(pid_t(firstEditor), SIGKILL);
            QVERIFY(editor.process.waitForFinished());
        }
        QCOMPARE(copiesIn(copies), QStringList{QStringLiteral("recovery-%1.rtf").arg(firstEditor)});

        EditorProcess editor(programFolder.path(), home.path(), {});
        QVERIFY(editor.process.waitForStarted());
        // Asking about the copy, the new editor holds its lock.
        const QString lock = copies + QStringLiteral("/recovery-%1.lock").arg(firstEditor);
        QTRY_VERIFY_WITH_TIMEOUT(fileBytes(lock).startsWith(QByteArray::number(editor.process.processId()) + '\n'),
                                 30000);
        VncKeyboard keyboard;
        QVERIFY(editor.connect(keyboard));
        keyboard.press(VncKeyboard::kReturn);
        const QString ownCopy = QStringLiteral("recovery-%1.rtf").arg(editor.process.processId());
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(copies), QStringList{ownCopy}, 30000);
        QCOMPARE(readCopy(copies + "/" + ownCopy), std::make_pair(QStringLiteral("Show 1abc"), program));
        keyboard.pressWithControl('s');
        QTRY_VERIFY_WITH_TIMEOUT(copiesIn(copies).isEmpty(), 30000);
        QCOMPARE(programText(program), QStringLiteral("Show 1abc"));
    }
};

QTEST_MAIN(CrashRecoveryTest)
#include "test_crash_recovery.moc"
