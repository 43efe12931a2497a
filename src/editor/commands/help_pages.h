// The Help menu's pages: four HTML files in the help folder, opened in the
// program's own help window, which also reports a page that is missing.
#pragma once

#include <QString>

#include <span>

namespace tolvik::editor {

struct HelpPage {
    const char* item;     // the menu item's object name
    const char* caption;  // the source text, translated in the main window's context
    int key;              // 0: none
    const char* page;
};

// The pages in the order of the Help menu.
std::span<const HelpPage> helpPages();

// The page that F1 and the About box's "本程式的說明" open.
inline constexpr const char* kMainHelpPage = "HelpMain.htm";

// Opens `page` of `helpFolder` (ending with "/") in the help window, at `anchor`
// when one is given.
void openHelpPage(const QString& helpFolder, const QString& page, const QString& anchor = {});

}  // namespace tolvik::editor
