// The snippet menu and the snippets that ask, pick or build their text.
#include "editor/commands/snippet_menu.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

#include <utility>

#include "editor/commands/insert_commands.h"
#include "editor/commands/snippets.h"
#include "editor/document/program_edit.h"
#include "editor/language/interface_texts.h"
#include "editor/run_window_link.h"
#include "editor/workspace.h"

namespace tolvik::editor {

namespace {

// The copy, paste and cut items; they show the keys of the Edit menu's items,
// which take the keys.
struct ClipboardItem {
    // Becomes the action's objectName.
    const char* name;
    const char* caption;
    QKeyCombination key;
    // A QTextEdit member, called on the program text when the item is chosen.
    void (QTextEdit::*command)();
};
const ClipboardItem kClipboardItems[] = {
    {"C2", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "複製(&C)"), Qt::CTRL | Qt::Key_C, &QTextEdit::copy},
    {"N55", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "貼上(&P)"), Qt::CTRL | Qt::Key_V, &QTextEdit::paste},
    {"X2", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "剪下(&X)"), Qt::CTRL | Qt::Key_X, &QTextEdit::cut},
};

// The context of the menu's texts in the translations.
constexpr const char* kContext = "tolvik::editor::SnippetMenu";

// Joins the numbers the way the statements write them, without spaces or a comma at the end: {12,
// 34} gives "12,34".
QString coordinates(std::initializer_list<int> numbers) {
    QStringList texts;
    for (int number : numbers) texts << QString::number(number);
    return texts.join(QLatin1Char(','));
}

}  // namespace

// Builds the whole menu once, in the order it is shown: clipboard items, top snippets, colour
// names, then the statement submenus. The QMenu is a child of `window`, which deletes it, so menu_
// is a plain pointer.
SnippetMenu::SnippetMenu(Workspace& workspace, InsertCommands& insert, QWidget* window)
    : workspace_(workspace), insert_(insert), window_(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("popCom"));
    for (const ClipboardItem& item : kClipboardItems) {
        QAction* action = menu_->addAction(QString());
        action->setObjectName(QString::fromLatin1(item.name));
        setInterfaceText(action, TextRole::Text, kContext, item.caption);
        action->setShortcut(item.key);
        // The member pointer is copied into the handler, while workspace_.edit is read at each
        // click.
        connect(action, &QAction::triggered, this, [this, command = item.command] { (workspace_.edit->*command)(); });
    }
    menu_->addSeparator();

    auto addSubmenu = [this](const SnippetSubmenu& submenu) {
        QMenu* menu = menu_->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(submenu.item));
        setInterfaceText(menu, TextRole::Text, kContext, submenu.caption);
        addSnippets(menu, submenu.snippets);
    };
    addSnippets(menu_, topSnippets());
    addSubmenu(colourMenu());
    menu_->addSeparator();
    for (const SnippetSubmenu& submenu : statementMenus()) addSubmenu(submenu);

    workspace_.edit->setPopupMenu(menu_);
}

// Defined here because the header only declares PickSheet, and the unique_ptr needs the whole type
// to delete the sheet.
SnippetMenu::~SnippetMenu() = default;

void SnippetMenu::addSnippets(QMenu* menu, std::span<const Snippet> snippets) {
    for (const Snippet& snippet : snippets) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(QString::fromLatin1(snippet.item));
        setInterfaceText(item, TextRole::Text, kContext, snippet.caption);
        // The handler keeps a reference to the table row, not a copy, so the rows must outlive the
        // menu. Those of snippets.cpp do: they are static.
        connect(item, &QAction::triggered, this, [this, &snippet] { choose(snippet); });
    }
}

// Looks the handler up by the row's item name; nullptr when there is none. A new row of kind
// Command needs its entry here too, or choosing it inserts nothing and shows only its hint.
SnippetMenu::Command SnippetMenu::commandFor(std::string_view item) {
    static const std::pair<std::string_view, Command> kCommands[] = {
        {"ppInput", &SnippetMenu::input},           {"pcAskYN", &SnippetMenu::askYesNo},
        {"pcBack", &SnippetMenu::backgroundColour}, {"pcShowPic", &SnippetMenu::showPicture},
        {"pcMedia", &SnippetMenu::playMedia},       {"N30", &SnippetMenu::startProgram},
        {"pcSetFont", &SnippetMenu::setFont},       {"pcTextOut", &SnippetMenu::textOut},
        {"pcLine", &SnippetMenu::drawLine},         {"pcRect", &SnippetMenu::drawRectangle},
        {"pcCircle", &SnippetMenu::drawEllipse},
    };
    for (const auto& [name, command] : kCommands)
        if (name == item) return command;
    return nullptr;
}

// Fixed rows go in as they stand, Variable rows get a new variable's name in front, and Command
// rows leave the inserting to their own handler.
void SnippetMenu::choose(const Snippet& snippet) {
    ProgramEdit& edit = *workspace_.edit;
    switch (snippet.kind) {
        case SnippetKind::Fixed:
            edit.replaceSelection(QString::fromUtf8(snippet.text));
            break;
        case SnippetKind::Variable:
            edit.replaceSelection(nextVariable() + QString::fromUtf8(snippet.text));
            break;
        case SnippetKind::Command:
            if (Command command = commandFor(snippet.item)) (this->*command)();
            break;
    }
    // Shown after a cancelled command as well. A row without a hint leaves the status bar alone.
    // tr() looks in this class's context, the one the rows are marked with.
    if (snippet.hint) workspace_.statusBar->showMessage(tr(snippet.hint));
}

// The number only ever goes up: every variable snippet names a new variable.
QString SnippetMenu::nextVariable() {
    // Counted up before use, so the first name after startUp() ends in 1.
    return QString::fromUtf8(kVariablePrefix) + QString::number(++variableNumber_);
}

// --- Snippets that ask for a text.

void SnippetMenu::input() {
    const QString variable = nextVariable();  // a cancelled box still uses up the number
    const QString prompt = workspace_.ask().inputBox(tr("輸入提示訊息"), tr("請輸入你想要讓使用者看到的提示訊息"),
                                                     QStringLiteral("請輸入"));
    // With the variable 變數1 and the prompt 請輸入 this inserts 變數1 = 輸入("請輸入").
    workspace_.edit->replaceSelection(variable + QStringLiteral(" = 輸入(\"") + prompt + QStringLiteral("\")"));
}

void SnippetMenu::askYesNo() {
    const QString variable = nextVariable();
    const QString question =
        workspace_.ask().inputBox(tr("輸入提示訊息"), tr("請輸入你想要讓使用者看到的提示訊息"), QString());
    workspace_.edit->replaceSelection(variable + QStringLiteral("  = 詢問是否(\"") + question + QStringLiteral("\")"));
}

// A cancelled font dialog leaves an empty text: the selection goes, nothing comes.
void SnippetMenu::setFont() {
    const std::optional<FontChoice> chosen = workspace_.ask().chooseFont();
    workspace_.edit->replaceSelection(chosen ? setFontSnippet(chosen->font, chosen->color) : QString());
}

// --- Snippets finished by the Insert menu's commands: a colour number or a file name.

void SnippetMenu::backgroundColour() {
    // The keyword and its space go in first, since the insert command adds only the value after
    // them. Nothing here takes the keyword back if no value follows.
    workspace_.edit->replaceSelection(QStringLiteral("背景顏色 "));
    insert_.insertColourNumber();
}

void SnippetMenu::playMedia() {
    workspace_.edit->replaceSelection(QStringLiteral("播放媒體 "));
    insert_.insertFileName();
}

void SnippetMenu::startProgram() {
    workspace_.edit->replaceSelection(QStringLiteral("執行軟體 "));
    insert_.insertFileName();
}

// --- Snippets that pick places on the sheet, which covers the editor window.

PickSheet& SnippetMenu::sheet() {
    // Made without a parent, so sheet_ owns it; later picks use the same sheet again.
    if (!sheet_) sheet_ = std::make_unique<PickSheet>();
    return *sheet_;
}

// A sheet closed without a pick inserts nothing.
void SnippetMenu::showPicture() {
    // The window's frame is read at each pick, so the sheet follows a window that was moved or
    // resized.
    const std::optional<QPoint> at = sheet().pickPoint(window_->frameGeometry(), SheetPoint::Picture);
    if (!at) return;
    // Ends in a comma for the file name to follow: a pick at (40, 25) leaves 顯示圖形 40,25, before
    // insertFileName() runs.
    workspace_.edit->replaceSelection(QStringLiteral("顯示圖形 ") + coordinates({at->x(), at->y()}) + QLatin1Char(','));
    insert_.insertFileName();
}

// The place comes first, so a closed sheet asks for no text. A pick at (20, 25) and the text 你好
// give 螢幕輸出 20,25,"你好".
void SnippetMenu::textOut() {
    const std::optional<QPoint> at = sheet().pickPoint(window_->frameGeometry(), SheetPoint::Text);
    if (!at) return;
    const QString text = workspace_.ask().inputBox(tr("輸入要顯示的文字"), tr("請輸入你想要顯示的文字"), QString());
    workspace_.edit->replaceSelection(QStringLiteral("螢幕輸出 ") + coordinates({at->x(), at->y()}) +
                                      QStringLiteral(",\"") + text + QLatin1Char('"'));
}

// The tail holds the line colour and the width; the rectangle and the ellipse have a fill colour
// between the two, in the order their hints give.
void SnippetMenu::drawLine() {
    insertDrag(SheetDrag::Line, QStringLiteral("畫線 "), QStringLiteral(",\"黑色\",3"));
}

void SnippetMenu::drawRectangle() {
    insertDrag(SheetDrag::Rectangle, QStringLiteral("畫方 "), QStringLiteral(",\"黑色\",\"黃色\",3"));
}

void SnippetMenu::drawEllipse() {
    insertDrag(SheetDrag::Ellipse, QStringLiteral("畫圓 "), QStringLiteral(",\"黑色\",\"黃色\",3"));
}

// The ends go in as the sheet returns them, with no sorting here. For a rectangle from (5, 5) to
// (50, 60) the text is 畫方 5,5,50,60,"黑色","黃色",3.
void SnippetMenu::insertDrag(SheetDrag shape, const QString& statement, const QString& tail) {
    const std::optional<QLine> drag = sheet().drag(window_->frameGeometry(), shape);
    if (!drag) return;
    workspace_.edit->replaceSelection(statement + coordinates({drag->x1(), drag->y1(), drag->x2(), drag->y2()}) + tail);
}

}  // namespace tolvik::editor
