// The pop-up menu popCom of the program text: copy, paste and cut, then every
// statement and function of the language, ready-made. Most items insert the text
// of their row in the snippet tables; those below first ask for a text, a font, a
// colour or a file, or let the learner point at a place or drag out a shape on a
// white sheet over the editor. Each shows its hint in the status bar afterwards.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include <span>
#include <string_view>
#include <utility>

#include "editor/main_window.h"
#include "editor/rich_edit.h"
#include "editor/snippets.h"
#include "runwindow/window/mouse_pick.h"

namespace tolvik::editor {

using runwindow::TfrmMouse;

namespace {

using Command = void (TfrmMain::*)();

// The items whose text is not in the tables.
Command commandOf(const char* item) {
    static const std::pair<std::string_view, Command> kCommands[] = {
        {"ppInput", &TfrmMain::ppInputClick},     {"pcAskYN", &TfrmMain::pcAskYNClick},
        {"pcBack", &TfrmMain::pcBackClick},       {"pcShowPic", &TfrmMain::pcShowPicClick},
        {"pcMedia", &TfrmMain::pcMediaClick},     {"N30", &TfrmMain::N30Click},
        {"pcSetFont", &TfrmMain::pcSetFontClick}, {"pcTextOut", &TfrmMain::pcTextOutClick},
        {"pcLine", &TfrmMain::pcLineClick},       {"pcRect", &TfrmMain::pcRectClick},
        {"pcCircle", &TfrmMain::pcCircleClick},
    };
    for (const auto& [name, command] : kCommands)
        if (name == item) return command;
    return nullptr;
}

}  // namespace

void TfrmMain::createPopCom() {
    popCom = new QMenu(this);
    popCom->setObjectName(QStringLiteral("popCom"));
    auto clipboardItem = [this](const QString& name, const QString& caption, QKeySequence key,
                                void (TfrmMain::*click)()) {
        QAction* item = popCom->addAction(caption);
        item->setObjectName(name);
        item->setShortcut(key);  // shown; the main menu's item takes the key
        connect(item, &QAction::triggered, this, click);
        return item;
    };
    C2 = clipboardItem(QStringLiteral("C2"), QStringLiteral("複製(&C)"), Qt::CTRL | Qt::Key_C,
                       &TfrmMain::mEditCopyClick);
    N55 = clipboardItem(QStringLiteral("N55"), QStringLiteral("貼上(&P)"), Qt::CTRL | Qt::Key_V,
                        &TfrmMain::mEditPasteClick);
    X2 =
        clipboardItem(QStringLiteral("X2"), QStringLiteral("剪下(&X)"), Qt::CTRL | Qt::Key_X, &TfrmMain::mEditCutClick);
    popCom->addSeparator();

    auto addSnippets = [this](QMenu* menu, std::span<const Snippet> snippets) {
        for (const Snippet& snippet : snippets) {
            QAction* item = menu->addAction(QString::fromUtf8(snippet.caption));
            item->setObjectName(QString::fromLatin1(snippet.item));
            connect(item, &QAction::triggered, this, [this, &snippet] { snippetClick(snippet); });
        }
    };
    auto addSubmenu = [this, &addSnippets](const SnippetMenu& submenu) {
        QMenu* menu = popCom->addMenu(QString::fromUtf8(submenu.caption));
        menu->setObjectName(QString::fromLatin1(submenu.item));
        addSnippets(menu, submenu.snippets);
    };
    addSnippets(popCom, topSnippets());
    addSubmenu(colourMenu());
    popCom->addSeparator();
    for (const SnippetMenu& submenu : statementMenus()) addSubmenu(submenu);

    rihEdit->setPopupMenu(popCom);
}

void TfrmMain::snippetClick(const Snippet& snippet) {
    switch (snippet.kind) {
        case SnippetKind::Fixed:
            replaceSelection(QString::fromUtf8(snippet.text));
            break;
        case SnippetKind::Variable:
            replaceSelection(nextVariable() + QString::fromUtf8(snippet.text));
            break;
        case SnippetKind::Command:
            if (Command command = commandOf(snippet.item)) (this->*command)();
            break;
    }
    if (snippet.hint) stsMain->showMessage(QString::fromUtf8(snippet.hint));
}

// The counter only ever goes up: every variable snippet names a new variable.
QString TfrmMain::nextVariable() {
    return QString::fromUtf8(kVariablePrefix) + QString::number(++snippetCounter_);
}

// --- Snippets that ask for a text.

void TfrmMain::ppInputClick() {
    const QString variable = nextVariable();  // a cancelled box still uses up the number
    const QString prompt = dialogs_->inputBox(
        QStringLiteral("輸入提示訊息"), QStringLiteral("請輸入你想要讓使用者看到的提示訊息"), QStringLiteral("請輸入"));
    replaceSelection(variable + QStringLiteral(" = 輸入(\"") + prompt + QStringLiteral("\")"));
}

void TfrmMain::pcAskYNClick() {
    const QString variable = nextVariable();
    const QString question = dialogs_->inputBox(QStringLiteral("輸入提示訊息"),
                                                QStringLiteral("請輸入你想要讓使用者看到的提示訊息"), QString());
    replaceSelection(variable + QStringLiteral("  = 詢問是否(\"") + question + QStringLiteral("\")"));
}

// --- Snippets finished by the insert commands: a colour number or a file name.

void TfrmMain::pcBackClick() {
    replaceSelection(QStringLiteral("背景顏色 "));
    C1Click();
}

void TfrmMain::pcMediaClick() {
    replaceSelection(QStringLiteral("播放媒體 "));
    F1Click();
}

void TfrmMain::N30Click() {
    replaceSelection(QStringLiteral("執行軟體 "));
    F1Click();
}

// A cancelled font dialog leaves an empty text: the selection goes, nothing comes.
void TfrmMain::pcSetFontClick() {
    const std::optional<FontChoice> chosen = dialogs_->chooseFont();
    replaceSelection(chosen ? setFontSnippet(chosen->font, chosen->color) : QString());
}

// --- Snippets that pick places on the sheet.

TfrmMouse& TfrmMain::pickOnSheet(const QString& mode, const QString& hint) {
    TfrmMouse& sheet = runwindow::frmMouse();
    sheet.lblKind->setText(mode);
    sheet.lblHint->setText(hint);
    sheet.setGeometry(frameGeometry());  // the sheet covers the editor
    sheet.exec();
    return sheet;
}

void TfrmMain::pcShowPicClick() {
    const TfrmMouse& sheet = pickOnSheet(TfrmMouse::kModePoint, TfrmMouse::kHintPicture);
    replaceSelection(QStringLiteral("顯示圖形 ") + sheet.lblX->text() + QLatin1Char(',') + sheet.lblY->text() +
                     QLatin1Char(','));
    F1Click();
}

void TfrmMain::pcTextOutClick() {
    const TfrmMouse& sheet = pickOnSheet(TfrmMouse::kModePoint, TfrmMouse::kHintText);
    const QString text =
        dialogs_->inputBox(QStringLiteral("輸入要顯示的文字"), QStringLiteral("請輸入你想要顯示的文字"), QString());
    replaceSelection(QStringLiteral("螢幕輸出 ") + sheet.lblX->text() + QLatin1Char(',') + sheet.lblY->text() +
                     QStringLiteral(",\"") + text + QLatin1Char('"'));
}

void TfrmMain::dragSnippet(const QString& mode, const QString& statement, const QString& tail) {
    const TfrmMouse& sheet = pickOnSheet(mode, TfrmMouse::kHintDrag);
    const QStringList corners = {sheet.lblSX->text(), sheet.lblSY->text(), sheet.lblEX->text(), sheet.lblEY->text()};
    replaceSelection(statement + corners.join(QLatin1Char(',')) + tail);
}

void TfrmMain::pcLineClick() {
    dragSnippet(TfrmMouse::kModeLine, QStringLiteral("畫線 "), QStringLiteral(",\"黑色\",3"));
}

void TfrmMain::pcRectClick() {
    dragSnippet(TfrmMouse::kModeRectangle, QStringLiteral("畫方 "), QStringLiteral(",\"黑色\",\"黃色\",3"));
}

void TfrmMain::pcCircleClick() {
    dragSnippet(TfrmMouse::kModeEllipse, QStringLiteral("畫圓 "), QStringLiteral(",\"黑色\",\"黃色\",3"));
}

}  // namespace tolvik::editor
