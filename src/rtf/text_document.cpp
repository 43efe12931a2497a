// Model <-> QTextDocument. RTF measures indentation in twips (1/20 point) and font
// sizes in half points; the text document holds points.
#include "rtf/text_document.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <limits>

#include "rtf/program_text.h"
#include "rtf/reader.h"
#include "rtf/writer.h"

namespace tolvik::rtf {

namespace {
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

// Indents are rounded to whole twips: a 36 point margin gives 720, and 0.52 points gives 10. The
// mask strips the vertical alignment bits first, so they cannot push a centred block into the
// default case.
ParagraphFormat paragraphFormatOf(const QTextBlockFormat& q) {
    ParagraphFormat f;
    f.leftIndent = qRound(q.leftMargin() * kTwipsPerPoint);
    f.firstLineIndent = qRound(q.textIndent() * kTwipsPerPoint);
    switch (q.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            f.alignment = Alignment::Center;
            break;
        case Qt::AlignRight:
            f.alignment = Alignment::Right;
            break;
        case Qt::AlignJustify:
            f.alignment = Alignment::Justify;
            break;
        default:
            f.alignment = Alignment::Left;
            break;
    }
    return f;
}

namespace {

// An empty font name or an absent colour sets no property, so the text follows the document's
// default there and fromCharFormat can tell that nothing was set.
QTextCharFormat toCharFormat(const CharFormat& f) {
    QTextCharFormat q;
    if (!f.font.empty()) q.setFontFamilies({QString::fromStdString(f.font)});
    // Dividing by 2.0 keeps odd sizes: 21 half points become 10.5 points, not 10.
    q.setFontPointSize(f.halfPoints / 2.0);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strikeOut);
    if (f.color) q.setForeground(QColor(f.color->red, f.color->green, f.color->blue));
    return q;
}

// The quotient is left unrounded, so paragraphFormatOf gets the same twips back: 1 twip becomes
// 0.05 points, and times 20 rounds to 1 again.
QTextBlockFormat toBlockFormat(const ParagraphFormat& f) {
    QTextBlockFormat q;
    q.setLeftMargin(f.leftIndent / kTwipsPerPoint);
    q.setTextIndent(f.firstLineIndent / kTwipsPerPoint);
    switch (f.alignment) {
        case Alignment::Left:
            q.setAlignment(Qt::AlignLeft);
            break;
        case Alignment::Center:
            q.setAlignment(Qt::AlignHCenter);
            break;
        case Alignment::Right:
            q.setAlignment(Qt::AlignRight);
            break;
        case Alignment::Justify:
            q.setAlignment(Qt::AlignJustify);
            break;
    }
    return q;
}

// The getters return zero or false for a property that was not set, which would look like a
// deliberate choice. So each property is tested for presence first, and the base font answers for
// the missing ones.
CharFormat fromCharFormat(const QTextCharFormat& q, const QFont& base) {
    CharFormat f;
    QStringList families = q.property(QTextFormat::FontFamilies).toStringList();
    f.font = (families.isEmpty() ? base.family() : families.first()).toStdString();
    double points = q.hasProperty(QTextFormat::FontPointSize) ? q.fontPointSize() : base.pointSizeF();
    // A base font sized in pixels reports -1 points; the size CharFormat starts with then stays.
    if (points > 0) f.halfPoints = qRound(points * 2);
    // The model knows only bold or not, so DemiBold and heavier weights all count as bold.
    f.bold = q.hasProperty(QTextFormat::FontWeight) ? q.fontWeight() >= QFont::DemiBold : base.bold();
    f.italic = q.hasProperty(QTextFormat::FontItalic) ? q.fontItalic() : base.italic();
    // setFontUnderline stores its value as an underline style, so that property must be tested
    // too; otherwise an explicit "not underlined" would lose to an underlined base font.
    f.underline = q.hasProperty(QTextFormat::TextUnderlineStyle) || q.hasProperty(QTextFormat::FontUnderline)
                      ? q.fontUnderline()
                      : base.underline();
    f.strikeOut = q.hasProperty(QTextFormat::FontStrikeOut) ? q.fontStrikeOut() : base.strikeOut();
    if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush) {
        QColor c = q.foreground().color();
        f.color = Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
    }
    return f;
}

// The runs of one block. A line separator within a block (Shift+Enter) ends a
// paragraph as well: every line of a program is a paragraph of its own.
void appendBlock(const QTextBlock& block, const QFont& base, Document& model) {
    // One paragraph is open at a time: a separator closes it and the end of the block closes the
    // last, so runs from several fragments can share it.
    Paragraph paragraph;
    paragraph.format = paragraphFormatOf(block.blockFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid()) continue;
        const CharFormat format = fromCharFormat(fragment.charFormat(), base);
        QString text = fragment.text();
        // This character stands for an image or other embedded object, which the model has no
        // place for.
        text.remove(QChar::ObjectReplacementCharacter);
        const QStringList lines = text.split(QChar::LineSeparator);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                // The next line belongs to the same block, so it needs the block's format again
                // after the move and reset.
                model.paragraphs.push_back(std::move(paragraph));
                paragraph = Paragraph{};
                paragraph.format = paragraphFormatOf(block.blockFormat());
            }
            // Empty pieces give no run: a fragment "a", separator, separator, "b" yields three
            // paragraphs, the middle one without runs.
            if (!lines[i].isEmpty()) paragraph.runs.push_back(Run{lines[i].toStdString(), format});
        }
    }
    // Done outside the loop so that a block without text still counts as a blank line.
    model.paragraphs.push_back(std::move(paragraph));
}

}  // namespace

// Replaces the whole content. Undo is off meanwhile, so the load is no undoable step, and the
// caller's setting is restored at the end.
void fillTextDocument(const Document& model, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    // One edit for the whole load, so that an editor showing the document lays it
    // out once, not after every paragraph.
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph& p : model.paragraphs) {
        // A cleared document still has one empty block. The first paragraph takes it over;
        // inserting a block here would leave a blank line at the top.
        if (first)
            cursor.setBlockFormat(toBlockFormat(p.format));
        else
            cursor.insertBlock(toBlockFormat(p.format));
        first = false;
        for (const Run& r : p.runs) cursor.insertText(QString::fromStdString(r.text), toCharFormat(r.format));
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    // Inserting marked the document as modified, so this has to come last.
    document.setModified(false);
}

Document documentFromTextDocument(const QTextDocument& document) {
    Document model;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) appendBlock(block, base, model);
    return model;
}

namespace {

// Fills the document when the text has at most `maxLines` lines; false otherwise.
bool loadProgramTextUpTo(std::string_view bytes, QTextDocument& document, size_t maxLines) {
    if (isRtf(bytes)) {
        const Document model = readRtf(bytes);
        // Counted before filling, so a refused text leaves the document as it was.
        if (model.paragraphs.size() > maxLines) return false;
        fillTextDocument(model, document);
        return true;
    }
    const QString text = QString::fromStdString(plainTextToUtf8(bytes));
    // Text with n line breaks has n + 1 lines: with a limit of 3, two breaks pass and three are
    // refused.
    if (static_cast<size_t>(text.count(QLatin1Char('\n'))) >= maxLines) return false;
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return true;
}

}  // namespace

// With the largest possible limit no text is refused, so the result can be ignored.
void loadProgramText(std::string_view bytes, QTextDocument& document) {
    loadProgramTextUpTo(bytes, document, std::numeric_limits<size_t>::max());
}

std::string programFileBytes(const QTextDocument& document) {
    return writeRtf(documentFromTextDocument(document));
}

// Plain means what an empty character format gives with the default font, so text explicitly set
// to those same values does not count as formatted.
bool hasFormatting(const QTextDocument& document) {
    const CharFormat plain = fromCharFormat(QTextCharFormat(), document.defaultFont());
    for (const Paragraph& paragraph : documentFromTextDocument(document).paragraphs) {
        if (paragraph.format != ParagraphFormat{}) return true;
        for (const Run& run : paragraph.runs)
            if (run.format != plain) return true;
    }
    return false;
}

// On failure the document and `type` stay untouched, since the checks come before the filling.
// Both `error` and `type` may be null.
bool loadProgramFile(const QString& path, QTextDocument& document, QString* error, ProgramFileType* type) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error =
                QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // Returns false so that a check can report and leave in one statement.
    const auto refuse = [&](const QString& why) {
        if (error) *error = QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    const QString tooLarge = QStringLiteral("這個檔案超過 %1 MB, 不是程式檔案。").arg(kMaxProgramFileBytes >> 20);
    // Checked before reading, so that a huge file is not brought into memory.
    if (file.size() > static_cast<qint64>(kMaxProgramFileBytes)) return refuse(tooLarge);
    // A device or a file still growing may hold more than its size said: one byte
    // beyond the limit tells.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxProgramFileBytes) + 1);
    // A failed read may still return the bytes before the failure; loading those would pass a
    // truncated program off as the whole.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error =
                QStringLiteral("Cannot read file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    if (static_cast<size_t>(bytes.size()) > kMaxProgramFileBytes) return refuse(tooLarge);
    // A view into `bytes`, not a copy, so it is valid only while that array lives.
    const std::string_view content(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (isBinaryData(content)) return refuse(QStringLiteral("這個檔案不是文字檔, 不是程式檔案。"));
    if (!loadProgramTextUpTo(content, document, kMaxProgramLines))
        return refuse(QStringLiteral("這個檔案超過 %1 行, 不是程式檔案。").arg(kMaxProgramLines));
    // saveProgramFile takes this value to write plain text back in the form it was read in.
    if (type) *type = isRtf(content) ? ProgramFileType{} : ProgramFileType{true, plainTextForm(content)};
    return true;
}

// Builds all the bytes before the file is opened, either as plain text without formatting or as
// RTF.
bool saveProgramFile(const QString& path, const QTextDocument& document, QString* error, const ProgramFileType& type) {
    const std::string bytes =
        type.plainText ? plainTextBytes(document.toPlainText().toStdString(), type.form) : programFileBytes(document);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // before that keeps the old program.
    QSaveFile file(path);
    // The order matters: a short write counts as a failure and stops the chain before commit().
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        if (error)
            *error =
                QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

}  // namespace tolvik::rtf
