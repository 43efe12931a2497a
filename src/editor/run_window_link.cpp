// The editor's calls into the run window.
#include "editor/run_window_link.h"

#include <QEventLoop>
#include <QLabel>

#include "encoding/big5_qstring.h"
#include "runwindow/application_setup.h"
#include "runwindow/buffers.h"
#include "runwindow/media/media_player.h"
#include "runwindow/run_in_window.h"
#include "runwindow/window/choice_dialog.h"
#include "runwindow/window/key_wait.h"
#include "runwindow/window/mouse_pick.h"
#include "runwindow/window/run_window.h"

namespace tolvik::editor {

using runwindow::TfrmMouse;

RunResult runInRunWindow(std::vector<std::string> lines, const QString& workingFolder, const QString& caption) {
    runwindow::TfrmRun window(std::move(lines), toBig5(workingFolder), caption, runwindow::processState());
    QEventLoop loop;
    window.setClosedHandler([&loop] { loop.quit(); });
    window.showForRun();
    loop.exec();
    return window.result();
}

namespace {

// Shows the sheet over `area` in `mode` with `hint`; returns it once the pick is
// done, its result labels filled.
const TfrmMouse& showSheet(const QRect& area, const QString& mode, const QString& hint) {
    TfrmMouse& sheet = runwindow::frmMouse();
    sheet.lblKind->setText(mode);
    sheet.lblHint->setText(hint);
    sheet.setGeometry(area);
    sheet.exec();
    return sheet;
}

int numberIn(const QLabel* label) {
    return label->text().toInt();
}

}  // namespace

QPoint pickPointOnSheet(const QRect& area, SheetPoint target) {
    const QString& hint = target == SheetPoint::Picture ? TfrmMouse::kHintPicture : TfrmMouse::kHintText;
    const TfrmMouse& sheet = showSheet(area, TfrmMouse::kModePoint, hint);
    return {numberIn(sheet.lblX), numberIn(sheet.lblY)};
}

QLine dragOnSheet(const QRect& area, SheetDrag shape) {
    const QString& mode = shape == SheetDrag::Line        ? TfrmMouse::kModeLine
                          : shape == SheetDrag::Rectangle ? TfrmMouse::kModeRectangle
                                                          : TfrmMouse::kModeEllipse;
    const TfrmMouse& sheet = showSheet(area, mode, TfrmMouse::kHintDrag);
    return {numberIn(sheet.lblSX), numberIn(sheet.lblSY), numberIn(sheet.lblEX), numberIn(sheet.lblEY)};
}

void prepareRunMedia() {
    runwindow::chooseMediaBackend();
}

void setUpApplicationForRuns(QApplication& application) {
    runwindow::setUpApplication(application);
}

void createRunDialogs() {
    runwindow::frmSelect();
    runwindow::frmInkey();
    runwindow::processBuffers();
    runwindow::frmMouse();
}

}  // namespace tolvik::editor
