// Programs opened from plain text: saved as plain text in the encoding and line
// ends they were read in, as long as they hold no formatting; formatting brings
// one question (a new RTF file, or drop the formatting) and never touches the
// plain file unasked. Save as offers both types.
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include "editor/dialogs/editor_dialogs.h"
#include "editor_testing.h"
#include "encoding/big5.h"
#include "rtf/reader.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;
using Answer = EditorDialogs::Answer;

namespace {

const QString kFormattingQuestion = QStringLiteral(
    "這個檔案是純文字檔，存不下字型、粗體、顏色、縮排這些格式。\n"
    "要把程式另外存成 RTF 檔（純文字檔不會改動），還是去掉格式再存？|另存成 RTF 檔|去掉格式");

QByteArray big5(const char* utf8) {
    return QByteArray::fromStdString(utf8ToBig5(utf8));
}

// UTF-16, little end first, after its byte order mark.
QByteArray utf16(const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Adds a line at the end, as the learner types it.
void addLine(Editor& e, const QString& line) {
    QTextCursor end = e.edit()->textCursor();
    end.movePosition(QTextCursor::End);
    e.edit()->setTextCursor(end);
    e.type(line + "\n");
}

// Makes the first word bold.
void boldFirstWord(Editor& e) {
    QTextCursor word(e.edit()->document());
    word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    word.mergeCharFormat(bold);
}

bool isBoldAt(const Editor& e, int position) {
    QTextCursor cursor(e.edit()->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

}  // namespace

class PlainTextFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Open, edit, save: still plain text, in its encoding, with its line ends.
    void plainTextStaysPlainText_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("UTF-8") << QByteArray("顯示 1\n") << "顯示 2" << QByteArray("顯示 1\n顯示 2\n");
        QTest::newRow("Big5, CR LF") << big5("顯示 1\r\n") << "顯示 2" << big5("顯示 1\r\n顯示 2\r\n");
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF顯示 1\n") << "顯示 2" << QByteArray("\xEF\xBB\xBF顯示 1\n顯示 2\n");
        QTest::newRow("UTF-16") << utf16("顯示 1\n") << "顯示 2" << utf16("顯示 1\n顯示 2\n");
        QTest::newRow("ASCII gaining Chinese") << QByteArray("x = 1\n") << "顯示 2" << QByteArray("x = 1\n顯示 2\n");
        QTest::newRow("Big5 gaining what Big5 lacks: UTF-8")
            << big5("顯示 1\n") << "顯示 🐱" << QByteArray("顯示 1\n顯示 🐱\n");
    }
    void plainTextStaysPlainText() {
        QFETCH(QByteArray, before);
        QFETCH(QString, added);
        QFETCH(QByteArray, after);
        Editor e;
        e.window->startUp();
        e.write("程式.txt", before);
        e.open("程式.txt");
        addLine(e, added);
        e.trigger("mFileSave");
        QVERIFY(e.dialogs->questions.isEmpty());
        QCOMPARE(e.read("程式.txt"), after);
        QVERIFY(!e.modified());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--程式.txt"));
    }

    // Formatting that plain text cannot keep brings one question; until it is
    // answered the plain file stays as it was.
    void formattingBringsOneQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("plainFile");
        QTest::addColumn<bool>("rtfWritten");
        QTest::addColumn<bool>("stillBold");
        QTest::addColumn<QString>("caption");
        QTest::newRow("cancel") << int(Answer::Cancel) << QByteArray("顯示 1\n") << false << true << "Tolvik--程式.txt";
        QTest::newRow("a new RTF file") << int(Answer::Yes) << QByteArray("顯示 1\n") << true << true
                                        << "Tolvik -- 程式.rtf";
        QTest::newRow("drop the formatting")
            << int(Answer::No) << QByteArray("顯示 1\n顯示 2\n") << false << false << "Tolvik--程式.txt";
    }
    void formattingBringsOneQuestion() {
        QFETCH(int, answer);
        QFETCH(QByteArray, plainFile);
        QFETCH(bool, rtfWritten);
        QFETCH(bool, stillBold);
        QFETCH(QString, caption);
        Editor e;
        e.window->startUp();
        e.write("程式.txt", "顯示 1\n");
        e.open("程式.txt");
        addLine(e, QStringLiteral("顯示 2"));
        boldFirstWord(e);
        e.dialogs->answers = {Answer(answer)};
        e.dialogs->files = {e.path("程式.rtf")};
        e.trigger("mFileSave");
        QCOMPARE(e.dialogs->questions, QStringList{kFormattingQuestion});
        QCOMPARE(e.read("程式.txt"), plainFile);
        QCOMPARE(QFile::exists(e.path("程式.rtf")), rtfWritten);
        QCOMPARE(isBoldAt(e, 0), stillBold);
        QCOMPARE(e.window->windowTitle(), caption);
        QCOMPARE(e.modified(), answer == int(Answer::Cancel));
        if (rtfWritten) {
            QCOMPARE(e.dialogs->saveSuggestions, QStringList{e.path("程式.rtf")});
            const QByteArray rtf = e.read("程式.rtf");
            const rtf::Document saved = rtf::readRtf(std::string_view(rtf.constData(), rtf.size()));
            QVERIFY(saved.paragraphs[0].runs[0].format.bold);
            // From now on the program is an RTF file: no more questions.
            e.trigger("mFileSave");
            QCOMPARE(e.dialogs->questions.size(), 1);
        }
    }

    // Save as with a ".txt" name writes plain text (asking first about formatting);
    // any other name a program file.
    void saveAsChoosesTheTypeByTheName() {
        Editor e;
        e.window->startUp();
        e.type("顯示 1\n");
        e.dialogs->files = {e.path("a.txt")};
        e.trigger("mFileAs");
        QCOMPARE(e.read("a.txt"), QByteArray("顯示 1\n"));
        QVERIFY(e.dialogs->questions.isEmpty());

        boldFirstWord(e);
        e.dialogs->files = {e.path("b.txt")};
        e.dialogs->answers = {Answer::No};
        e.trigger("mFileAs");
        QCOMPARE(e.dialogs->questions, QStringList{kFormattingQuestion});
        QCOMPARE(e.read("b.txt"), QByteArray("顯示 1\n"));

        e.dialogs->files = {e.path("c.rtf")};
        e.trigger("mFileAs");
        QVERIFY(rtf::isRtf(e.read("c.rtf").toStdString()));
    }

    // The save dialog offers program files and plain text files; a name without an
    // extension gets the one of the type chosen.
    void saveDialogOffersBothTypes() {
        QWidget parent;
        QtEditorDialogs dialogs(&parent);
        QStringList filters;
        QString suffix;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            filters = dialog->nameFilters();
            dialog->selectNameFilter(filters[1]);
            emit dialog->filterSelected(filters[1]);
            suffix = dialog->defaultSuffix();
            dialog->reject();
        });
        QCOMPARE(dialogs.chooseProgramToSave(QDir::tempPath()), QString());
        QCOMPARE(filters, QStringList({"程式檔案 (*.RTF *.Rtf *.rtf)", "純文字檔 (*.txt *.TXT)", "所有檔案 (*)"}));
        QCOMPARE(suffix, QStringLiteral("txt"));
    }

    // Open shows RTF and plain text programs together, first of its filters, in
    // either case; other files only under "所有檔案".
    void openDialogShowsBothTypesTogether() {
        QTemporaryDir folder;
        for (const char* name : {"a.rtf", "b.txt", "C.RTF", "D.TXT", "e.bmp"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QWidget parent;
        QtEditorDialogs dialogs(&parent);
        QStringList filters, shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            filters = dialog->nameFilters();
            auto* model = dialog->findChild<QFileSystemModel*>();
            const QModelIndex root = model->index(folder.path());
            // The folder is read in the background: four programs, not the picture.
            QTRY_COMPARE(model->rowCount(root), 4);
            for (int row = 0; row < model->rowCount(root); ++row) shown << model->index(row, 0, root).data().toString();
            dialog->reject();
        });
        QCOMPARE(dialogs.chooseProgramToOpen(folder.path()), QString());
        QCOMPARE(filters.value(0), QStringLiteral("程式 (*.rtf *.txt)"));
        QCOMPARE(filters.last(), QStringLiteral("所有檔案(*.*) (*)"));
        shown.sort();
        QCOMPARE(shown, QStringList({"C.RTF", "D.TXT", "a.rtf", "b.txt"}));
    }
};

QTEST_MAIN(PlainTextFilesTest)
#include "test_plain_text_files.moc"
