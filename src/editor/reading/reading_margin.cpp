// The margin paints only the lines in view, from the text's own layout.
#include "editor/reading/reading_margin.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "editor/document/program_edit.h"
#include "editor/reading/line_reading_view.h"
#include "editor/stepping/breakpoints.h"
#include "encoding/big5_qstring.h"
#include "reading/line_meaning.h"

namespace tolvik::editor {

namespace {

// The strip at the right edge for warning and fault marks. The strip for breakpoints is at the
// left, and the name stands between them; painting and clicks both use these widths.
constexpr int kMarkWidth = 12;
constexpr int kBreakpointWidth = 14;
const QColor kBreakpoint(192, 28, 40);
const QColor kBackground(246, 246, 246);
const QColor kWarningMark(207, 34, 46);
const QColor kFaultMark(191, 135, 0);

// A fixed pixel size, so the names do not grow with the font of the program text.
QFont marginFont() {
    QFont font;
    font.setPixelSize(11);
    return font;
}

// The widest name the margin may show, in the interface language: every
// statement's, and the names of the lines that run none.
int widestName(const QFontMetrics& metrics) {
    using reading::LineMeaning, reading::LineRole;
    int widest = 0;
    auto measure = [&](const LineMeaning& meaning) {
        widest = std::max(widest, metrics.horizontalAdvance(fromBig5(reading::meaningName(meaning))));
    };
    for (LineRole role :
         {LineRole::Comment, LineRole::SubHeader, LineRole::Store, LineRole::FunctionCall, LineRole::DoesNothing})
        measure(LineMeaning{.role = role});
    // The cast relies on the statements being numbered from 0 without gaps up to kStatementCount.
    for (size_t kind = 0; kind < kStatementCount; ++kind)
        measure(LineMeaning{.statement = static_cast<Statement>(kind), .role = LineRole::Statement});
    return widest;
}

}  // namespace

// A child of the edit, not of its viewport, so it does not scroll with the text. The font is set
// here because both marginWidth and the painter measure and draw with the widget's own.
ReadingMargin::ReadingMargin(ProgramEdit& edit, LineReadingView& view) : QWidget(&edit), edit_(edit), view_(view) {
    setObjectName(QStringLiteral("readingMargin"));
    setFont(marginFont());
    setMouseTracking(true);
}

// Only the breakpoint strip, 16 pixels, while the reading is hidden. Otherwise, with a widest name
// of 44 pixels, 14 + 44 + 12 + 8 = 78.
int ReadingMargin::marginWidth() const {
    if (!view_.isShown()) return kBreakpointWidth + 2;
    return kBreakpointWidth + widestName(fontMetrics()) + kMarkWidth + 8;
}

// Sits in the room setLeftMargin keeps free, as tall as the viewport. lineAt and the painting use
// one y for both widgets, so their tops have to agree.
void ReadingMargin::follow() {
    const QRect text = edit_.contentsRect();
    setGeometry(text.left(), text.top(), marginWidth(), edit_.viewport()->height());
}

// cursorForPosition takes the nearest text, so a y below the last line gives the last line, not
// -1.
int ReadingMargin::lineAt(int y) const {
    const QTextBlock block = edit_.cursorForPosition(QPoint(0, y)).block();
    return block.isValid() ? block.blockNumber() : -1;
}

// Layout boxes are in document coordinates; taking off the scroll value gives the margin's. The x
// is the middle of the 8-pixel mark that starts at width() - kMarkWidth.
QPoint ReadingMargin::markCentre(int line) const {
    const QTextBlock block = edit_.document()->findBlockByNumber(line);
    const QRectF box =
        edit_.document()->documentLayout()->blockBoundingRect(block).translated(0, -edit_.verticalScrollBar()->value());
    return QPoint(width() - kMarkWidth + 4, qRound(box.center().y()));
}

void ReadingMargin::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), kBackground);
    QAbstractTextDocumentLayout* layout = edit_.document()->documentLayout();
    const int scroll = edit_.verticalScrollBar()->value();
    // Starts at the block under the top edge and stops at the first one below the bottom, so the
    // cost depends on the lines in view, not on the program's length.
    for (QTextBlock block = edit_.cursorForPosition(QPoint(0, 0)).block(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block).translated(0, -scroll);
        if (box.top() > height()) break;
        const int line = block.blockNumber();
        const QRect row(0, qRound(box.top()), width(), qRound(box.height()));
        const Breakpoints* breakpoints = view_.breakpoints();
        if (breakpoints && breakpoints->has(line)) {
            const int size = 10;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(kBreakpoint.darker(140), 1));
            painter.setBrush(kBreakpoint);
            painter.drawEllipse(QRect(3, row.center().y() - size / 2, size, size));
        }
        // After the breakpoint and before the rest: breakpoints are drawn even while the reading
        // is hidden.
        if (!view_.isShown()) continue;
        painter.setPen(view_.lineColour(line));
        painter.drawText(row.adjusted(kBreakpointWidth + 4, 0, -kMarkWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         view_.lineName(line));
        const bool fault = line == view_.faultLine();
        if (fault || !view_.lineWarnings(line).empty()) {
            const int size = 8;
            const QRect mark(width() - kMarkWidth, row.center().y() - size / 2, size, size);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // A line with both a fault and warnings shows the fault's colour.
            painter.setBrush(fault ? kFaultMark : kWarningMark);
            painter.drawEllipse(mark);
        }
    }
}

// The same condition as in paintEvent, so a click counts as on a mark only where one is drawn.
// Change both together.
bool ReadingMargin::hasMark(int line) const {
    return view_.isShown() && (line == view_.faultLine() || !view_.lineWarnings(line).empty());
}

// A click on a line's mark applies its fix, or, where no fix is safe, shows what
// the line does and what to do; anywhere else beside the line, it sets or takes
// away the line's breakpoint.
void ReadingMargin::mousePressEvent(QMouseEvent* event) {
    // Forgets a line left from an earlier press, whatever this press turns out to be.
    explainOnRelease_ = -1;
    const QPoint at = event->position().toPoint();
    const int line = lineAt(at.y());
    if (line < 0 || event->button() != Qt::LeftButton) return;
    // Two pixels more than the strip, which makes the small mark easier to hit. The return below
    // keeps such a click from also toggling the breakpoint.
    if (hasMark(line) && at.x() >= width() - kMarkWidth - 2) {
        if (!view_.fixLine(line)) explainOnRelease_ = line;
        return;
    }
    if (Breakpoints* breakpoints = view_.breakpoints()) breakpoints->toggle(line);
}

// The explanation comes up when the button is let go: a tool tip goes away at
// the release of a button.
void ReadingMargin::mouseReleaseEvent(QMouseEvent* event) {
    // Read and cleared in one step, so one press brings at most one explanation. Letting go on
    // another line shows none.
    const int line = std::exchange(explainOnRelease_, -1);
    if (line < 0 || event->button() != Qt::LeftButton || line != lineAt(event->position().toPoint().y())) return;
    // Just below the mark, and up while the pointer stays by it.
    const QPoint mark = markCentre(line);
    // The tip stays while the pointer is in the rectangle: the full width, and 12 pixels above and
    // below the mark's centre.
    QToolTip::showText(mapToGlobal(mark + QPoint(0, kMarkWidth / 2)), view_.explanation(line), this,
                       QRect(0, mark.y() - kMarkWidth, width(), 2 * kMarkWidth));
}

// Takes its height from markCentre, so both kinds of mark line up on a row.
QPoint ReadingMargin::breakpointCentre(int line) const {
    return QPoint(kBreakpointWidth / 2, markCentre(line).y());
}

// Works with the reading hidden too; explanation is then empty unless the line has the fault, and
// showText with an empty text shows no tip.
bool ReadingMargin::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int line = lineAt(help->pos().y());
        if (line >= 0)
            QToolTip::showText(help->globalPos(), view_.explanation(line), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tolvik::editor
