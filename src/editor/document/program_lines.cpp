// Plain program lines from the editor's text.
#include "editor/document/program_lines.h"

#include <QRegularExpression>
#include <QTextDocument>

#include "encoding/big5_qstring.h"

namespace tolvik::editor {

std::vector<std::string> programLines(const QString& text) {
    // A line ends at a paragraph end, CR LF, LF or CR, or a line break within a
    // paragraph.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    std::vector<std::string> lines;
    for (const QString& line : text.split(lineEnd)) lines.push_back(programLine(line));
    return lines;
}

std::string programLine(const QString& line) {
    // A no-break space is a blank to the interpreter.
    QString plain = line;
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    std::string big5 = toBig5(plain);
    if (big5.size() > kMaxLineBytes) big5.resize(kMaxLineBytes);
    return big5;
}

std::vector<std::string> programLines(const QTextDocument& document) {
    return programLines(document.toPlainText());
}

}  // namespace tolvik::editor
