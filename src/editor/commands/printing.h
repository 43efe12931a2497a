// File > Print: the program, the whole document at once with its formatting, as
// one job titled with the program's file name, on the default printer without a
// print dialog. A machine without a printer (and the tests) can send the job to a
// PDF file instead.
#pragma once

#include <QString>

class QTextDocument;

namespace tolvik::editor {

// Prints `document` as a job titled `title`: into the PDF file `pdfFile` when one
// is given, else on the default printer (the first printer when none is the
// default). False, with the reason in `error`, when there is no printer or the
// job fails.
bool printDocument(const QTextDocument& document, const QString& title, const QString& pdfFile, QString& error);

}  // namespace tolvik::editor
