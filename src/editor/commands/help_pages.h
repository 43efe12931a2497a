// The Help menu's pages: four HTML files in the help folder, opened in the browser
// by their file addresses. The browser reports a page that is missing.
#pragma once

#include <QString>

#include <span>

namespace tolvik::editor {

struct HelpPage {
    const char* item;  // the menu item's object name
    const char* caption;
    int key;  // 0: none
    const char* page;
};

// The pages in the order of the Help menu.
std::span<const HelpPage> helpPages();

// The page that F1 and the About box's "本程式的說明" open.
inline constexpr const char* kMainHelpPage = "HelpMain.htm";

// Opens `page` of `helpFolder` (ending with "/") in the browser.
void openHelpPage(const QString& helpFolder, const QString& page);

}  // namespace tolvik::editor
