// The editor's main window, TfrmMain: the learner's workspace. The program text in
// rihEdit, the tool bars tlbTools and tlbSign, the status bar stsMain and the main
// menu; the program-file commands, the recent-file list, the working folder, and
// the start-up work done at the first activation. Closing it ends the program.
//
// The window's handlers live in files of their own by subject:
//   main_window.cpp          layout, menus, start-up work, closing
//   main_window_files.cpp    new, open, save, save as, recent files, working folder
//   main_window_run.cpp      running the program or the selection
//   main_window_editing.cpp  clipboard, find and replace, formatting, printing,
//                            the symbol bar, the view toggles and the insert menu
//   main_window_snippets.cpp the pop-up menu popCom and its ready-made statements
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/about_box.h"
#include "editor/app_paths.h"
#include "editor/editor_dialogs.h"
#include "editor/formatting.h"
#include "editor/recent_files.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QToolBar;

namespace tolvik::runwindow {
class TfrmMouse;
}

namespace tolvik::editor {

class FindDialog;
class RichEdit;
struct Snippet;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The captions that tell the program's state.
    static constexpr const char* kUnnamedMark = "程式未命名";
    static constexpr const char* kStartupCaption = "Tolvik--Tolvik.rtf";

    explicit TfrmMain(AppPaths paths, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The About box shown at start and from the Help menu.
    void setAboutBox(TfrmAbout* about) { frmAbout_ = about; }
    // Questions and file dialogs; tests give answers of their own.
    void setDialogs(std::unique_ptr<EditorDialogs> dialogs);
    EditorDialogs& dialogs() { return *dialogs_; }
    // A program file to open at start instead of showing the About box.
    void setFileToOpenAtStart(const QString& path) { fileAtStart_ = path; }
    // Sends printed programs into this PDF file instead of to the printer.
    void setPrintToFile(const QString& pdfFile) { printFile_ = pdfFile; }

    // --- State the commands share.
    const QString& myFileName() const { return myFileName_; }
    const QString& myWorkDir() const { return myWorkDir_; }
    const RecentFiles& recentFiles() const { return recent_; }
    const AppPaths& paths() const { return paths_; }
    bool isUnnamed() const { return windowTitle().contains(QString::fromUtf8(kUnnamedMark)); }
    bool startupDone() const { return startupDone_; }
    // The number of the last variable a snippet named ("變數" + number).
    int snippetCounter() const { return snippetCounter_; }

    // --- Controls.
    RichEdit* rihEdit = nullptr;
    QStatusBar* stsMain = nullptr;
    QToolBar* tlbTools = nullptr;
    QToolBar* tlbSign = nullptr;
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QMenu* popCom = nullptr;
    FindDialog* fndFile = nullptr;
    FindDialog* rplFile = nullptr;

    // --- Menu items (the tool buttons that name one share its action).
    QAction *mFileNew, *mFileOld, *mFileSave, *mFileAs, *mFilePrint, *X1;
    std::array<QAction*, RecentFiles::kShown> FF{};
    QAction *mEditUndo, *mEditCut, *mEditCopy, *mEditPaste, *mEditAll, *mEditCForm, *mEditPForm, *mEditFind, *mEditNext,
        *mEditReplace;
    QAction *N51, *N52, *N53, *Office1;
    QAction *C1, *F1, *N9;
    QAction *mRunRun, *mRunMark, *N50;
    QAction *mHelpHow, *mHelpCom, *mHelpFun, *mHelpLimit, *A1;
    QAction *tlbItalic, *tlbBold, *tlbUnder, *tlbColor, *ToolButton28, *ToolButton29;
    QAction *C2, *N55, *X2;  // the clipboard items of popCom

    // --- The start-up work (once, at the first activation).
    void FormActivate();

    // --- Program files.
    void mFileNewClick();
    void mFileOldClick();
    // Save and save as tell how they ended, for the commands that go on after them.
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult mFileSaveClick();
    SaveResult mFileAsClick();
    void recentFileClick(int index);  // FF1Click ... FF5Click
    void X1Click() { close(); }
    void N50Click();

    // --- Running.
    void mRunRunClick();
    void mRunMarkClick();

    // --- Help and About.
    void openHelpPage(const QString& page);
    void A1Click();

    // --- Editing (clipboard, find, formatting, printing).
    void mEditUndoClick();
    void mEditCutClick();
    void mEditCopyClick();
    void mEditPasteClick();
    void mEditAllClick();
    void mEditFindClick();
    void fndFileFind();
    void mEditNextClick();
    void mEditReplaceClick();
    void rplFileReplace(bool all);
    void mFilePrintClick();
    void cmbFontNameChange();
    void cmbFontSizeChange();
    void tlbItalicClick();
    void tlbBoldClick();
    void tlbUnderClick();
    void tlbColorClick();
    void mEditCFormClick();
    void mEditPFormClick();
    void ToolButton28Click();
    void ToolButton29Click();
    void signButtonClick(const QString& symbol);  // ToolButton3Click ... ToolButton23Click
    void N51Click();
    void N52Click();
    void N53Click();
    void Office1Click();
    void C1Click();
    void F1Click();
    void N9Click();
    void rihEditKeyUp(QKeyEvent* event);
    void rihEditMouseDown(QMouseEvent* event);

    // --- Snippets of the pop-up menu: those that ask, pick or build their text.
    // The others insert the text of their row of the snippet tables.
    void snippetClick(const Snippet& snippet);
    void ppInputClick();
    void pcAskYNClick();
    void pcBackClick();
    void pcShowPicClick();
    void pcMediaClick();
    void N30Click();
    void pcSetFontClick();
    void pcTextOutClick();
    void pcLineClick();
    void pcRectClick();
    void pcCircleClick();

    // Loads a program file into the editor; false (after showing the error) when it
    // cannot be read, with nothing changed.
    bool loadProgram(const QString& path);
    // The program lines a run gets: plain text, Big5, each cut to 4096 bytes.
    std::vector<std::string> programLines() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createEditor();
    void createMenus();
    void createToolBars();
    void createSignBar();
    void connectEditing();
    void createPopCom();
    QAction* addMenuItem(QMenu* menu, const QString& caption, const QKeySequence& key = {});

    // Writes the editor's text to `path` as RTF; shows the error and returns false
    // when it cannot.
    bool writeProgram(const QString& path);
    // Asks "是否儲存更動的內容" when the text has changed; false when the learner
    // keeps the window as it is (Cancel, or a save that did not happen).
    bool settleUnsavedChanges();
    void setProgramFile(const QString& path, const QString& captionPrefix);
    void myMakeMenu();
    // Runs program lines in a new run window; `firstLine` is the editor line of the
    // first program line, for pointing at the line of a fault.
    void runLines(std::vector<std::string> lines, int firstLine);
    void showFaultLine(int line, const std::string& message);

    // Replaces the selection with `text` (at the caret when there is none); the
    // caret ends after it.
    void replaceSelection(const QString& text);
    // Gives the selection (or the text typed next) these properties of a format.
    void mergeFormat(const QTextCharFormat& format);
    // Brings the font boxes and the style buttons up to date with the selection.
    void showSelectionFormat();
    // Inserts the chosen file's name between quotes; nothing when cancelled.
    void insertFileName(bool withFolder);
    // Selects the next occurrence of the find dialog's text from `position` on, or
    // says that there is none.
    void findFrom(int position, bool focusEditor);
    void showNotFound(const QString& text);
    // "變數" and the next number of the snippet counter.
    QString nextVariable();
    // Shows the mouse picking window over this window in `mode` with `hint` and
    // returns it when the pick is done, its result labels filled.
    runwindow::TfrmMouse& pickOnSheet(const QString& mode, const QString& hint);
    // A drag on the sheet, then `statement`, the two corners and `tail`.
    void dragSnippet(const QString& mode, const QString& statement, const QString& tail);

    AppPaths paths_;
    std::unique_ptr<EditorDialogs> dialogs_;
    QPointer<TfrmAbout> frmAbout_;
    QString myFileName_;
    QString myWorkDir_;
    QString fileAtStart_;
    RecentFiles recent_;
    bool startupDone_ = false;
    bool startupQueued_ = false;
    int snippetCounter_ = 0;
    CharacterFormat myCopyFont_ = CharacterFormat::editorDefault();
    QString printFile_;
};

}  // namespace tolvik::editor
