// The main window: its layout, one setup function per menu and bar, the start-up
// work and the close.
#include "editor/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <span>

#include "editor/commands/find_replace.h"
#include "editor/commands/format_commands.h"
#include "editor/commands/help_pages.h"
#include "editor/commands/help_topics.h"
#include "editor/commands/insert_commands.h"
#include "editor/commands/printing.h"
#include "editor/commands/run_commands.h"
#include "editor/commands/snippet_menu.h"
#include "editor/commands/snippets.h"
#include "editor/dialogs/about_box.h"
#include "editor/document/crash_recovery.h"
#include "editor/document/program_document.h"
#include "editor/document/program_edit.h"
#include "editor/language/interface_texts.h"
#include "editor/language/language_setting.h"
#include "editor/reading/line_reading_view.h"
#include "editor/run_window_link.h"
#include "editor/stepping/step_commands.h"
#include "editor/stepping/step_panel.h"
#include "editor/tool_icons.h"

namespace tolvik::editor {

namespace {

// A tool bar button that does what a menu item does, with the standard icon of
// that command.
struct MenuButton {
    const char* name;
    const char* hint;
    const char* item;  // the menu item's object name
    const char* icon;
};

// The context of the window's texts in the translations.
constexpr const char* kContext = "tolvik::editor::MainWindow";

const MenuButton kFileAndEditButtons[] = {
    {"tblFileNew", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "開啟新檔"), "mFileNew", "document-new"},
    {"tblFileOpen", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "開啟舊檔"), "mFileOld", "document-open"},
    {"tlbFileSave", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "儲存檔案"), "mFileSave", "document-save"},
    {"tlbFilePrint", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "列印程式"), "mFilePrint", "document-print"},
    {nullptr, nullptr, nullptr, {}},
    {"tlbEditCut", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "剪下"), "mEditCut", "edit-cut"},
    {"tlbEditCopy", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "複製"), "mEditCopy", "edit-copy"},
    {"tlbEditPaste", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "貼上"), "mEditPaste", "edit-paste"},
    {"tlbEditFind", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "尋找文字"), "mEditFind", "edit-find"},
    {"tlbEditUndo", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "復原"), "mEditUndo", "edit-undo"},
    {"tlbEditRedo", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "重做"), "mEditRedo", "edit-redo"},
    {nullptr, nullptr, nullptr, {}},
    {"tlbRun", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "執行程式"), "mRunRun", "media-playback-start"},
};
const MenuButton kFormatCopyButtons[] = {
    {"ToolButton25", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "複製格式"), "mEditCForm", kCopyFormatIcon},
    {"ToolButton26", QT_TRANSLATE_NOOP("tolvik::editor::MainWindow", "貼上格式"), "mEditPForm", kPasteFormatIcon},
};

QToolBar* addBar(QMainWindow* window, const QString& name) {
    QToolBar* bar = window->addToolBar(name);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFixedHeight(28);
    return bar;
}

}  // namespace

MainWindow::MainWindow(AppPaths paths, QWidget* parent) : QMainWindow(parent), paths_(std::move(paths)) {
    setObjectName(QStringLiteral("frmMain"));
    menuBar()->setObjectName(QStringLiteral("mmuMenu"));
    workspace_.edit = new ProgramEdit(this);
    setCentralWidget(workspace_.edit);
    workspace_.lineReading = new LineReadingView(*workspace_.edit);
    workspace_.statusBar = statusBar();
    workspace_.statusBar->setObjectName(QStringLiteral("stsMain"));
    workspace_.dialogs = std::make_unique<QtEditorDialogs>(this);
    workspace_.workingFolder = paths_.workingFolder;
    toolBar_ = addBar(this, QStringLiteral("tlbTools"));
    toolBar_->setIconSize(QSize(20, 20));
    addToolBarBreak();
    symbolBar_ = addBar(this, QStringLiteral("tlbSign"));
    // The bars' names, as the menu of a right click on them lists them.
    setInterfaceText(toolBar_, TextRole::Title, kContext, QT_TR_NOOP("工具列"));
    setInterfaceText(symbolBar_, TextRole::Title, kContext, QT_TR_NOOP("符號表"));

    document_ = std::make_unique<ProgramDocument>(workspace_, paths_.settingsFile);
    insert_ = std::make_unique<InsertCommands>(workspace_);
    run_ = std::make_unique<RunCommands>(workspace_, *document_, this);
    findReplace_ = std::make_unique<FindReplace>(workspace_, this);
    formatting_ = std::make_unique<FormatCommands>(workspace_);
    snippetMenu_ = std::make_unique<SnippetMenu>(workspace_, *insert_, this);
    recovery_ = std::make_unique<CrashRecovery>(workspace_, *document_, paths_.recoveryFolder);
    workspace_.recovery = recovery_.get();
    connect(document_.get(), &ProgramDocument::captionChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(document_->caption());

    setupFileActions();
    setupEditActions();
    setupViewActions();
    setupInsertActions();
    setupRunActions();
    setupHelpActions();
    setupToolBar();
    setupSymbolBar();
    // A program that leaves the editor takes the word on its last run along.
    connect(document_.get(), &ProgramDocument::programReplaced, this, [this] {
        workspace_.clearRunEnd();
        stepping_->panel().clear();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::setAboutBox(AboutBox* about) {
    aboutBox_ = about;
}

void MainWindow::setDialogs(std::unique_ptr<EditorDialogs> dialogs) {
    workspace_.dialogs = std::move(dialogs);
}

QMenu* MainWindow::addMenu(const char* name, const char* title) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    setInterfaceText(menu, TextRole::Text, kContext, title);
    return menu;
}

// Every caption shows exactly as written, its "&" marking the access key.
QAction* MainWindow::addItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& key) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (caption) setInterfaceText(action, TextRole::Text, kContext, caption);
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

QAction* MainWindow::item(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

void MainWindow::setupFileActions() {
    QMenu* menu = addMenu("mFile", QT_TR_NOOP("檔案(&F)"));
    ProgramDocument* document = document_.get();
    connect(addItem(menu, "mFileNew", QT_TR_NOOP("開新檔案(&N)"), Qt::CTRL | Qt::Key_N), &QAction::triggered, document,
            &ProgramDocument::newProgram);
    connect(addItem(menu, "mFileOld", QT_TR_NOOP("開啟舊檔(&O)"), Qt::CTRL | Qt::Key_O), &QAction::triggered, document,
            &ProgramDocument::open);
    connect(addItem(menu, "mFileSave", QT_TR_NOOP("儲存檔案(&S)"), Qt::CTRL | Qt::Key_S), &QAction::triggered, document,
            [document] { document->save(); });
    connect(addItem(menu, "mFileAs", QT_TR_NOOP("另存新檔(&A)")), &QAction::triggered, document,
            [document] { document->saveAs(); });
    menu->addSeparator();
    connect(addItem(menu, "mFilePrint", QT_TR_NOOP("列印(&P)"), Qt::CTRL | Qt::Key_P), &QAction::triggered, this,
            &MainWindow::print);
    connect(addItem(menu, "mFilePreview", QT_TR_NOOP("預覽列印(&V)")), &QAction::triggered, this,
            [this] { showPrintPreview(*workspace_.edit->document(), document_->fileName(), this); });
    menu->addSeparator();
    // The recent files, FF1 to FF5: hidden until the list fills them.
    for (int i = 1; i <= RecentFiles::kShown; ++i) {
        QAction* recent = addItem(menu, qPrintable(QStringLiteral("FF%1").arg(i)), nullptr);
        recent->setVisible(false);
        connect(recent, &QAction::triggered, document, [document, recent] { document->openRecent(recent->text()); });
    }
    connect(document, &ProgramDocument::recentFilesChanged, this, &MainWindow::showRecentFiles);
    menu->addSeparator();
    connect(addItem(menu, "X1", QT_TR_NOOP("結束(&X)")), &QAction::triggered, this, &QWidget::close);
}

// An item stays once shown: the list never gets shorter.
void MainWindow::showRecentFiles(const QStringList& paths) {
    for (int i = 0; i < paths.size(); ++i) {
        QAction* recent = item(qPrintable(QStringLiteral("FF%1").arg(i + 1)));
        recent->setText(paths[i]);
        recent->setVisible(true);
    }
}

void MainWindow::print() {
    QString error;
    const QTextDocument& text = *workspace_.edit->document();
    const bool printed = printFile_.isEmpty()
                             ? printWithDialog(text, document_->fileName(), workspace_.workingFolder, this, error)
                             : printToPdf(text, document_->fileName(), printFile_, error);
    if (!printed) workspace_.ask().showError(error);
}

void MainWindow::setupEditActions() {
    QMenu* menu = addMenu("mEdit", QT_TR_NOOP("編輯(&E)"));
    ProgramEdit* edit = workspace_.edit;
    connect(addItem(menu, "mEditUndo", QT_TR_NOOP("復原(&U)"), Qt::CTRL | Qt::Key_Z), &QAction::triggered, edit,
            &QTextEdit::undo);
    // Redo keeps the key the text knows for it: Ctrl+Y deletes the line.
    connect(addItem(menu, "mEditRedo", QT_TR_NOOP("重做(&D)"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &QAction::triggered,
            edit, &QTextEdit::redo);
    menu->addSeparator();
    connect(addItem(menu, "mEditCut", QT_TR_NOOP("剪下(&T)"), Qt::CTRL | Qt::Key_X), &QAction::triggered, edit,
            &QTextEdit::cut);
    QAction* copy = addItem(menu, "mEditCopy", QT_TR_NOOP("複製(&C)"), Qt::CTRL | Qt::Key_C);
    setInterfaceText(copy, TextRole::StatusTip, kContext, QT_TR_NOOP("把文字複製到剪貼簿"));
    connect(copy, &QAction::triggered, edit, &QTextEdit::copy);
    connect(addItem(menu, "mEditPaste", QT_TR_NOOP("貼上(&P)"), Qt::CTRL | Qt::Key_V), &QAction::triggered, edit,
            &QTextEdit::paste);
    connect(addItem(menu, "mEditAll", QT_TR_NOOP("全選(&A)"), Qt::CTRL | Qt::Key_A), &QAction::triggered, edit,
            &QTextEdit::selectAll);
    menu->addSeparator();
    FormatCommands* formatting = formatting_.get();
    connect(addItem(menu, "mEditCForm", QT_TR_NOOP("複製格式(&O)"), Qt::Key_F2), &QAction::triggered, formatting,
            &FormatCommands::copyFormat);
    // F3 is find next, the key everybody knows for it; pasting a format moves to Shift+F3.
    connect(addItem(menu, "mEditPForm", QT_TR_NOOP("貼上格式(&B)"), Qt::SHIFT | Qt::Key_F3), &QAction::triggered,
            formatting, &FormatCommands::pasteFormat);
    menu->addSeparator();
    FindReplace* findReplace = findReplace_.get();
    connect(addItem(menu, "mEditFind", QT_TR_NOOP("尋找(&F)"), Qt::CTRL | Qt::Key_F), &QAction::triggered, findReplace,
            &FindReplace::showFindDialog);
    connect(addItem(menu, "mEditNext", QT_TR_NOOP("找下一個(&N)"), Qt::Key_F3), &QAction::triggered, findReplace,
            &FindReplace::findNext);
    connect(addItem(menu, "mEditReplace", QT_TR_NOOP("取代(&R)"), Qt::CTRL | Qt::Key_H), &QAction::triggered,
            findReplace, &FindReplace::showReplaceDialog);
}

// Each item flips its tick, then shows or hides its bar; a hidden bar gives its
// room to the editor. All are ticked at start.
void MainWindow::setupViewActions() {
    QMenu* menu = addMenu("V1", QT_TR_NOOP("檢視(&V)"));
    const std::pair<QAction*, QWidget*> toggles[] = {
        {addItem(menu, "N51", QT_TR_NOOP("工具列(&T)")), toolBar_},
        {addItem(menu, "N52", QT_TR_NOOP("符號表(&S)")), symbolBar_},
        {addItem(menu, "N53", QT_TR_NOOP("狀態列(&B)")), workspace_.statusBar},
    };
    for (const auto& [toggle, bar] : toggles) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
        connect(toggle, &QAction::triggered, bar, &QWidget::setVisible);
    }
    QAction* flat = addItem(menu, "Office1", QT_TR_NOOP("像Office 的工具列"));
    flat->setCheckable(true);
    flat->setChecked(true);
    connect(flat, &QAction::triggered, this, &MainWindow::setFlatButtons);
    // Beside each line, how the computer reads it; the learner may turn it off.
    menu->addSeparator();
    QAction* reading = addItem(menu, "mViewReading", QT_TR_NOOP("每一行的解讀(&L)"));
    reading->setCheckable(true);
    reading->setChecked(workspace_.lineReading->isShown());
    connect(reading, &QAction::triggered, workspace_.lineReading, &LineReadingView::setShown);
    menu->addSeparator();
    addLanguageItems(menu);
}

// The interface languages, each named in its own language so that a person who
// cannot read the other finds it.
void MainWindow::addLanguageItems(QMenu* viewMenu) {
    QMenu* menu = viewMenu->addMenu(QString());
    menu->setObjectName(QStringLiteral("mViewLanguage"));
    setInterfaceText(menu, TextRole::Text, kContext, QT_TR_NOOP("介面語言(&G)"));
    auto* group = new QActionGroup(menu);
    const std::pair<const char*, InterfaceLanguage> languages[] = {
        {"mViewChinese", InterfaceLanguage::Chinese},
        {"mViewEnglish", InterfaceLanguage::English},
    };
    for (const auto& [name, language] : languages) {
        QAction* choice = menu->addAction(language == InterfaceLanguage::English ? QStringLiteral("English")
                                                                                 : QStringLiteral("繁體中文"));
        choice->setObjectName(QString::fromLatin1(name));
        choice->setCheckable(true);
        choice->setChecked(interfaceLanguage() == language);
        group->addAction(choice);
        // A copy: clang 14 cannot capture a structured binding.
        connect(choice, &QAction::triggered, this, [this, chosen = language] { chooseLanguage(chosen); });
    }
}

// The interface changes at once, the run's windows and Qt's dialogs with it, and
// the choice is kept for the next start.
void MainWindow::chooseLanguage(InterfaceLanguage language) {
    saveChosenLanguage(paths_.preferencesFile(), language);
    if (language != interfaceLanguage()) useInterfaceLanguage(language);
}

// After a switch: every kept text again, and the texts made from the program and
// the reading (the caption, the margin, the hovers, the fault note) anew.
void MainWindow::retranslateUi() {
    retranslate(this);
    // The group unticks the other.
    item(interfaceLanguage() == InterfaceLanguage::English ? "mViewEnglish" : "mViewChinese")->setChecked(true);
    setWindowTitle(document_->caption());
    workspace_.lineReading->refreshTexts();
    workspace_.retranslateStatus();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QMainWindow::changeEvent(event);
}

// Flat buttons, or raised ones, on both tool bars.
void MainWindow::setFlatButtons(bool flat) {
    for (QToolBar* bar : {toolBar_, symbolBar_})
        for (QAction* action : bar->actions())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) button->setAutoRaise(flat);
}

void MainWindow::setupInsertActions() {
    QMenu* menu = addMenu("mView", QT_TR_NOOP("插入(&I)"));
    InsertCommands* insert = insert_.get();
    connect(addItem(menu, "C1", QT_TR_NOOP("顏色值(&C)")), &QAction::triggered, this,
            [insert] { insert->insertColourNumber(); });
    connect(addItem(menu, "F1", QT_TR_NOOP("檔案名稱(不含路徑)")), &QAction::triggered, this,
            [insert] { insert->insertFileName(); });
    connect(addItem(menu, "N9", QT_TR_NOOP("檔案名稱(完整路徑)")), &QAction::triggered, this,
            [insert] { insert->insertFilePath(); });
}

void MainWindow::setupRunActions() {
    QMenu* menu = addMenu("mRun", QT_TR_NOOP("執行(&R)"));
    RunCommands* run = run_.get();
    connect(addItem(menu, "mRunRun", QT_TR_NOOP("執行程式(&G)"), Qt::Key_F9), &QAction::triggered, this,
            [run] { run->run(); });
    connect(addItem(menu, "mRunMark", QT_TR_NOOP("執行選取區域(&M)"), Qt::Key_F8), &QAction::triggered, this,
            [run] { run->runSelection(); });
    menu->addSeparator();
    stepping_ = new StepCommands(workspace_, *run, *this, *menu);
    workspace_.lineReading->setBreakpoints(&stepping_->breakpoints());
    connect(stepping_, &StepCommands::steppingChanged, this, &MainWindow::holdForStepping);
    menu->addSeparator();
    connect(addItem(menu, "N50", QT_TR_NOOP("設定工作資料夾"), Qt::Key_F10), &QAction::triggered, this,
            [run] { run->chooseWorkingFolder(); });
}

void MainWindow::holdForStepping(bool stepping) {
    for (const char* name : {"mFile", "mEdit", "mView"})
        if (auto* menu = findChild<QMenu*>(QString::fromLatin1(name))) menu->menuAction()->setEnabled(!stepping);
    for (const char* name : {"mRunRun", "mRunMark", "N50"}) item(name)->setEnabled(!stepping);
    toolBar_->setEnabled(!stepping);
    symbolBar_->setEnabled(!stepping);
}

void MainWindow::setupHelpActions() {
    QMenu* menu = addMenu("mHelp", QT_TR_NOOP("說明(&H)"));
    for (const HelpPage& page : helpPages()) {
        QAction* action = addItem(menu, page.item, page.caption, QKeySequence(page.key));
        const QString name = QString::fromLatin1(page.page);
        if (name == QString::fromLatin1(kMainHelpPage))
            connect(action, &QAction::triggered, this, &MainWindow::openHelpAtCaret);
        else
            connect(action, &QAction::triggered, this, [this, name] { openHelpPage(paths_.helpFolder, name); });
    }
    menu->addSeparator();
    connect(addItem(menu, "A1", QT_TR_NOOP("關於Tolvik(&A)")), &QAction::triggered, this, [this] {
        if (aboutBox_) aboutBox_->exec();
    });
}

// F1: the entry of the statement or function word at the caret, else the main page.
void MainWindow::openHelpAtCaret() {
    const QTextCursor caret = editor().textCursor();
    const HelpTopic topic = helpTopicAt(paths_.helpFolder, caret.block().text(), caret.positionInBlock());
    if (topic.page.isEmpty())
        openHelpPage(paths_.helpFolder, QString::fromLatin1(kMainHelpPage));
    else
        openHelpPage(paths_.helpFolder, topic.page, topic.anchor);
}

// The buttons for menu items, each showing its hint, then the formatting controls.
void MainWindow::setupToolBar() {
    auto addButtons = [this](std::span<const MenuButton> buttons) {
        for (const MenuButton& button : buttons) {
            if (!button.name) {
                toolBar_->addSeparator();
                continue;
            }
            QAction* action = toolBar_->addAction(toolIcon(button.icon), QString());
            action->setObjectName(QString::fromLatin1(button.name));
            setInterfaceText(action, TextRole::Text, kContext, button.hint);
            setInterfaceText(action, TextRole::ToolTip, kContext, button.hint);
            connect(action, &QAction::triggered, item(button.item), &QAction::trigger);
        }
        toolBar_->addSeparator();
    };
    addButtons(kFileAndEditButtons);
    formatting_->addFontControls(toolBar_);
    toolBar_->addSeparator();
    addButtons(kFormatCopyButtons);
    formatting_->addIndentButtons(toolBar_);
}

// Each button types its one full-width character in place of the selection.
void MainWindow::setupSymbolBar() {
    for (const SignButton& sign : signButtons()) {
        QAction* button = symbolBar_->addAction(sign.symbol);
        button->setObjectName(QString::fromLatin1(sign.name));
        connect(button, &QAction::triggered, workspace_.edit,
                [edit = workspace_.edit, symbol = sign.symbol] { edit->replaceSelection(symbol); });
    }
}

bool MainWindow::event(QEvent* event) {
    // The start-up work follows the first activation, once the event is done with;
    // or the first showing, where no window manager activates windows.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !startupDone_ &&
        !startupQueued_) {
        startupQueued_ = true;
        QTimer::singleShot(0, this, &MainWindow::startUp);
    }
    return QMainWindow::event(event);
}

void MainWindow::startUp() {
    if (startupDone_) return;
    startupDone_ = true;
    snippetMenu_->startUp();
    formatting_->startUp();
    workspace_.statusBar->showMessage(tr("別忘了按滑鼠右鍵, 會出現快取指令表哦!"));
    workspace_.workingFolder = paths_.workingFolder;
    if (!document_->startUp()) return;
    if (recovery_->offerCopiesLeftBehind()) return;  // the text of a crash comes first

    if (QFileInfo::exists(paths_.startupProgram)) {
        // The start-up program runs, and the editor ends with its run.
        if (document_->openFile(paths_.startupProgram)) item("mRunRun")->trigger();
    } else if (!fileAtStart_.isEmpty()) {
        // A program named on the command line (opened from the file manager).
        const QString path = QFileInfo(fileAtStart_).absoluteFilePath();
        if (document_->openFile(path)) document_->addToRecentFiles(path);
    } else if (aboutBox_) {
        aboutBox_->exec();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A stepped run ends first (it runs inside this window's own event handling);
    // the window closes once it has.
    if (run_->isRunning()) {
        stepping_->stepper().stop();
        QTimer::singleShot(0, this, &QWidget::close);
        event->ignore();
        return;
    }
    // The learner's text is never lost on the way out: Cancel, or a save that did
    // not happen, keeps the window open.
    if (!document_->settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    recovery_->discardCopy();
    QString error;
    // A settings file that cannot be written costs the recent-file list, not the close.
    if (startupDone_ && !document_->writeRecentFiles(error)) qWarning("%s", qPrintable(error));
    event->accept();
}

}  // namespace tolvik::editor
