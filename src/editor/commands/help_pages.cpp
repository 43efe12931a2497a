// The help pages.
#include "editor/commands/help_pages.h"

#include <QtGlobal>

#include "editor/commands/help_window.h"

namespace tolvik::editor {

namespace {

// A fixed table describes the help entries and is handed out as a view, which stays valid for the
// whole run because the table is static. Requests to open a page are passed straight to the one
// help window.
const HelpPage kHelpPages[] = {
    {"mHelpHow", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "Tolvik說明(&H)"), Qt::Key_F1, kMainHelpPage},
    {"mHelpCom", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "Tolvik指令集(&C)"), 0, "Command.htm"},
    {"mHelpFun", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "Tolvik函數集(&F)"), 0, "Function.htm"},
    {"mHelpLimit", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "Tolvik的限制(&L)"), 0, "Limit.htm"},
};

}  // namespace

std::span<const HelpPage> helpPages() {
    return kHelpPages;
}

void openHelpPage(const QString& helpFolder, const QString& page, const QString& anchor) {
    HelpWindow::instance()->showPage(helpFolder, page, anchor);
}

}  // namespace tolvik::editor
