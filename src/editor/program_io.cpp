// Program files for the editor: the RTF reader and writer over the editor's document.
#include "editor/program_io.h"

#include "rtf/text_document.h"

namespace tolvik::editor {

bool loadProgramFile(const QString& path, QTextDocument& document, QString& error) {
    return rtf::loadProgramFile(path, document, &error);
}

bool saveProgramFile(const QString& path, const QTextDocument& document, QString& error) {
    return rtf::saveProgramFile(path, document, &error);
}

}  // namespace tolvik::editor
