// File > Print and File > Print preview: the program as the editor shows it
// (fonts, colours, indentation), each line numbered in the margin as 第 N 行
// counts, long lines wrapped at the page's edge, each page headed by the file's
// name and numbered at its foot. Print offers Qt's print
// dialog, which prints to a PDF file too, so a machine without a printer can still
// make handouts; preview shows the pages in Qt's print preview dialog. The job is
// titled with the program's full path. Tests send the job straight into a PDF file.
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

namespace tolvik::editor {

// The heading of each printed page: the file's name without its folder, or
// "程式未命名" for a program without a file.
QString printedHeading(const QString& fileName);

// Lays the program out on the printer's pages, with line numbers, heading and
// page numbers.
void printProgram(const QTextDocument& document, const QString& fileName, QPrinter& printer);

// The print dialog, then the job. Where there is no printer the dialog offers a
// PDF file beside the program. False, with the reason in `error`, when the job fails.
bool printWithDialog(const QTextDocument& document, const QString& fileName, const QString& workingFolder,
                     QWidget* parent, QString& error);

// The print preview dialog, modal.
void showPrintPreview(const QTextDocument& document, const QString& fileName, QWidget* parent);

// The job straight into the PDF file `pdfFile`, without a dialog. False, with the
// reason in `error`, when it fails.
bool printToPdf(const QTextDocument& document, const QString& fileName, const QString& pdfFile, QString& error);

}  // namespace tolvik::editor
