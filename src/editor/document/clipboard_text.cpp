// Rich text from the clipboard, cut down to what a program file keeps, and the RTF
// that copy adds.
#include "editor/document/clipboard_text.h"

#include <QFont>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <memory>

#include "editor/document/text_formats.h"
#include "rtf/reader.h"
#include "rtf/text_document.h"
#include "rtf/writer.h"

namespace tolvik::editor {

namespace {

// The names under which programs put RTF on the clipboard.
const char* const kRtfTypes[] = {kRtfMimeType, "text/richtext", "application/rtf"};
const char* const kQtRichTextType = "application/x-qrichtext";
const char* const kMarkdownType = "text/markdown";

constexpr double kTwipsPerPoint = 20.0;
// The sizes the font size box accepts, in half points.
constexpr int kSmallestHalfPoints = 2;
constexpr int kLargestHalfPoints = 1638 * 2;

std::optional<QByteArray> rtfOn(const QMimeData& data) {
    for (const char* type : kRtfTypes)
        if (data.hasFormat(QString::fromLatin1(type))) return data.data(QString::fromLatin1(type));
    return std::nullopt;
}

rtf::CharFormat keptCharFormat(const QTextCharFormat& format) {
    const QFont font = format.font();  // resolved against the document's font
    rtf::CharFormat kept;
    const QStringList families = font.families();
    kept.font = (families.isEmpty() ? font.family() : families.first()).toStdString();
    // A size given in points or pixels wins over a heading's relative size (Qt's
    // resolved font lets "larger" win). Pixels count 96 to the inch.
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    if (format.hasProperty(QTextFormat::FontPointSize))
        points = format.fontPointSize();
    else if (format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
    kept.halfPoints = std::clamp(qRound(points * 2), kSmallestHalfPoints, kLargestHalfPoints);
    kept.bold = font.weight() >= QFont::DemiBold;
    kept.italic = font.italic();
    kept.underline = font.underline();
    kept.strikeOut = font.strikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        const QColor c = format.foreground().color();
        kept.color = rtf::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                              static_cast<std::uint8_t>(c.blue())};
    }
    return kept;
}

// The paragraph's indent as it shows: its margin, its indent steps, and a list's
// indent in place of the bullet.
rtf::ParagraphFormat keptParagraphFormat(const QTextBlock& block, double indentWidth) {
    const QTextBlockFormat format = block.blockFormat();
    double left = format.leftMargin() + format.indent() * indentWidth;
    if (const QTextList* list = block.textList()) left += list->format().indent() * kIndentStep;
    rtf::ParagraphFormat kept = rtf::paragraphFormatOf(format);
    kept.leftIndent = qRound(std::max(0.0, left) * kTwipsPerPoint);
    return kept;
}

// Appends the block's text to `paragraph`, one run per fragment, pictures left
// out; a line break within the block starts a new paragraph.
void appendRuns(const QTextBlock& block, rtf::Paragraph& paragraph, rtf::Document& model) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || fragment.charFormat().isImageFormat()) continue;
        QString text = fragment.text();
        text.remove(QChar::ObjectReplacementCharacter);
        const QStringList lines = text.split(QChar::LineSeparator);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                const rtf::ParagraphFormat format = paragraph.format;
                model.paragraphs.push_back(std::move(paragraph));
                paragraph = rtf::Paragraph{{}, format};
            }
            if (!lines[i].isEmpty())
                paragraph.runs.push_back(rtf::Run{lines[i].toStdString(), keptCharFormat(fragment.charFormat())});
        }
    }
}

// Whether the block held nothing but pictures: it goes with them.
bool onlyPictures(const QTextBlock& block) {
    const QString text = block.text();
    return !text.isEmpty() && text.count(QChar::ObjectReplacementCharacter) == text.size();
}

}  // namespace

rtf::Document keptFormats(const QTextDocument& source) {
    rtf::Document model;
    rtf::Paragraph row;  // the table row being gathered
    const QTextTable* rowTable = nullptr;
    int rowNumber = -1, column = -1;
    const auto finishRow = [&] {
        if (rowTable) model.paragraphs.push_back(std::move(row));
        row = {};
        rowTable = nullptr;
    };
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        if (onlyPictures(block)) continue;
        const QTextTable* table = QTextCursor(block).currentTable();
        if (!table) {
            finishRow();
            rtf::Paragraph paragraph{{}, keptParagraphFormat(block, source.indentWidth())};
            appendRuns(block, paragraph, model);
            model.paragraphs.push_back(std::move(paragraph));
            continue;
        }
        // A table row becomes one line, its cells apart by tabs.
        const QTextTableCell cell = table->cellAt(block.position());
        if (table != rowTable || cell.row() != rowNumber) {
            finishRow();
            rowTable = table;
            rowNumber = cell.row();
            column = cell.column();
            row.format = keptParagraphFormat(block, source.indentWidth());
        } else if (cell.column() != column) {
            column = cell.column();
            row.runs.push_back(rtf::Run{"\t", keptCharFormat(block.charFormat())});
        } else if (!row.runs.empty()) {
            row.runs.push_back(rtf::Run{" ", row.runs.back().format});  // the next paragraph of a cell
        }
        appendRuns(block, row, model);
    }
    finishRow();
    return model;
}

bool hasRichText(const QMimeData& data) {
    return rtfOn(data) || data.hasHtml() || data.hasFormat(QString::fromLatin1(kQtRichTextType)) ||
           data.hasFormat(QString::fromLatin1(kMarkdownType));
}

std::optional<rtf::Document> pastedDocument(const QMimeData& data, const QFont& editorFont) {
    if (const std::optional<QByteArray> bytes = rtfOn(data))
        return rtf::readRtf(std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
    QTextDocument source;
    // Relative sizes (a heading's "larger") need a size in points to grow from.
    QFont base = editorFont;
    base.setPointSize(pointSizeOf(editorFont));
    source.setDefaultFont(base);
    if (data.hasFormat(QString::fromLatin1(kQtRichTextType)))
        source.setHtml(QString::fromUtf8(data.data(QString::fromLatin1(kQtRichTextType))));
    else if (data.hasHtml())
        source.setHtml(data.html());
    else if (data.hasFormat(QString::fromLatin1(kMarkdownType)))
        source.setMarkdown(QString::fromUtf8(data.data(QString::fromLatin1(kMarkdownType))));
    else
        return std::nullopt;
    return keptFormats(source);
}

namespace {

// Qt's clipboard data with RTF beside it. Qt makes its flavours when asked (ODF of
// a long program takes a while); so does this.
class MimeDataWithRtf : public QMimeData {
public:
    MimeDataWithRtf(QMimeData* offered, const QTextDocumentFragment& selection, const QFont& editorFont)
        : offered_(offered), selection_(selection), editorFont_(editorFont) {}

    QStringList formats() const override { return offered_->formats() << QString::fromLatin1(kRtfMimeType); }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type != QLatin1String(kRtfMimeType)) return offered_->data(type);
        QTextDocument document;
        document.setDefaultFont(editorFont_);
        QTextCursor(&document).insertFragment(selection_);
        return QByteArray::fromStdString(rtf::writeRtf(rtf::documentFromTextDocument(document)));
    }

private:
    std::unique_ptr<QMimeData> offered_;
    QTextDocumentFragment selection_;
    QFont editorFont_;
};

}  // namespace

QMimeData* withRtf(QMimeData* offered, const QTextDocumentFragment& selection, const QFont& editorFont) {
    return new MimeDataWithRtf(offered, selection, editorFont);
}

}  // namespace tolvik::editor
