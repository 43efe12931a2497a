// The clipboard: what a paste of rich text keeps (exactly what the program file
// keeps, so the text after a paste is the text after saving and reopening), for
// HTML from a browser, RTF and ODF from a word processor, and the editor's own
// copy; and the RTF flavour that copy offers.
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextList>
#include <QtTest>

#include "editor_testing.h"
#include "rtf/reader.h"
#include "rtf/text_document.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

// A one-pixel picture, as a browser's HTML carries it.
const char* const kPicture =
    "data:image/"
    "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

QString browserHtml() {
    return QStringLiteral(
               "<html><body><h1 style=\"font-size:40px; margin-bottom:20px\">貓的程式</h1>"
               "<p style=\"font-family:'AR PL UKai TW'\">有 <b>粗體</b>、<i>斜體</i>、"
               "<span style=\"background-color:yellow; color:#c00000\">標示</span> 和 <s>刪除</s></p>"
               "<ul><li>第一項</li><li>第二項<ul><li>再一層</li></ul></li></ul>"
               "<table border=\"1\"><tr><td>甲</td><td><b>乙</b></td></tr><tr><td>丙</td><td>丁</td></tr></table>"
               "<p><img src=\"%1\" width=\"40\" height=\"40\"></p>"
               "<p style=\"margin-left:40px; text-align:center\">縮排 <u>底線</u></p>"
               "<p style=\"font-size:9pt\">小字<sup>上標</sup></p></body></html>")
        .arg(QString::fromLatin1(kPicture));
}

// RTF as a word processor writes it: a table, a highlight, sizes, colours.
QByteArray wordProcessorRtf() {
    return "{\\rtf1\\ansi\\ansicpg950\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset136 PMingLiU;}}"
           "{\\colortbl;\\red192\\green0\\blue0;\\red255\\green255\\blue0;}"
           "\\pard\\li720\\fs48\\b Heading\\b0\\par"
           "\\pard\\fs24 plain \\cf1\\highlight2 marked\\highlight0\\cf0  \\strike gone\\strike0\\par"
           "\\trowd\\cellx1000\\cellx2000 \\pard\\intbl A1\\cell \\pard\\intbl B1\\cell \\row"
           "{\\*\\shppict{\\pict\\pngblip 89504e47}}\\par"
           "\\pard\\f1\\u-29549?\\u-29549?\\par}";
}

QByteArray odfOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "ODF");
    writer.write(&document);
    return buffer.data();
}

// What the screen shows of a document, line by line: each line's indent,
// alignment, list, table and spacing, and each run's text and look.
QStringList screenOf(const QTextDocument& document) {
    QStringList screen;
    screen << QStringLiteral("frames %1").arg(document.rootFrame()->childFrames().size());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat paragraph = block.blockFormat();
        QString line = QStringLiteral("[indent %1 %2 %3, align %4, list %5, space %6 %7, back %8]")
                           .arg(paragraph.leftMargin())
                           .arg(paragraph.textIndent())
                           .arg(paragraph.indent())
                           .arg(int(paragraph.alignment() & Qt::AlignHorizontal_Mask))
                           .arg(block.textList() != nullptr)
                           .arg(paragraph.topMargin())
                           .arg(paragraph.bottomMargin())
                           .arg(paragraph.background().style());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QFont font = format.font();
            const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
            line += QStringLiteral(" <%1|%2 %3pt w%4 i%5 u%6 s%7 fg %8 bg %9 va %10 img %11>")
                        .arg(it.fragment().text(), font.family())
                        .arg(points)
                        .arg(font.weight())
                        .arg(font.italic())
                        .arg(font.underline())
                        .arg(font.strikeOut())
                        .arg(format.foreground().style() == Qt::NoBrush ? QStringLiteral("auto")
                                                                        : format.foreground().color().name())
                        .arg(format.background().style())
                        .arg(format.verticalAlignment())
                        .arg(format.isImageFormat());
        }
        screen << line;
    }
    return screen;
}

// The editor's document after saving it and opening the file again.
std::unique_ptr<ProgramEdit> reopened(const ProgramEdit& edit) {
    auto again = std::make_unique<ProgramEdit>();
    rtf::loadProgramText(rtf::programFileBytes(*edit.document()), *again->document());
    return again;
}

// Puts `data` on the clipboard and pastes it into `edit`.
void paste(ProgramEdit& edit, QMimeData* data) {
    QApplication::clipboard()->setMimeData(data);
    edit.paste();
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever the clipboard holds, the text after a paste is the text after
    // saving and reopening: same lines, fonts, sizes, styles, colours, indents.
    void pasteShowsWhatTheFileKeeps_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("HTML from a browser")
            << "text/html" << browserHtml().toUtf8()
            << "顯示 1\n貓的程式\n有 粗體、斜體、標示 和 刪除\n第一項\n第二項\n再一層\n"
               "甲\t乙\n丙\t丁\n\n縮排 底線\n小字上標";
        QTest::newRow("RTF from a word processor")
            << "text/rtf" << wordProcessorRtf() << "顯示 1\nHeading\nplain marked gone\nA1\tB1\t\n\n貓貓";
        QTest::newRow("ODF from a word processor, with its plain text")
            << "application/vnd.oasis.opendocument.text" << odfOf("<h1>貓</h1><p><b>粗</b></p>") << "顯示 1\n貓\n粗";
    }
    void pasteShowsWhatTheFileKeeps() {
        QFETCH(QString, type);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        ProgramEdit edit;
        edit.insertPlainText("顯示 1\n");
        auto* data = new QMimeData;
        data->setData(type, content);
        data->setText(text.section('\n', 1));
        paste(edit, data);
        QCOMPARE(edit.toPlainText(), text);
        QCOMPARE(screenOf(*edit.document()), screenOf(*reopened(edit)->document()));
    }

    // A browser's heading keeps its size in points, bold and colour; the
    // highlight, the table, the bullets and the picture are gone, the list's
    // indent stays.
    void pastedHtmlKeepsSizesColoursAndIndents() {
        ProgramEdit edit;
        auto* data = new QMimeData;
        data->setHtml(browserHtml());
        paste(edit, data);
        const QTextDocument& document = *edit.document();
        QVERIFY(document.rootFrame()->childFrames().isEmpty());  // no table
        const rtf::Document kept = rtf::documentFromTextDocument(document);
        const rtf::Run& heading = kept.paragraphs[0].runs[0];
        QCOMPARE(heading.format.halfPoints, 60);  // 40 pixels are 30 points
        QVERIFY(heading.format.bold);
        const rtf::Run& marked = kept.paragraphs[1].runs[5];
        QCOMPARE(QString::fromStdString(marked.text), QStringLiteral("標示"));
        QCOMPARE(marked.format.color, (rtf::Rgb{0xc0, 0, 0}));
        QCOMPARE(QString::fromStdString(kept.paragraphs[1].runs[0].format.font), QStringLiteral("AR PL UKai TW"));
        QVERIFY(kept.paragraphs[2].format.leftIndent > 0);  // a list item
        QVERIFY(kept.paragraphs[4].format.leftIndent > kept.paragraphs[3].format.leftIndent);
        QCOMPARE(QString::fromStdString(kept.paragraphs[5].text()), QStringLiteral("甲\t乙"));  // a row
        QVERIFY(kept.paragraphs[5].runs.back().format.bold);
        QCOMPARE(kept.paragraphs[8].format.alignment, rtf::Alignment::Center);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QVERIFY(!block.textList());
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QCOMPARE(it.fragment().charFormat().background().style(), Qt::NoBrush);
        }
    }

    // A word processor offers RTF, HTML and ODF at once: the RTF is read. Pasted
    // into the middle of a formatted line, the text still equals its reopening,
    // and one undo takes the paste back.
    void pasteFromAWordProcessorIntoALine() {
        ProgramEdit edit;
        edit.insertPlainText("顯示 1");
        QTextCursor line(edit.document());
        line.select(QTextCursor::Document);
        QTextCharFormat red;
        red.setForeground(QColor(200, 0, 0));
        line.mergeCharFormat(red);
        QTextBlockFormat indent;
        indent.setLeftMargin(20);
        line.mergeBlockFormat(indent);
        QTextCursor middle(edit.document());
        middle.setPosition(2);
        edit.setTextCursor(middle);
        auto* data = new QMimeData;
        data->setData("text/rtf", "{\\rtf1 {\\i rtf}\\par\\pard\\li1440\\qc\\fs40 big\\par}");
        data->setHtml("<b>html</b>");
        data->setData("application/vnd.oasis.opendocument.text", odfOf("<u>odf</u>"));
        paste(edit, data);
        QCOMPARE(edit.toPlainText(), QStringLiteral("顯示rtf\nbig 1"));
        QCOMPARE(screenOf(*edit.document()), screenOf(*reopened(edit)->document()));
        edit.undo();  // the paste is one step
        QCOMPARE(edit.toPlainText(), QStringLiteral("顯示 1"));
    }

    // Copy offers RTF from the program file's writer beside Qt's flavours, and a
    // paste of the editor's own copy keeps every format.
    void copyOffersRtf() {
        Editor e;
        e.type("顯示 1\n顯示 2");
        QTextCursor cursor = e.edit()->textCursor();
        cursor.setPosition(3);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        QTextCharFormat red;
        red.setForeground(QColor(255, 0, 0));
        red.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(red);
        e.edit()->selectAll();
        e.trigger("mEditCopy");
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        for (const char* type : {"text/rtf", "text/plain", "text/html", "application/vnd.oasis.opendocument.text"})
            QVERIFY2(copied->hasFormat(type), type);
        QCOMPARE(copied->text(), QStringLiteral("顯示 1\n顯示 2"));
        const QByteArray rtfBytes = copied->data("text/rtf");
        const rtf::Document fromClipboard = rtf::readRtf(std::string_view(rtfBytes.constData(), rtfBytes.size()));
        QCOMPARE(fromClipboard, rtf::documentFromTextDocument(*e.edit()->document()));

        ProgramEdit other;
        other.paste();
        QCOMPARE(rtf::documentFromTextDocument(*other.document()), fromClipboard);
    }
};

QTEST_MAIN(ClipboardTest)
#include "test_clipboard.moc"
