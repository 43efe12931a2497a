// The editor's calls into the run window.
#include "editor/run_window_link.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "encoding/big5_qstring.h"
#include "reading/fault_explanation.h"
#include "runwindow/application_setup.h"
#include "runwindow/buffers.h"
#include "runwindow/media/media_player.h"
#include "runwindow/run_in_window.h"
#include "runwindow/window/mouse_pick_window.h"

namespace tolvik::editor {

using runwindow::MousePickWindow;

// Translates between the editor's plain values and the run window's own types. A run gathers its
// options and two message callbacks in a RunShowing and hands them over with the lines; PickSheet
// keeps one pick window and turns the editor's enums into that window's hints and shapes. The
// remaining functions pass start-up and language calls straight on.
RunResult runInRunWindow(std::vector<std::string> lines, int firstLine, const QString& workingFolder,
                         const QString& caption, runwindow::Stepper* stepper, QWidget* owner) {
    runwindow::RunShowing showing;
    showing.stepper = stepper;
    showing.owner = owner;
    // A stepped run draws on the surface a run over the whole screen would have,
    // so that its picture is the one F9 shows.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Without a screen the surface size keeps its default.
    if (screen) showing.surfaceSize = screen->geometry().size();
    // firstLine is captured by value, so the callback does not lean on this function's parameters.
    // The explanation comes back as Big5 and is converted for display.
    showing.explainFault = [firstLine](const std::string& message, const std::vector<std::string>& program, int line) {
        return fromBig5(reading::explainFault(message, reading::MessagePlace(program, line, firstLine)));
    };
    showing.explainMessage = [firstLine](const std::string& message, const std::vector<std::string>& program,
                                         int line) {
        return fromBig5(reading::explainMessage(message, reading::MessagePlace(program, line, firstLine)));
    };
    return runwindow::runInWindow(std::move(lines), toBig5(workingFolder), caption, showing);
}

PickSheet::PickSheet() : window_(std::make_unique<MousePickWindow>()) {}

// Defined here, where MousePickWindow is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
PickSheet::~PickSheet() = default;

std::optional<QPoint> PickSheet::pickPoint(const QRect& area, SheetPoint target) {
    return window_->pickPoint(
        area, target == SheetPoint::Picture ? MousePickWindow::kHintPicture : MousePickWindow::kHintText);
}

std::optional<QLine> PickSheet::drag(const QRect& area, SheetDrag shape) {
    // The last branch takes whatever is neither Line nor Rectangle, so a new SheetDrag value would
    // be drawn as an ellipse until it gets its own case.
    const MousePickWindow::DragShape drawn = shape == SheetDrag::Line        ? MousePickWindow::DragShape::Line
                                             : shape == SheetDrag::Rectangle ? MousePickWindow::DragShape::Rectangle
                                                                             : MousePickWindow::DragShape::Ellipse;
    return window_->drag(drawn, area);
}

void prepareRunMedia() {
    runwindow::chooseMediaBackend();
}

void setUpApplicationForRuns(QApplication& application) {
    runwindow::setUpApplication(application);
}

void useInterfaceLanguage(InterfaceLanguage language) {
    runwindow::installInterfaceLanguage(language);
}

// Called for its effect alone; nothing is kept of what the call returns.
void createRunBuffers() {
    runwindow::processBuffers();
}

}  // namespace tolvik::editor
