// What the editor inserts ready-made: the statements and functions of the pop-up
// menu with their status-bar hints, the colour names, the text of the font
// statement built from a chosen font, and the twenty symbols of the symbol bar.
// Data and text only; the snippet menu and the symbol bar are built from it.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <span>

#include "interpreter/statements.h"

namespace tolvik::editor {

// How a snippet comes by its text.
enum class SnippetKind {
    Fixed,     // inserts `text` as it stands
    Variable,  // inserts "變數", the raised snippet counter, then `text`
    Command,   // the snippet menu asks, picks or builds the text in the item's own handler
};

// One item of the pop-up menu. A line break in `text` starts a new program line.
struct Snippet {
    const char* item;     // the menu item's name ("pcLine"), its object name in the menu
    const char* caption;  // as the menu shows it
    SnippetKind kind;
    const char* text;  // Fixed and Variable only
    const char* hint;  // shown in the status bar after the insertion; nullptr: none
    // The statement the inserted line runs as, for a snippet of a statement.
    std::optional<Statement> statement = std::nullopt;
};

// A submenu of the pop-up menu.
struct SnippetSubmenu {
    const char* item;
    const char* caption;
    std::span<const Snippet> snippets;
};

// The name every variable snippet starts with.
inline constexpr const char* kVariablePrefix = "變數";

// The snippets right in the pop-up menu, below the clipboard items.
std::span<const Snippet> topSnippets();
// The colour names (N31 "顏色文字"), which follows the top snippets.
const SnippetSubmenu& colourMenu();
// The statement and function menus, in their order below the separator.
std::span<const SnippetSubmenu> statementMenus();
// Every snippet of the menu named `item`, or nullptr.
const Snippet* findSnippet(const QString& item);

// The font statement for a chosen font: "設定字型 \"name\",size,colour" and the four
// style words in their places ("粗體", "斜體", "底線", "刪除線"), empty where the
// font lacks the style.
QString setFontSnippet(const QFont& font, const QColor& color);

// A colour as the language writes it as a number: red + 256 × green + 65536 × blue.
int colourNumber(const QColor& color);

// The sixteen named colours of the language, in the order of the colour names
// menu.
struct MenuColour {
    QString name;
    QColor color;
};
std::span<const MenuColour> menuColours();

// A button of the symbol bar tlbSign: its name and its one full-width character.
struct SignButton {
    const char* name;  // "ToolButton3"
    QString symbol;
};
std::span<const SignButton> signButtons();

}  // namespace tolvik::editor
