// Printing the program text.
#include "editor/commands/printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace tolvik::editor {

namespace {

// The printer the job goes to; a null one when the system has none.
QPrinterInfo chosenPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) return printer;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    return printers.isEmpty() ? QPrinterInfo() : printers.first();
}

}  // namespace

bool printDocument(const QTextDocument& document, const QString& title, const QString& pdfFile, QString& error) {
    // At the screen's resolution the editor's fonts, set in pixels, print at the
    // size the learner sees them; the text itself stays sharp on the page.
    QPrinter printer(QPrinter::ScreenResolution);
    if (pdfFile.isEmpty()) {
        const QPrinterInfo info = chosenPrinter();
        if (info.isNull()) {
            error = QStringLiteral("找不到印表機, 所以沒有辦法列印。請先在系統設定裡加入一台印表機。");
            return false;
        }
        printer.setPrinterName(info.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    printer.setDocName(title);
    if (!printer.isValid()) {
        error = QStringLiteral("印表機「%1」不能使用, 所以沒有辦法列印。").arg(printer.printerName());
        return false;
    }
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        error = QStringLiteral("列印「%1」的時候發生錯誤。").arg(title);
        return false;
    }
    return true;
}

}  // namespace tolvik::editor
