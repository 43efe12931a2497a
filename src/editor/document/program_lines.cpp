// Plain program lines from the editor's text.
#include "editor/document/program_lines.h"

#include <QRegularExpression>
#include <QTextDocument>

#include "encoding/big5_qstring.h"

namespace tolvik::editor {

std::vector<std::string> programLines(const QString& text) {
    // A line ends at a paragraph end, CR LF, LF or CR, or a line break within a
    // paragraph; a no-break space is a blank to the interpreter.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QString plain = text;
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    std::vector<std::string> lines;
    for (const QString& line : plain.split(lineEnd)) {
        std::string big5 = toBig5(line);
        if (big5.size() > kMaxLineBytes) big5.resize(kMaxLineBytes);
        lines.push_back(std::move(big5));
    }
    return lines;
}

std::vector<std::string> programLines(const QTextDocument& document) {
    return programLines(document.toPlainText());
}

}  // namespace tolvik::editor
