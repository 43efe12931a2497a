// The QTextDocument bridge: formats in and out of the editor's document, program
// files on disk, plain text files.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "encoding/big5.h"
#include "rtf/reader.h"
#include "rtf/text_document.h"

using namespace tolvik::rtf;

namespace {

// What the editor shows of one fragment, comparable across documents.
struct Shown {
    QString text;
    QString family;
    // Read from the fragment's own format, where an unset size comes back as 0.
    double points = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    QColor color = QColor();  // invalid: automatic
    bool operator==(const Shown&) const = default;
};

QString describe(const Shown& s) {
    return QStringLiteral("\"%1\" %2 %3pt%4%5%6%7 %8")
        .arg(s.text, s.family)
        .arg(s.points)
        .arg(s.bold ? " b" : "", s.italic ? " i" : "", s.underline ? " ul" : "", s.strikeOut ? " strike" : "",
             s.color.isValid() ? s.color.name() : QStringLiteral("auto"));
}

// Gives one entry per fragment. Qt joins neighbouring text of equal format into one fragment, so
// the list shows where the format changes as well as what it is. An empty block gives an empty
// list.
QList<Shown> fragments(const QTextBlock& block) {
    QList<Shown> shown;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat c = f.charFormat();
        const QStringList families = c.property(QTextFormat::FontFamilies).toStringList();
        QColor color;
        // Without the property, foreground() hands back a default brush whose colour is black, so
        // this check keeps an automatic colour apart from an explicit black.
        if (c.hasProperty(QTextFormat::ForegroundBrush)) color = c.foreground().color();
        shown.append({f.text(), families.value(0), c.fontPointSize(), c.fontWeight() >= QFont::Bold, c.fontItalic(),
                      c.fontUnderline(), c.fontStrikeOut(), color});
    }
    return shown;
}

// Joins both lists into text and compares once, so a failure prints all the fragments and a
// difference in their number shows too. QCOMPARE returns from this helper only: the calling test
// is marked failed but runs on.
void compareFragments(const QTextBlock& actual, const QList<Shown>& expected) {
    const QList<Shown> got = fragments(actual);
    QStringList a, e;
    for (const Shown& s : got) a << describe(s);
    for (const Shown& s : expected) e << describe(s);
    QCOMPARE(a.join('\n'), e.join('\n'));
}

// A document built the way the editor's commands format text.
void insert(QTextCursor& cursor, const Shown& s) {
    QTextCharFormat f;
    f.setFontFamilies({s.family});
    f.setFontPointSize(s.points);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strikeOut);
    // An invalid colour leaves the property unset, which fragments() reads back as automatic.
    if (s.color.isValid()) f.setForeground(s.color);
    cursor.insertText(s.text, f);
}

}  // namespace

// QTest runs the private slots as tests, except that a slot ending in _data supplies rows for the
// slot it is named after, which then runs once per row and takes its values with QFETCH.
class TestTextDocument : public QObject {
    Q_OBJECT

private slots:
    void fillsFormatsFromTheModel() {
        CharFormat ming;
        ming.font = "新細明體";
        CharFormat fancy = ming;
        fancy.font = "Arial";
        // In half-points: 21 becomes the 10.5 points expected below.
        fancy.halfPoints = 21;
        fancy.bold = fancy.italic = fancy.underline = fancy.strikeOut = true;
        fancy.color = Rgb{0x12, 0x34, 0x56};
        // Indents are in twentieths of a point, so 720 and -360 become a margin of 36 and a text
        // indent of -18. The middle paragraph has no runs and must still produce a block.
        Document model{{
            Paragraph{{{"顯示 ", ming}, {"\"你好\"", fancy}}, {720, -360, Alignment::Center}},
            Paragraph{{}, {}},
            Paragraph{{{"\tx", ming}}, {}},
        }};
        QTextDocument doc;
        fillTextDocument(model, doc);
        QCOMPARE(doc.toPlainText(), QStringLiteral("顯示 \"你好\"\n\n\tx"));
        compareFragments(doc.begin(), {{"顯示 ", "新細明體", 12},
                                       {"\"你好\"", "Arial", 10.5, true, true, true, true, QColor(0x12, 0x34, 0x56)}});
        const QTextBlockFormat b = doc.begin().blockFormat();
        QCOMPARE(b.leftMargin(), 36.0);
        QCOMPARE(b.textIndent(), -18.0);
        // alignment() can carry vertical flags as well; the mask leaves the horizontal part to
        // compare.
        QCOMPARE(b.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The block after the indented one must not inherit its margin.
        QCOMPARE(doc.begin().next().blockFormat().leftMargin(), 0.0);
        // Filling must not count as an edit, or a freshly filled document would look changed and
        // undo could take its text away.
        QVERIFY(!doc.isModified());
        QVERIFY(!doc.isUndoAvailable());
    }

    // Every format the editor offers survives saving and loading.
    void formatsSurviveSavingAndLoading() {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        // The texts cover what is hard to write: a half-point size, braces and a backslash, a tab,
        // characters whose second Big5 byte is a backslash (許功蓋) and characters that Big5 lacks
        // (é☃).
        const QList<QList<Shown>> lines = {
            {{"//  一個程式", "新細明體", 12, false, true, false, false, QColor(0, 128, 0)}},
            {{"輸入 ", "標楷體", 16},
             {"\"年齡\"", "Arial", 10.5, true},
             {" a{b}\\", "Times New Roman", 9, false, false, true},
             {"刪除", "AR PL UMing TW", 12, false, false, false, true},
             {" 全部", "AR PL UKai TW", 20, true, true, true, true, QColor(255, 0, 0)}},
            {{"\t許功蓋 é☃", "新細明體", 12}},
        };
        QTextBlockFormat indented;
        indented.setLeftMargin(24);
        indented.setTextIndent(-12);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A new document already has one block, so the first line goes into it and three lines
            // make three blocks. The last line gets a plain format explicitly, because
            // insertBlock() without an argument would carry on the indentation of the block
            // before.
            if (i > 0) cursor.insertBlock(i == 1 ? indented : QTextBlockFormat());
            for (const Shown& s : lines[i]) insert(cursor, s);
        }

        QTextDocument loaded;
        loadProgramText(programFileBytes(doc), loaded);
        // Checked before the loop, so that the loop cannot step past the last block.
        QCOMPARE(loaded.blockCount(), 3);
        QTextBlock block = loaded.begin();
        for (const QList<Shown>& line : lines) {
            compareFragments(block, line);
            block = block.next();
        }
        QCOMPARE(loaded.begin().next().blockFormat().leftMargin(), 24.0);
        QCOMPARE(loaded.begin().next().blockFormat().textIndent(), -12.0);
        QCOMPARE(loaded.begin().blockFormat().leftMargin(), 0.0);
    }

    void unsetPropertiesTakeTheDocumentsDefaultFont() {
        QTextDocument doc;
        doc.setDefaultFont(QFont("AR PL UMing TW", 14));
        // setPlainText puts no font properties on the text, so family and size have to come from
        // the default font; its 14 points become 28 half-points.
        doc.setPlainText("顯示 1");
        const Document model = documentFromTextDocument(doc);
        QCOMPARE(model.paragraphs.size(), size_t(1));
        QCOMPARE(model.paragraphs[0].runs.size(), size_t(1));
        QCOMPARE(model.paragraphs[0].runs[0].format.font, std::string("AR PL UMing TW"));
        QCOMPARE(model.paragraphs[0].runs[0].format.halfPoints, 28);
        QVERIFY(!model.paragraphs[0].runs[0].format.bold);
    }

    // A line break inside a block (Shift+Enter) makes a line of its own, as the
    // interpreter sees every line.
    void lineSeparatorsEndParagraphs() {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextBlockFormat indented;
        indented.setLeftMargin(10);
        cursor.setBlockFormat(indented);
        // The separator keeps "a" and "b" in one block, so the document has two blocks while the
        // model must have three paragraphs.
        cursor.insertText(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
        cursor.insertBlock();
        cursor.insertText("c");
        const Document model = documentFromTextDocument(doc);
        QCOMPARE(model.lines(), (std::vector<std::string>{"a", "b", "c"}));
        // "b" keeps the format of the block it was split from: 10 points are 200 twentieths.
        QCOMPARE(model.paragraphs[1].format.leftIndent, 200);
        QCOMPARE(readRtf(programFileBytes(doc)).lines(), (std::vector<std::string>{"a", "b", "c"}));
    }

    // The rows carry the same two lines and differ in encoding, byte order mark and line ends; the
    // test expects one result for them all.
    void plainTextFilesInAnyEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        const std::string big5 = tolvik::utf8ToBig5("顯示 \"你好\"\r\n許功蓋\r\n");
        QTest::newRow("UTF-8") << QByteArray("顯示 \"你好\"\n許功蓋\n");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF顯示 \"你好\"\r\n許功蓋\r\n");
        QTest::newRow("Big5") << QByteArray(big5.data(), qsizetype(big5.size()));
    }

    void plainTextFilesInAnyEncoding() {
        QFETCH(QByteArray, bytes);
        QTextDocument doc;
        doc.setDefaultFont(QFont("AR PL UMing TW", 12));
        // Content that loading has to replace, and that undo must not be able to bring back.
        doc.setPlainText("old text");
        loadProgramText(std::string_view(bytes.constData(), size_t(bytes.size())), doc);
        // Line ends come out as a plain newline, the byte order mark is gone, and the final line
        // end survives as an empty last block.
        QCOMPARE(doc.toPlainText(), QStringLiteral("顯示 \"你好\"\n許功蓋\n"));
        QCOMPARE(doc.defaultFont().family(), QStringLiteral("AR PL UMing TW"));
        QVERIFY(!doc.isUndoAvailable());
        QVERIFY(!doc.isModified());
    }

    void filesOnDisk() {
        // Removes the folder and its contents when it goes out of scope, also when a failed check
        // returns early.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QTextDocument doc;
        QTextCursor cursor(&doc);
        insert(cursor, {"顯示 1", "新細明體", 12, true});

        // RTF whatever the extension.
        const QString path = dir.filePath("程式.txt");
        QString error;
        QVERIFY2(saveProgramFile(path, doc, &error), qPrintable(error));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("{\\rtf1"));

        QTextDocument loaded;
        QVERIFY2(loadProgramFile(path, loaded, &error), qPrintable(error));
        compareFragments(loaded.begin(), {{"顯示 1", "新細明體", 12, true}});

        // Failures leave the document alone and say which file.
        const QString missing = dir.filePath("missing.rtf");
        // The document still holds the text of the successful load above, which is how the
        // comparisons below can tell that a failed load changed nothing.
        QVERIFY(!loadProgramFile(missing, loaded, &error));
        QVERIFY2(error.contains("missing.rtf"), qPrintable(error));
        QCOMPARE(loaded.toPlainText(), QStringLiteral("顯示 1"));
        // A folder exists but cannot be read as a file, so this fails in another way than a
        // missing path.
        QVERIFY(!loadProgramFile(dir.path(), loaded, &error));
        QCOMPARE(loaded.toPlainText(), QStringLiteral("顯示 1"));

        // The parent folders do not exist; saving must report that and not create them.
        const QString unwritable = dir.filePath("no/such/folder/p.rtf");
        QVERIFY(!saveProgramFile(unwritable, doc, &error));
        QVERIFY2(error.contains("p.rtf"), qPrintable(error));
        QVERIFY(!QFile::exists(unwritable));
    }

    void refusesFilesThatHoldNoProgram_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");  // grown to this size (sparse), or 0
        QTest::addColumn<QString>("why");
        // The bytes added by growing the file are zeros, so most of it is no text either. The
        // expected reason is still the size, which therefore has to win over a check of the
        // content.
        QTest::newRow("too large") << QByteArray("顯示 1\n") << qint64(65 * 1024 * 1024)
                                   << QStringLiteral("這個檔案超過 64 MB, 不是程式檔案。");
        // One line end more than the limit that the message names.
        QTest::newRow("too many lines") << QByteArray(100001, '\n') << qint64(0)
                                        << QStringLiteral("這個檔案超過 100000 行, 不是程式檔案。");
        QTest::newRow("a gigabyte") << QByteArray("顯示 1\n") << (qint64(1) << 30)
                                    << QStringLiteral("這個檔案超過 64 MB, 不是程式檔案。");
        // The literal is split because \x7F would otherwise take the E of ELF as a further hex
        // digit. The length is given because the data holds zero bytes, where a plain C string
        // would end.
        QTest::newRow("an executable") << QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10) << qint64(0)
                                       << QStringLiteral("這個檔案不是文字檔, 不是程式檔案。");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << qint64(0)
                                   << QStringLiteral("這個檔案不是文字檔, 不是程式檔案。");
    }
    void refusesFilesThatHoldNoProgram() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.tlv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // A size of 0 leaves the file at the bytes just written.
        if (size) QVERIFY(file.resize(size));
        // Closing flushes the buffered bytes before the loader opens the same path.
        file.close();
        QTextDocument loaded;
        loaded.setPlainText("顯示 1");
        QString error;
        QVERIFY(!loadProgramFile(path, loaded, &error));
        // Both arguments go in with one call, so a percent sign in the path cannot be taken for a
        // placeholder.
        QCOMPARE(error, QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), why));
        QCOMPARE(loaded.toPlainText(), QStringLiteral("顯示 1"));
    }

    // The old editor's RichEdit files end with a NUL byte and may hold stray ones:
    // they open with their text and fonts, and are saved back as proper RTF.
    void opensTheOldEditorsFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("CR LF, a NUL after the document") << "richedit_crlf_nul.rtf";
        QTest::newRow("LF, NUL bytes inside and after") << "richedit_stray_nuls.rtf";
    }
    void opensTheOldEditorsFiles() {
        QFETCH(QString, name);
        // Nothing follows the last line: neither a closing line end nor the NUL bytes of the files
        // may turn up as text.
        const QString program = QStringLiteral("// 比較大小的程式\n甲 = 5\n如果 甲 > 3 就\n顯示 \"甲比較大\"\n結束如果");
        QTextDocument doc;
        QString error;
        // Loading fills this through the pointer, and the same object goes to saveProgramFile
        // below, so the save uses the type that loading reported.
        ProgramFileType type{true, {}};
        QVERIFY2(loadProgramFile(TOLVIK_RTF_FIXTURES "/" + name, doc, &error, &type), qPrintable(error));
        QCOMPARE(doc.toPlainText(), program);
        QCOMPARE(type, ProgramFileType{});
        QCOMPARE(doc.begin().begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList{QStringLiteral("新細明體")});

        QTemporaryDir dir;
        const QString path = dir.filePath("p.rtf");
        QVERIFY2(saveProgramFile(path, doc, &error, type), qPrintable(error));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.startsWith("{\\rtf1"));
        // NUL bytes of the source file must not travel through the document into the saved one.
        QVERIFY(!bytes.contains('\0'));
        QTextDocument loaded;
        QVERIFY2(loadProgramFile(path, loaded, &error), qPrintable(error));
        QCOMPARE(loaded.toPlainText(), program);
    }

    void opensAFileWrittenByAnotherEditor() {
        QTextDocument doc;
        QString error;
        QVERIFY2(loadProgramFile(TOLVIK_RTF_FIXTURES "/wordpad_style.rtf", doc, &error), qPrintable(error));
        QCOMPARE(doc.blockCount(), 8);
        const QTextBlock comment = doc.begin();
        compareFragments(
            comment, {{"//  一個用來比較大小的程式", "新細明體", 12, false, true, false, false, QColor(0, 128, 0)}});
        // Block numbers start at 0, so this is the seventh of the eight lines.
        const QTextBlock shown = doc.findBlockByNumber(6);
        QCOMPARE(shown.blockFormat().leftMargin(), 24.0);
        compareFragments(shown, {{"顯示 \"爸爸年齡的100倍是 \"+BB+\" 歲\"", "新細明體", 14, false, false, true, false,
                                  QColor(255, 0, 0)}});
    }
};

// Runs the slots under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTextDocument)
#include "test_text_document.moc"
