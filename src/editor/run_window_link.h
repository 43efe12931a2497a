// Every use the editor makes of the run window and its dialogs, in one place:
// running program lines in a run window (held by a stepper, for a stepped run),
// the white sheet on which snippets pick a point or drag out a shape, and the
// run's windows created at start. Apart from the stepper (editor/stepping), the
// rest of the editor sees plain values only (RunResult, QPoint, QLine).
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/interpreter.h"
#include "reading/interface_language.h"
#include "runwindow/stepping/stepper.h"

class QApplication;
class QWidget;

namespace tolvik::runwindow {
class MousePickWindow;
}  // namespace tolvik::runwindow

namespace tolvik::editor {

// What holds a stepped run before its lines (editor/stepping drives it).
using runwindow::Stepper;

// Runs `lines` (Big5) in a new run window shown modally over the whole screen,
// titled `caption`, and returns how the run ended once the learner has closed the
// window; a fault's box, and the language's message boxes, say what they mean for
// a child, naming lines as they stand in the text: `lines` start at its line
// `firstLine` (0-based). The window lives for this
// one run; what lives across runs (variables, buffers) stays. With a `stepper`,
// the run is held before its lines with no window of its own instead: the stepper
// hands on its pictures, its dialogs come up over `owner`, the editor stays
// usable, and the run returns as soon as it has ended.
RunResult runInRunWindow(std::vector<std::string> lines, int firstLine, const QString& workingFolder,
                         const QString& caption, runwindow::Stepper* stepper, QWidget* owner);

// What the learner points at on the sheet.
enum class SheetPoint { Picture, Text };
// The shape the sheet draws while the learner drags.
enum class SheetDrag { Line, Rectangle, Ellipse };

// The white sheet laid over the editor, on which the snippets let the learner
// point at a place or drag out a shape. Keep one for the editor's life: a
// rectangle or ellipse drag starts with the outline the last drag left.
class PickSheet {
public:
    PickSheet();
    ~PickSheet();
    PickSheet(const PickSheet&) = delete;
    PickSheet& operator=(const PickSheet&) = delete;

    // Shows the sheet over `area` (screen coordinates) with its instruction until
    // the learner clicks; the point is in the sheet's coordinates. Nothing when the
    // sheet was closed without a pick.
    std::optional<QPoint> pickPoint(const QRect& area, SheetPoint target);
    // The same for a drag: from where the button went down to where it came up.
    std::optional<QLine> drag(const QRect& area, SheetDrag shape);

private:
    std::unique_ptr<runwindow::MousePickWindow> window_;
};

// Before the application exists: the media back end of the runs.
void prepareRunMedia();
// Once it exists: what every window needs of it (fonts, the interface language).
void setUpApplicationForRuns(QApplication& application);
// Puts the whole interface, the run's windows included, into `language`.
void useInterfaceLanguage(InterfaceLanguage language);
// The off-screen buffers of the runs, made at start; they live for the whole
// program.
void createRunBuffers();

}  // namespace tolvik::editor
