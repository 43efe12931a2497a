// Printing the program text: the page layout, the print dialog and the preview.
#include "editor/commands/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <span>
#include <vector>

namespace tolvik::editor {

namespace {

constexpr int kHeadingPoints = 9;

// Every printer here works at the screen's resolution: the editor's fonts, set in
// pixels, print at the size the learner sees them, and the text itself stays sharp.
void preparePrinter(QPrinter& printer, const QString& fileName) {
    printer.setDocName(fileName);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

bool finished(const QPrinter& printer, const QString& fileName, QString& error) {
    if (printer.printerState() != QPrinter::Error) return true;
    error = QCoreApplication::translate("tolvik::editor::Printing", "列印「%1」的時候發生錯誤。").arg(fileName);
    return false;
}

// Draws the heading above the body and the page number below it.
void drawPageFrame(QPainter& painter, const QRectF& page, qreal band, const QString& heading, int number, int pages) {
    painter.save();
    QFont font = painter.font();
    font.setPointSize(kHeadingPoints);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    const QRectF top(0, 0, page.width(), band * 0.7);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.drawLine(QPointF(0, top.bottom()), QPointF(page.width(), top.bottom()));
    const QRectF bottom(0, page.height() - band * 0.7, page.width(), band * 0.7);
    painter.drawText(
        bottom, Qt::AlignHCenter | Qt::AlignVCenter,
        QCoreApplication::translate("tolvik::editor::Printing", "第 %1 頁，共 %2 頁").arg(number).arg(pages));
    painter.restore();
}

// Where each line's number goes: the top of the page's body is 0, pages follow one
// another down the layout.
struct NumberedLine {
    int number;      // 1-based, blank lines counted, as 第 N 行 counts
    qreal baseline;  // of the line's first row, in the layout
};

// The first row of every line in the laid-out document: a line that wraps shows
// its number on its first row only.
std::vector<NumberedLine> numberedLines(const QTextDocument& document, const QFontMetricsF& numbers) {
    std::vector<NumberedLine> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal top = layout->blockBoundingRect(block).top();
        const QTextLayout* rows = block.layout();
        const qreal baseline = rows && rows->lineCount() > 0 ? top + rows->lineAt(0).y() + rows->lineAt(0).ascent()
                                                             : top + numbers.ascent();
        lines.push_back({block.blockNumber() + 1, baseline});
    }
    return lines;
}

// The numbers of the lines that start on page `index`, right-aligned in the
// gutter left of the text.
void drawLineNumbers(QPainter& painter, std::span<const NumberedLine> lines, int index, qreal pageHeight,
                     qreal numbersRight, const QFont& font) {
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    const QFontMetricsF metrics(font, painter.device());
    for (const NumberedLine& line : lines) {
        if (int(line.baseline / pageHeight) != index) continue;
        const QString number = QString::number(line.number);
        painter.drawText(QPointF(numbersRight - metrics.horizontalAdvance(number), line.baseline), number);
    }
    painter.restore();
}

}  // namespace

QString printedHeading(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    return name.isEmpty() ? QCoreApplication::translate("tolvik::editor::Printing", "程式未命名") : name;
}

// The document is laid out anew on pages of the body's size, less a gutter for
// the line numbers as wide as the largest number and a gap of two digits; each
// page draws the part of that layout which falls on it, and the numbers of its
// lines beside them, in the text's own font.
void printProgram(const QTextDocument& document, const QString& fileName, QPrinter& printer) {
    const std::unique_ptr<QTextDocument> copy(document.clone());
    // The editor never wraps; the page must, or a long line runs off its edge.
    QTextOption wrapping = copy->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(wrapping);
    QPainter painter(&printer);
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont headingFont = painter.font();
    headingFont.setPointSize(kHeadingPoints);
    const qreal band = QFontMetricsF(headingFont, &printer).height() * 2.5;
    const QFont numberFont = copy->defaultFont();
    const QFontMetricsF numberMetrics(numberFont, &printer);
    const qreal digit = numberMetrics.horizontalAdvance(u'0');
    const qreal gutter = digit * (QString::number(copy->blockCount()).size() + 2);
    const QSizeF body(page.width() - gutter, page.height() - 2 * band);
    copy->setPageSize(body);
    const int pages = copy->pageCount();
    const std::vector<NumberedLine> lines = numberedLines(*copy, numberMetrics);
    const QString heading = printedHeading(fileName);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        drawPageFrame(painter, page, band, heading, i + 1, pages);
        painter.save();
        painter.translate(0, band - i * body.height());
        drawLineNumbers(painter, lines, i, body.height(), gutter - 2 * digit, numberFont);
        painter.translate(gutter, 0);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, i * body.height()), body);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

bool printWithDialog(const QTextDocument& document, const QString& fileName, const QString& workingFolder,
                     QWidget* parent, QString& error) {
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer, fileName);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the dialog opens on a PDF file beside the program.
        const QFileInfo program(fileName);
        const QString folder = fileName.isEmpty() ? workingFolder : program.absolutePath();
        const QString base = fileName.isEmpty() ? printedHeading(fileName) : program.completeBaseName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder).filePath(base + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("tolvik::editor::Printing", "列印"));
    if (dialog.exec() != QDialog::Accepted) return true;
    printProgram(document, fileName, printer);
    return finished(printer, fileName, error);
}

void showPrintPreview(const QTextDocument& document, const QString& fileName, QWidget* parent) {
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer, fileName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QCoreApplication::translate("tolvik::editor::Printing", "預覽列印"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document, &fileName](QPrinter* pages) { printProgram(document, fileName, *pages); });
    preview.exec();
}

bool printToPdf(const QTextDocument& document, const QString& fileName, const QString& pdfFile, QString& error) {
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer, fileName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printProgram(document, fileName, printer);
    return finished(printer, fileName, error);
}

}  // namespace tolvik::editor
