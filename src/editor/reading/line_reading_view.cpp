// The view follows the document's changes block by block: the blocks an edit
// touched are read again, the whole-program warnings worked out anew, and only the
// lines whose warnings changed are underlined again.
#include "editor/reading/line_reading_view.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>

#include "editor/commands/snippets.h"
#include "editor/document/program_edit.h"
#include "editor/document/program_lines.h"
#include "editor/reading/fault_note.h"
#include "editor/reading/reading_margin.h"
#include "editor/stepping/breakpoints.h"
#include "encoding/big5_qstring.h"
#include "reading/fault_explanation.h"

namespace tolvik::editor {

namespace {

using reading::LineCategory;

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a category is added. None leaves the switch and ends in black, the same colour lineColour
// gives for a line outside the reading.
QColor categoryColour(LineCategory category) {
    switch (category) {
        case LineCategory::Comment:
            return QColor(128, 128, 128);
        case LineCategory::Talk:
            return QColor(31, 111, 235);
        case LineCategory::Screen:
            return QColor(26, 127, 55);
        case LineCategory::Block:
            return QColor(130, 80, 223);
        case LineCategory::Subroutine:
            return QColor(188, 76, 0);
        case LineCategory::Value:
            return QColor(11, 114, 133);
        case LineCategory::Nothing:
            return QColor(207, 34, 46);
        case LineCategory::None:
            break;
    }
    return QColor(Qt::black);
}

// An example of the statement from the snippet table: the hint's example, or the
// text the snippet inserts. The hints are the pop-up menu's, in the interface
// language, each with its example after the word for one.
QString exampleOf(Statement statement) {
    // Prefers the translated hint: "… 範例: X" gives just X. The marker is translated as well, so it
    // matches only if its translation is spelled as in the translated hints. Without it, the
    // inserted text serves, each run of newlines turned into " … " to fit on one line. A snippet
    // with neither gives an empty string, and explanation then leaves the example out.
    auto fromSnippet = [](const Snippet& snippet) {
        const QString hint =
            snippet.hint ? QCoreApplication::translate("tolvik::editor::SnippetMenu", snippet.hint) : QString();
        const QString marker = LineReadingView::tr("範例:");
        const qsizetype example = hint.indexOf(marker);
        if (example >= 0) return hint.mid(example + marker.size()).trimmed();
        if (snippet.text) return QString::fromUtf8(snippet.text).replace(QRegularExpression("\n+"), " … ").trimmed();
        return QString();
    };
    // The first match wins, and the top-level snippets are searched before the submenus.
    for (const Snippet& snippet : topSnippets())
        if (snippet.statement == statement) return fromSnippet(snippet);
    for (const SnippetSubmenu& menu : statementMenus())
        for (const Snippet& snippet : menu.snippets)
            if (snippet.statement == statement) return fromSnippet(snippet);
    return {};
}

// The wavy underline of the warnings: a highlighter's formats live in the layout,
// never in the document.
class WarningUnderline : public QSyntaxHighlighter {
public:
    WarningUnderline(QTextDocument* document, const LineReadingView& view) : QSyntaxHighlighter(document), view_(view) {
        format_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format_.setUnderlineColor(QColor(207, 34, 46));
    }

protected:
    // Runs for each block Qt formats and reads the view's warning index by block number, so that
    // index must already fit the document's present blocks. This is why documentChanged is
    // connected ahead of the highlighter.
    void highlightBlock(const QString& text) override {
        for (const reading::Warning& warning : view_.lineWarnings(currentBlock().blockNumber())) {
            // Warnings count bytes of the Big5 line, setFormat counts characters of the block.
            auto [from, to] = LineReadingView::characterSpan(text, warning.start, warning.length);
            // A warning that covers no character still gets one to underline. At the very end of
            // the text there is none left, from and to stay equal, and nothing is drawn.
            if (to <= from) to = std::min<int>(from + 1, static_cast<int>(text.size()));
            if (to > from) setFormat(from, to - from, format_);
        }
    }

private:
    const LineReadingView& view_;
    QTextCharFormat format_;
};

}  // namespace

// The margin and the note come first because setShown reaches the margin through placeMargin.
// shown_ starts false, so the closing setShown(true) is a real change and does the first full
// reading.
LineReadingView::LineReadingView(ProgramEdit& edit) : QObject(&edit), edit_(edit), viewport_(edit.viewport()) {
    margin_ = new ReadingMargin(edit, *this);
    faultNote_ = new FaultNote(edit);
    viewport_->installEventFilter(this);
    connect(edit_.verticalScrollBar(), &QScrollBar::valueChanged, margin_, qOverload<>(&QWidget::update));
    connect(edit_.document()->documentLayout(), &QAbstractTextDocumentLayout::update, margin_,
            qOverload<>(&QWidget::update));
    margin_->hide();
    setShown(true);
}

LineReadingView::~LineReadingView() = default;

// Showing connects, reads and only then starts the underline; hiding undoes this and empties the
// reading. A call that changes nothing returns at once, so the connection is not made twice and
// readingChanged is not sent for nothing.
void LineReadingView::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    QTextDocument* document = edit_.document();
    if (shown) {
        // Read before the underline starts: its slot runs after this one.
        connect(document, &QTextDocument::contentsChange, this, &LineReadingView::documentChanged);
        readAll();
        underline_ = new WarningUnderline(document, *this);
    } else {
        disconnect(document, &QTextDocument::contentsChange, this, &LineReadingView::documentChanged);
        // The QPointer turns null with the deletion, which is how an underlineChangedLines still
        // waiting on its timer knows to do nothing.
        delete underline_;  // takes its formats off every block
        reading_.setLines({});
        // Rebuilt from the emptied reading, so lineWarnings no longer hands out warnings of the
        // old text.
        indexWarnings();
    }
    placeMargin();
    emit readingChanged();
}

// The view keeps a plain pointer and does not own the breakpoints. Null is allowed: the margin
// then stays only if the reading is shown.
void LineReadingView::setBreakpoints(Breakpoints* breakpoints) {
    breakpoints_ = breakpoints;
    if (breakpoints) connect(breakpoints, &Breakpoints::changed, margin_, qOverload<>(&QWidget::update));
    placeMargin();
}

// Called after each change that can alter the margin's need or width: showing, breakpoints,
// language. The edit's left margin must equal the widget's width, or the margin would cover text
// or leave a gap.
void LineReadingView::placeMargin() {
    const bool wanted = shown_ || breakpoints_;
    margin_->setVisible(wanted);
    edit_.setLeftMargin(wanted ? margin_->marginWidth() : 0);
    if (wanted) margin_->follow();
}

// One entry per block, empty ones included, so an index here is also the block number. The rest of
// the class relies on this when it passes line numbers to findBlockByNumber.
std::vector<std::string> LineReadingView::documentLines() const {
    std::vector<std::string> lines;
    for (QTextBlock block = edit_.document()->begin(); block.isValid(); block = block.next())
        lines.push_back(programLine(block.text()));
    return lines;
}

// The full reading, for the start and for edits that cannot be followed by lines. The index has to
// be rebuilt before the signatures, since signatureAt looks the warnings up through it.
void LineReadingView::readAll() {
    std::vector<std::string> lines = documentLines();
    QTextDocument* document = edit_.document();
    reading_.setLines(lines);
    blockCount_ = document->blockCount();
    indexWarnings();
    // The underline draws every block itself when it starts or the whole text is new.
    underlined_.resize(lines.size());
    for (int line = 0; line < reading_.lineCount(); ++line) underlined_[static_cast<size_t>(line)] = signatureAt(line);
}

// Turns Qt's character counts into a range of lines: the blocks first to last are new, and they
// stand for `replaced` lines of the old reading. If the numbers do not fit the reading kept,
// everything is read again.
void LineReadingView::documentChanged(int position, int removed, int added) {
    Q_UNUSED(removed);
    QTextDocument* document = edit_.document();
    const int blocks = document->blockCount();
    const int first = document->findBlock(position).blockNumber();
    // The last valid position is characterCount() - 1; beyond it findBlock finds no block and the
    // number would be -1.
    const int last = document->findBlock(std::min(position + added, document->characterCount() - 1)).blockNumber();
    const int read = last - first + 1;
    const int replaced = read - (blocks - blockCount_);
    if (first < 0 || last < first || replaced < 0 || first + replaced > reading_.lineCount()) {
        readAll();
    } else {
        std::vector<std::string> lines;
        for (QTextBlock block = document->findBlockByNumber(first); block.isValid() && block.blockNumber() <= last;
             block = block.next())
            lines.push_back(programLine(block.text()));
        reading_.replaceLines(first, replaced, lines);
        blockCount_ = blocks;
        if (reading_.lineCount() != blocks) {
            readAll();
        } else {
            indexWarnings();
            // The underline draws the blocks the edit touched by itself.
            underlined_.erase(underlined_.begin() + first, underlined_.begin() + first + replaced);
            underlined_.insert(underlined_.begin() + first, lines.size(), 0);
            for (int line = first; line <= last; ++line) underlined_[static_cast<size_t>(line)] = signatureAt(line);
        }
    }
    // The fault belonged to the text as it was run.
    faultLine_ = -1;
    faultExplanation_.clear();
    faultNote_->hide();
    // Edits arriving before the event loop runs again share one pass, and that pass starts after
    // the document has finished handling the change.
    if (!underlinePending_) {
        underlinePending_ = true;
        QTimer::singleShot(0, this, &LineReadingView::underlineChangedLines);
    }
    margin_->update();
    emit readingChanged();
}

void LineReadingView::indexWarnings() {
    warnings_ = reading_.warnings();
    firstWarning_.assign(static_cast<size_t>(reading_.lineCount()) + 1, 0);
    size_t at = 0;
    for (int line = 0; line <= reading_.lineCount(); ++line) {
        while (at < warnings_.size() && warnings_[at].line < line) ++at;
        firstWarning_[static_cast<size_t>(line)] = at;
    }
}

void LineReadingView::underlineChangedLines() {
    // Cleared before the early return; otherwise an edit made after the reading is shown again
    // could not start a pass.
    underlinePending_ = false;
    if (!underline_) return;
    QTextDocument* document = edit_.document();
    // Bounded by both sizes, as this runs later than the edit that asked for it.
    for (int line = 0; line < reading_.lineCount() && line < static_cast<int>(underlined_.size()); ++line) {
        const size_t signature = signatureAt(line);
        if (underlined_[static_cast<size_t>(line)] == signature) continue;
        underlined_[static_cast<size_t>(line)] = signature;
        underline_->rehighlightBlock(document->findBlockByNumber(line));
    }
}

// The span points into warnings_ and is good only until the next indexWarnings, so no edit may
// happen while it is in use. warningsOf gives a copy for longer use. Lines outside the index give
// an empty span.
std::span<const reading::Warning> LineReadingView::lineWarnings(int line) const {
    if (line < 0 || line + 1 >= static_cast<int>(firstWarning_.size())) return {};
    const size_t from = firstWarning_[static_cast<size_t>(line)], to = firstWarning_[static_cast<size_t>(line) + 1];
    return std::span<const reading::Warning>(warnings_).subspan(from, to - from);
}

std::vector<reading::Warning> LineReadingView::warningsOf(int line) const {
    const std::span<const reading::Warning> warnings = lineWarnings(line);
    return {warnings.begin(), warnings.end()};
}

// Folds the warnings' kinds and places, in order, into one number; 0 is the start value for a line
// without any. The + 1 keeps the first kind at place 0 from adding nothing: kind 0, start 2,
// length 3 gives 7919 + 62 + 3 = 7984. Texts are left out since they do not affect the underline.
size_t LineReadingView::signatureAt(int line) const {
    size_t signature = 0;
    for (const reading::Warning& w : lineWarnings(line))
        signature = signature * 1000003u + (static_cast<size_t>(w.kind) + 1) * 7919u + w.start * 31u + w.length;
    return signature;
}

QString LineReadingView::lineName(int line) const {
    if (line < 0 || line >= reading_.lineCount()) return {};
    return fromBig5(reading::meaningName(reading_.line(line).meaning));
}

QColor LineReadingView::lineColour(int line) const {
    if (line < 0 || line >= reading_.lineCount()) return QColor(Qt::black);
    return categoryColour(reading::categoryOf(reading_.line(line).meaning));
}

QString LineReadingView::explanation(int line) const {
    QStringList parts;
    if (line >= 0 && line < reading_.lineCount()) {
        const reading::LineMeaning& meaning = reading_.line(line).meaning;
        if (meaning.role != reading::LineRole::Blank) {
            parts << tr("第 %1 行是「%2」").arg(line + 1).arg(lineName(line));
            parts << fromBig5(reading::meaningExplanation(meaning));
            if (meaning.role == reading::LineRole::Statement) {
                const QString example = exampleOf(meaning.statement);
                if (!example.isEmpty()) parts << tr("例子：") + example;
            }
        }
        // Only the first fix is described, because fixLine applies only the first; the two must
        // choose alike.
        std::optional<reading::Fix> fix;
        for (const reading::Warning& warning : lineWarnings(line)) {
            parts << QStringLiteral("⚠ ") + fromBig5(warning.text);
            if (!fix) fix = warning.fix;
        }
        // What the click makes of the line, to read before clicking.
        if (fix) {
            const std::string written = programLine(edit_.document()->findBlockByNumber(line).text());
            parts << tr("按一下左邊的紅點，電腦就幫你改成：「%1」")
                         .arg(fromBig5(reading::applyFix(written, *fix)).trimmed());
        }
    }
    // Outside the range check, so a fault is also explained while the reading is hidden and holds
    // no line.
    if (line == faultLine_ && !faultExplanation_.isEmpty()) parts << tr("執行到這一行時出了錯：") + faultExplanation_;
    return parts.join(QLatin1Char('\n'));
}

// Converts both prefixes back from Big5 and counts their characters. In "顯示 A" a hanzi takes two
// bytes, so start 5, length 1 gives prefixes of 5 and 6 bytes, thus {3, 4}. Places past the end
// are cut to it, giving an empty span there.
std::pair<int, int> LineReadingView::characterSpan(const QString& text, size_t start, size_t length) {
    const std::string big5 = programLine(text);
    start = std::min(start, big5.size());
    const size_t end = std::min(start + length, big5.size());
    const int from = static_cast<int>(fromBig5(std::string_view(big5).substr(0, start)).size());
    const int to = static_cast<int>(fromBig5(std::string_view(big5).substr(0, end)).size());
    return {from, to};
}

bool LineReadingView::fixLine(int line) {
    for (const reading::Warning& warning : lineWarnings(line)) {
        if (!warning.fix) continue;
        const QTextBlock block = edit_.document()->findBlockByNumber(line);
        if (!block.isValid()) return false;
        auto [from, to] = characterSpan(block.text(), warning.fix->start, warning.fix->length);
        QTextCursor cursor(block);
        // Cursor positions count from the start of the document, hence the block's own position.
        // The second call selects up to `to`, and insertText replaces the selection; an empty span
        // makes it a plain insertion.
        cursor.setPosition(block.position() + from);
        cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
        cursor.beginEditBlock();  // one undo step
        cursor.insertText(fromBig5(warning.fix->replacement));
        cursor.endEditBlock();
        // Must leave the loop here: ending the edit block runs documentChanged, which rebuilds
        // warnings_, and both the span and `warning` point into it.
        return true;
    }
    return false;
}

void LineReadingView::clearFault() {
    faultLine_ = -1;
    faultExplanation_.clear();
    faultNote_->hide();
    margin_->update();
}

// Takes the lines from the document rather than from reading_, so it works while the reading is
// hidden. A message that yields no explanation marks no line and hides the note. The raw message
// is kept for refreshTexts.
void LineReadingView::showFault(int line, const std::string& faultMessage) {
    const std::vector<std::string> lines = documentLines();
    faultMessage_ = faultMessage;
    faultExplanation_ = fromBig5(reading::explainFault(faultMessage, reading::MessagePlace(lines, line)));
    faultLine_ = faultExplanation_.isEmpty() ? -1 : line;
    margin_->update();
    if (faultLine_ < 0) return faultNote_->hide();
    faultNote_->showUnder(line, tr("第 %1 行出了錯：").arg(line + 1) + faultExplanation_);
}

void LineReadingView::refreshTexts() {
    if (shown_) readAll();  // the warnings keep their texts
    // Explains the stored message afresh, since faultExplanation_ is already in the old language.
    if (faultLine_ >= 0) showFault(faultLine_, faultMessage_);
    faultNote_->setToolTip(QCoreApplication::translate("tolvik::editor::FaultNote", "按一下就關掉"));
    placeMargin();  // the names' width
    margin_->update();
    emit readingChanged();
}

bool LineReadingView::eventFilter(QObject* watched, QEvent* event) {
    // The viewport takes its new size after the edit's own resize event: follow it.
    // Compared with the pointer kept, never asked of the edit: the viewport's own
    // events come also while the edit is being destroyed.
    if (watched == viewport_ && event->type() == QEvent::Resize && (shown_ || breakpoints_)) margin_->follow();
    if (watched == viewport_ && event->type() == QEvent::ToolTip && shown_) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event's position is in the viewport's coordinates, as cursorForPosition expects.
        // Returning true below keeps the edit from handling the same tool tip event.
        const QString text = explanation(edit_.cursorForPosition(help->pos()).blockNumber());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, edit_.viewport());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tolvik::editor
