// The help pages.
#include "editor/commands/help_pages.h"

#include "editor/commands/help_window.h"

namespace tolvik::editor {

namespace {

const HelpPage kHelpPages[] = {
    {"mHelpHow", "Tolvik說明(&H)", Qt::Key_F1, kMainHelpPage},
    {"mHelpCom", "Tolvik指令集(&C)", 0, "Command.htm"},
    {"mHelpFun", "Tolvik函數集(&F)", 0, "Function.htm"},
    {"mHelpLimit", "Tolvik的限制(&L)", 0, "Limit.htm"},
};

}  // namespace

std::span<const HelpPage> helpPages() {
    return kHelpPages;
}

void openHelpPage(const QString& helpFolder, const QString& page, const QString& anchor) {
    HelpWindow::instance()->showPage(helpFolder, page, anchor);
}

}  // namespace tolvik::editor
