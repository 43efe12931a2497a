// Printing the program text: the page layout, the print dialog and the preview.
#include "editor/commands/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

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
    error = QStringLiteral("列印「%1」的時候發生錯誤。").arg(fileName);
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
    painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("第 %1 頁，共 %2 頁").arg(number).arg(pages));
    painter.restore();
}

}  // namespace

QString printedHeading(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    return name.isEmpty() ? QStringLiteral("程式未命名") : name;
}

// The document is laid out anew on pages of the body's size; each page draws the
// part of that layout which falls on it.
void printProgram(const QTextDocument& document, const QString& fileName, QPrinter& printer) {
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QPainter painter(&printer);
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont headingFont = painter.font();
    headingFont.setPointSize(kHeadingPoints);
    const qreal band = QFontMetricsF(headingFont, &printer).height() * 2.5;
    const QSizeF body(page.width(), page.height() - 2 * band);
    copy->setPageSize(body);
    const int pages = copy->pageCount();
    const QString heading = printedHeading(fileName);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        drawPageFrame(painter, page, band, heading, i + 1, pages);
        painter.save();
        painter.translate(0, band - i * body.height());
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
    dialog.setWindowTitle(QStringLiteral("列印"));
    if (dialog.exec() != QDialog::Accepted) return true;
    printProgram(document, fileName, printer);
    return finished(printer, fileName, error);
}

void showPrintPreview(const QTextDocument& document, const QString& fileName, QWidget* parent) {
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer, fileName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QStringLiteral("預覽列印"));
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
