// The line reading in the editor: beside each line the statement it runs (a margin
// with the statement's name in its kind's colour), a wavy underline and a margin
// mark on the lines whose reading differs from their writing, the explanation when
// the pointer rests on a line, a one-click fix where one is safe, and the fault of
// the last run explained beside its line. All of it is layout: nothing is written
// into the document. The reading itself is src/reading's, kept per line and read
// again only where the text changed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <span>
#include <string>
#include <vector>

#include "reading/program_check.h"

class QSyntaxHighlighter;
class QTextBlock;

namespace tolvik::editor {

class Breakpoints;
class FaultNote;
class ProgramEdit;
class ReadingMargin;

class LineReadingView : public QObject {
    Q_OBJECT
public:
    explicit LineReadingView(ProgramEdit& edit);
    ~LineReadingView() override;

    // Shows or hides it all; hidden, it reads nothing.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // The breakpoints the margin shows and sets with a click; the margin then stays,
    // narrow, while the reading is hidden.
    void setBreakpoints(Breakpoints* breakpoints);
    Breakpoints* breakpoints() const { return breakpoints_; }

    int lineCount() const { return reading_.lineCount(); }
    // The name beside a line ("顯示", "指定", "不會做任何事"), empty for a blank line.
    QString lineName(int line) const;
    QColor lineColour(int line) const;
    // The warnings of a line, in the order of their places.
    std::vector<reading::Warning> warningsOf(int line) const;
    std::span<const reading::Warning> lineWarnings(int line) const;
    // What the pointer resting on a line shows: what it reads as, told for a child,
    // an example, its warnings and the explanation of a fault on it.
    QString explanation(int line) const;
    // Applies the first fix of a line's warnings; false when it has none.
    bool fixLine(int line);

    // The fault that ended the last run: its line is marked, and its explanation
    // shown beside it until the text changes.
    void showFault(int line, const std::string& faultMessage);
    // A new run: the last one's fault is no longer shown.
    void clearFault();
    int faultLine() const { return faultLine_; }
    QString faultExplanation() const { return faultExplanation_; }
    // The note under the fault's line.
    FaultNote& faultNote() const { return *faultNote_; }

    // After a switch of the interface language: the names, warnings and the
    // fault's explanation again, in the new language.
    void refreshTexts();

    // The characters of a block's text that a warning's bytes cover.
    static std::pair<int, int> characterSpan(const QString& text, size_t start, size_t length);

signals:
    // The reading changed (after an edit, or shown again).
    void readingChanged();

private:
    // The margin is there while the reading or the breakpoints are.
    void placeMargin();
    void readAll();
    // The program as the run takes it: each paragraph a Big5 line.
    std::vector<std::string> documentLines() const;
    void documentChanged(int position, int removed, int added);
    void indexWarnings();
    void underlineChangedLines();
    // What a line's warnings are, to find the lines whose underline must change.
    size_t signatureAt(int line) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProgramEdit& edit_;
    QWidget* viewport_;  // the edit's, for telling its events apart
    ReadingMargin* margin_;
    FaultNote* faultNote_;
    Breakpoints* breakpoints_ = nullptr;
    QPointer<QSyntaxHighlighter> underline_;
    reading::ProgramReading reading_;
    std::vector<reading::Warning> warnings_;  // by line, then place
    std::vector<size_t> firstWarning_;        // per line, into warnings_; one more at the end
    std::vector<size_t> underlined_;          // per line, the signature of the warnings underlined
    bool shown_ = false;
    bool underlinePending_ = false;
    int blockCount_ = 0;
    int faultLine_ = -1;
    std::string faultMessage_;  // as the run gave it, to explain again in another language
    QString faultExplanation_;
};

}  // namespace tolvik::editor
