// example_to_rtf: saves the example programs as the editor saves programs.
//
//     example_to_rtf OUT_FOLDER SOURCE.tlv...
//
// Each SOURCE (UTF-8 program text) is put into a text document in the editor's
// font, with the little formatting a teacher would give it: comment lines in
// green, the first line (the program's title) bold and larger. The document is
// then saved by the editor's own save as OUT_FOLDER/NAME.rtf.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "editor/document/program_edit.h"
#include "rtf/text_document.h"

namespace {

bool isComment(const QString& line) {
    const QString text = line.trimmed();
    return text.startsWith(QStringLiteral("//")) || text.startsWith(QStringLiteral("備註")) ||
           text.startsWith(QStringLiteral("Rem ")) || text.startsWith(QStringLiteral("REM ")) ||
           text.startsWith(QStringLiteral("rem "));
}

// The program's lines in a document, one paragraph a line.
void fillDocument(const QStringList& lines, QTextDocument& document) {
    document.setDefaultFont(tolvik::editor::ProgramEdit::defaultFont());
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    QTextCharFormat comment;
    comment.setForeground(QColor(0x00, 0x80, 0x00));
    QTextCharFormat title = comment;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(16);

    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), plain);
        const QTextCharFormat& format = !isComment(lines[i]) ? plain : i == 0 ? title : comment;
        cursor.setCharFormat(format);
        cursor.insertText(lines[i], format);
    }
}

QStringList programLines(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: example_to_rtf OUT_FOLDER SOURCE.tlv...\n");
        return 2;
    }
    const QString out = args[1];
    int failures = 0;
    for (qsizetype i = 2; i < args.size(); ++i) {
        QFile source(args[i]);
        if (!source.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[i]));
            ++failures;
            continue;
        }
        QTextDocument document;
        fillDocument(programLines(source.readAll()), document);
        const QString target = out + QLatin1Char('/') + QFileInfo(args[i]).completeBaseName() + QStringLiteral(".rtf");
        QString error;
        if (!tolvik::rtf::saveProgramFile(target, document, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
