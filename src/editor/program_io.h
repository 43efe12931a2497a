// Program files on disk and the editor's document: reading RTF (or plain text in
// UTF-8 or Big5 when the file is no RTF) and writing RTF. A save goes to a
// temporary file beside the target that replaces it only once it is complete, so
// a failed save never damages the file already there.
#pragma once

#include <QString>

class QTextDocument;

namespace tolvik::editor {

// Replaces the document's content with the file's; false with the error (the
// document unchanged) when the file cannot be read.
bool loadProgramFile(const QString& path, QTextDocument& document, QString& error);

// Writes the document as RTF; false with the error when it cannot be written.
bool saveProgramFile(const QString& path, const QTextDocument& document, QString& error);

}  // namespace tolvik::editor
