// The editor's main window (objectName "frmMain"), the learner's workspace and the
// program's main window: closing it ends the program. It lays out the program
// text, the tool bars and the status bar, sets up each menu in one place (its
// items, their keys and what they do), does the start-up work at the first
// activation, and asks about unsaved work before it closes. The commands
// themselves live in parts with one job each:
//   File menu          document/program_document.cpp (printing: commands/printing.cpp)
//   Edit menu          the program text's own clipboard and undo; find and replace
//                      in commands/find_replace.cpp; copy and paste format in
//                      commands/format_commands.cpp
//   View menu          here: the bars shown or hidden, flat or raised; the line
//                      reading beside the text (reading/line_reading_view.cpp);
//                      the interface language, kept by language/language_setting.cpp,
//                      each text put into it again by language/interface_texts.cpp
//   Insert menu        commands/insert_commands.cpp
//   Run menu           commands/run_commands.cpp; stepping through a program, its
//                      breakpoints and its panel in stepping/step_commands.cpp
//   Help menu          commands/help_pages.cpp; the About box in dialogs/about_box.cpp
//   tool bar tlbTools  buttons for menu items, and the formatting controls of
//                      commands/format_commands.cpp
//   symbol bar tlbSign here, from the table in commands/snippets.cpp
//   pop-up menu popCom commands/snippet_menu.cpp
// The old ids of the items and controls stay as their object names ("mFileOld",
// "FF1", "N50", "rihEdit", "tlbTools", "cmbFontSize"...).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

#include "editor/app_paths.h"
#include "editor/workspace.h"
#include "reading/interface_language.h"

class QMenu;
class QToolBar;

namespace tolvik::editor {

class AboutBox;
class CrashRecovery;
class FindReplace;
class FormatCommands;
class InsertCommands;
class LineReadingView;
class ProgramDocument;
class ProgramEdit;
class RunCommands;
class SnippetMenu;
class StepCommands;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppPaths paths, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About box shown at start and from the Help menu.
    void setAboutBox(AboutBox* about);
    // Questions and file dialogs; tests give answers of their own.
    void setDialogs(std::unique_ptr<EditorDialogs> dialogs);
    // A program file to open at start instead of showing the About box.
    void setFileToOpenAtStart(const QString& path) { fileAtStart_ = path; }
    // Sends printed programs into this PDF file without the print dialog.
    void setPrintToFile(const QString& pdfFile) { printFile_ = pdfFile; }

    // The start-up work, once: done by the first activation (or showing).
    void startUp();

    ProgramEdit& editor() const { return *workspace_.edit; }
    LineReadingView& lineReading() const { return *workspace_.lineReading; }
    ProgramDocument& document() const { return *document_; }
    const QString& workingFolder() const { return workspace_.workingFolder; }
    const SnippetMenu& snippetMenu() const { return *snippetMenu_; }
    StepCommands& stepping() const { return *stepping_; }

protected:
    bool event(QEvent* event) override;
    // A switch of the interface language.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Titles and captions are source texts (QT_TR_NOOP), shown in the interface
    // language and translated again at each switch.
    QMenu* addMenu(const char* name, const char* title);
    QAction* addItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& key = {});
    QAction* item(const char* name) const;

    void setupFileActions();
    void setupEditActions();
    void setupViewActions();
    void addLanguageItems(QMenu* viewMenu);
    void chooseLanguage(InterfaceLanguage language);
    void retranslateUi();
    void setupInsertActions();
    void setupRunActions();
    void setupHelpActions();
    void setupToolBar();
    void setupSymbolBar();

    void showRecentFiles(const QStringList& paths);
    void openHelpAtCaret();
    void print();
    void setFlatButtons(bool flat);
    // While a stepped run's window is open, only running, viewing and help go on.
    void holdForStepping(bool stepping);

    AppPaths paths_;
    Workspace workspace_;
    QToolBar* toolBar_;
    QToolBar* symbolBar_;
    // The parts, which use the workspace: declared after it, so gone before it.
    std::unique_ptr<ProgramDocument> document_;
    std::unique_ptr<InsertCommands> insert_;
    std::unique_ptr<RunCommands> run_;
    std::unique_ptr<FindReplace> findReplace_;
    std::unique_ptr<FormatCommands> formatting_;
    std::unique_ptr<SnippetMenu> snippetMenu_;
    std::unique_ptr<CrashRecovery> recovery_;
    StepCommands* stepping_ = nullptr;  // a child of the window
    QPointer<AboutBox> aboutBox_;
    QString fileAtStart_;
    QString printFile_;
    bool startupDone_ = false;
    bool startupQueued_ = false;
};

}  // namespace tolvik::editor
