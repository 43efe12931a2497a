// The main window's layout, its menus and tool bars, the start-up work and the
// close.
#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "editor/about_box.h"
#include "editor/rich_edit.h"

namespace tolvik::editor {

TfrmMain::TfrmMain(AppPaths paths, QWidget* parent)
    : QMainWindow(parent), paths_(std::move(paths)), dialogs_(std::make_unique<QtEditorDialogs>(this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tolvik "));
    createEditor();
    createMenus();
    createToolBars();
    stsMain = statusBar();
    stsMain->setObjectName(QStringLiteral("stsMain"));
    createPopCom();
    connectEditing();
    myWorkDir_ = paths_.workingFolder;
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setDialogs(std::unique_ptr<EditorDialogs> dialogs) {
    dialogs_ = std::move(dialogs);
}

void TfrmMain::createEditor() {
    rihEdit = new RichEdit(this);
    rihEdit->setObjectName(QStringLiteral("rihEdit"));
    setCentralWidget(rihEdit);
}

QAction* TfrmMain::addMenuItem(QMenu* menu, const QString& caption, const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

void TfrmMain::createMenus() {
    QMenuBar* bar = menuBar();
    // Every caption shows exactly as written, its "&" marking the access key.
    QMenu* mFile = bar->addMenu(QStringLiteral("檔案(&F)"));
    mFileNew = addMenuItem(mFile, QStringLiteral("開新檔案(&N)"), Qt::CTRL | Qt::Key_N);
    mFileOld = addMenuItem(mFile, QStringLiteral("開啟舊檔(&O)"), Qt::CTRL | Qt::Key_O);
    mFileSave = addMenuItem(mFile, QStringLiteral("儲存檔案(&S)"), Qt::CTRL | Qt::Key_S);
    mFileAs = addMenuItem(mFile, QStringLiteral("另存新檔(&A)"));
    mFile->addSeparator();
    mFilePrint = addMenuItem(mFile, QStringLiteral("列印(&P)"), Qt::CTRL | Qt::Key_P);
    mFile->addSeparator();
    for (int i = 0; i < RecentFiles::kShown; ++i) {
        FF[i] = mFile->addAction(QString());
        FF[i]->setVisible(false);  // until the list fills it
        connect(FF[i], &QAction::triggered, this, [this, i] { recentFileClick(i); });
    }
    mFile->addSeparator();
    X1 = addMenuItem(mFile, QStringLiteral("結束(&X)"));

    QMenu* mEdit = bar->addMenu(QStringLiteral("編輯(&E)"));
    mEditUndo = addMenuItem(mEdit, QStringLiteral("復原(&U)"), Qt::CTRL | Qt::Key_Z);
    mEdit->addSeparator();
    mEditCut = addMenuItem(mEdit, QStringLiteral("剪下(&T)"), Qt::CTRL | Qt::Key_X);
    mEditCopy = addMenuItem(mEdit, QStringLiteral("複製(&C)"), Qt::CTRL | Qt::Key_C);
    mEditCopy->setStatusTip(QStringLiteral("把文字複製到剪貼簿"));
    mEditPaste = addMenuItem(mEdit, QStringLiteral("貼上(&P)"), Qt::CTRL | Qt::Key_V);
    mEditAll = addMenuItem(mEdit, QStringLiteral("全選(&A)"), Qt::CTRL | Qt::Key_A);
    mEdit->addSeparator();
    mEditCForm = addMenuItem(mEdit, QStringLiteral("複製格式(&O)"), Qt::Key_F2);
    // F3 is find next, the key everybody knows for it; pasting a format moves to Shift+F3.
    mEditPForm = addMenuItem(mEdit, QStringLiteral("貼上格式(&B)"), Qt::SHIFT | Qt::Key_F3);
    mEdit->addSeparator();
    mEditFind = addMenuItem(mEdit, QStringLiteral("尋找(&F)"), Qt::CTRL | Qt::Key_F);
    mEditNext = addMenuItem(mEdit, QStringLiteral("找下一個(&N)"), Qt::Key_F3);
    mEditReplace = addMenuItem(mEdit, QStringLiteral("取代(&R)"), Qt::CTRL | Qt::Key_H);

    QMenu* V1 = bar->addMenu(QStringLiteral("檢視(&V)"));
    N51 = addMenuItem(V1, QStringLiteral("工具列(&T)"));
    N52 = addMenuItem(V1, QStringLiteral("符號表(&S)"));
    N53 = addMenuItem(V1, QStringLiteral("狀態列(&B)"));
    Office1 = addMenuItem(V1, QStringLiteral("像Office 的工具列"));
    for (QAction* toggle : {N51, N52, N53, Office1}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }

    QMenu* mView = bar->addMenu(QStringLiteral("插入(&I)"));
    C1 = addMenuItem(mView, QStringLiteral("顏色值(&C)"));
    F1 = addMenuItem(mView, QStringLiteral("檔案名稱(不含路徑)"));
    N9 = addMenuItem(mView, QStringLiteral("檔案名稱(完整路徑)"));

    QMenu* mRun = bar->addMenu(QStringLiteral("執行(&R)"));
    mRunRun = addMenuItem(mRun, QStringLiteral("執行程式(&G)"), Qt::Key_F9);
    mRunMark = addMenuItem(mRun, QStringLiteral("執行選取區域(&M)"), Qt::Key_F8);
    mRun->addSeparator();
    N50 = addMenuItem(mRun, QStringLiteral("設定工作資料夾"), Qt::Key_F10);

    QMenu* mHelp = bar->addMenu(QStringLiteral("說明(&H)"));
    mHelpHow = addMenuItem(mHelp, QStringLiteral("Tolvik說明(&H)"), Qt::Key_F1);
    mHelpCom = addMenuItem(mHelp, QStringLiteral("Tolvik指令集(&C)"));
    mHelpFun = addMenuItem(mHelp, QStringLiteral("Tolvik函數集(&F)"));
    mHelpLimit = addMenuItem(mHelp, QStringLiteral("Tolvik的限制(&L)"));
    mHelp->addSeparator();
    A1 = addMenuItem(mHelp, QStringLiteral("關於Tolvik(&A)"));

    connect(mFileNew, &QAction::triggered, this, &TfrmMain::mFileNewClick);
    connect(mFileOld, &QAction::triggered, this, &TfrmMain::mFileOldClick);
    connect(mFileSave, &QAction::triggered, this, [this] { mFileSaveClick(); });
    connect(mFileAs, &QAction::triggered, this, [this] { mFileAsClick(); });
    connect(X1, &QAction::triggered, this, &TfrmMain::X1Click);
    connect(mEditUndo, &QAction::triggered, this, &TfrmMain::mEditUndoClick);
    connect(mEditCut, &QAction::triggered, this, &TfrmMain::mEditCutClick);
    connect(mEditCopy, &QAction::triggered, this, &TfrmMain::mEditCopyClick);
    connect(mEditPaste, &QAction::triggered, this, &TfrmMain::mEditPasteClick);
    connect(mEditAll, &QAction::triggered, this, &TfrmMain::mEditAllClick);
    connect(mRunRun, &QAction::triggered, this, &TfrmMain::mRunRunClick);
    connect(mRunMark, &QAction::triggered, this, &TfrmMain::mRunMarkClick);
    connect(N50, &QAction::triggered, this, &TfrmMain::N50Click);
    connect(mHelpHow, &QAction::triggered, this, [this] { openHelpPage(QStringLiteral("HelpMain.htm")); });
    connect(mHelpCom, &QAction::triggered, this, [this] { openHelpPage(QStringLiteral("Command.htm")); });
    connect(mHelpFun, &QAction::triggered, this, [this] { openHelpPage(QStringLiteral("Function.htm")); });
    connect(mHelpLimit, &QAction::triggered, this, [this] { openHelpPage(QStringLiteral("Limit.htm")); });
    connect(A1, &QAction::triggered, this, &TfrmMain::A1Click);
}

void TfrmMain::createToolBars() {
    tlbTools = addToolBar(QStringLiteral("tlbTools"));
    tlbTools->setObjectName(QStringLiteral("tlbTools"));
    tlbTools->setMovable(false);
    tlbTools->setFixedHeight(28);
    tlbTools->setIconSize(QSize(20, 20));
    // A button that names a menu item does exactly what the item does.
    auto button = [this](QAction* item, const QString& hint, const QString& name, QStyle::StandardPixmap icon) {
        QAction* action = tlbTools->addAction(style()->standardIcon(icon), hint);
        action->setObjectName(name);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, item, &QAction::trigger);
        return action;
    };
    button(mFileNew, QStringLiteral("開啟新檔"), QStringLiteral("tblFileNew"), QStyle::SP_FileIcon);
    button(mFileOld, QStringLiteral("開啟舊檔"), QStringLiteral("tblFileOpen"), QStyle::SP_DialogOpenButton);
    button(mFileSave, QStringLiteral("儲存檔案"), QStringLiteral("tlbFileSave"), QStyle::SP_DialogSaveButton);
    button(mFilePrint, QStringLiteral("列印程式"), QStringLiteral("tlbFilePrint"), QStyle::SP_ComputerIcon);
    tlbTools->addSeparator();
    button(mEditCut, QStringLiteral("剪下"), QStringLiteral("tlbEditCut"), QStyle::SP_DialogDiscardButton);
    button(mEditCopy, QStringLiteral("複製"), QStringLiteral("tlbEditCopy"), QStyle::SP_FileDialogDetailedView);
    button(mEditPaste, QStringLiteral("貼上"), QStringLiteral("tlbEditPaste"), QStyle::SP_FileDialogContentsView);
    button(mEditFind, QStringLiteral("尋找文字"), QStringLiteral("tlbEditFind"), QStyle::SP_FileDialogInfoView);
    button(mEditUndo, QStringLiteral("復原"), QStringLiteral("tlbEditUndo"), QStyle::SP_ArrowBack);
    tlbTools->addSeparator();
    button(mRunRun, QStringLiteral("執行程式"), QStringLiteral("tlbRun"), QStyle::SP_MediaPlay);
    tlbTools->addSeparator();

    cmbFontName = new QComboBox(tlbTools);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontName->setEditable(true);
    cmbFontName->setInsertPolicy(QComboBox::NoInsert);
    cmbFontName->setMinimumContentsLength(12);
    cmbFontName->setEditText(QStringLiteral("新細明體"));
    tlbTools->addWidget(cmbFontName);
    cmbFontSize = new QComboBox(tlbTools);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    for (int size : {8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 50, 60, 70, 80})
        cmbFontSize->addItem(QString::number(size));
    cmbFontSize->setEditText(QStringLiteral("12"));
    tlbTools->addWidget(cmbFontSize);

    auto toggle = [this](const QString& hint, const QString& name, const QString& face) {
        QAction* action = tlbTools->addAction(face);
        action->setObjectName(name);
        action->setToolTip(hint);
        action->setCheckable(true);
        return action;
    };
    tlbItalic = toggle(QStringLiteral("傾斜"), QStringLiteral("tlbItalic"), QStringLiteral("I"));
    tlbBold = toggle(QStringLiteral("粗體"), QStringLiteral("tlbBold"), QStringLiteral("B"));
    tlbUnder = toggle(QStringLiteral("底線"), QStringLiteral("tlbUnder"), QStringLiteral("U"));
    tlbColor = tlbTools->addAction(QStringLiteral("A"));
    tlbColor->setObjectName(QStringLiteral("tlbColor"));
    tlbColor->setToolTip(QStringLiteral("字形顏色"));
    tlbTools->addSeparator();
    button(mEditCForm, QStringLiteral("複製格式"), QStringLiteral("ToolButton25"), QStyle::SP_DialogApplyButton);
    button(mEditPForm, QStringLiteral("貼上格式"), QStringLiteral("ToolButton26"), QStyle::SP_DialogResetButton);
    tlbTools->addSeparator();
    ToolButton28 = tlbTools->addAction(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("減少縮排"));
    ToolButton28->setObjectName(QStringLiteral("ToolButton28"));
    ToolButton29 = tlbTools->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("增加縮排"));
    ToolButton29->setObjectName(QStringLiteral("ToolButton29"));

    addToolBarBreak();
    createSignBar();
}

bool TfrmMain::event(QEvent* event) {
    // The start-up work follows the first activation, once the event is done with;
    // or the first showing, where no window manager activates windows.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !startupDone_ &&
        !startupQueued_) {
        startupQueued_ = true;
        QTimer::singleShot(0, this, &TfrmMain::FormActivate);
    }
    return QMainWindow::event(event);
}

void TfrmMain::FormActivate() {
    if (startupDone_) return;
    startupDone_ = true;
    snippetCounter_ = 0;
    setWindowTitle(QStringLiteral("Tolvik -- 程式未命名"));
    cmbFontName->clear();
    cmbFontName->addItems(QFontDatabase::families());
    cmbFontName->setEditText(QStringLiteral("新細明體"));
    myCopyFont_ = CharacterFormat::editorDefault();
    stsMain->showMessage(QStringLiteral("別忘了按滑鼠右鍵, 會出現快取指令表哦!"));
    myWorkDir_ = paths_.workingFolder;

    QString error;
    if (QFileInfo::exists(paths_.settingsFile)) {
        if (!recent_.load(paths_.settingsFile, error)) return dialogs_->showError(error);
        myMakeMenu();
    } else if (!RecentFiles().save(paths_.settingsFile, error)) {
        return dialogs_->showError(error);
    }

    if (QFileInfo::exists(paths_.startupProgram)) {
        // The start-up program runs, and the program ends with its run.
        if (!loadProgram(paths_.startupProgram)) return;
        myFileName_ = paths_.startupProgram;
        setWindowTitle(QString::fromUtf8(kStartupCaption));
        rihEdit->setFocus();
        rihEdit->document()->setModified(false);
        mRunRun->trigger();
    } else if (!fileAtStart_.isEmpty()) {
        // A program named on the command line (opened from the file manager).
        if (!loadProgram(fileAtStart_)) return;
        setProgramFile(QFileInfo(fileAtStart_).absoluteFilePath(), QStringLiteral("Tolvik--"));
        recent_.add(myFileName_);
        myMakeMenu();
    } else if (frmAbout_) {
        frmAbout_->exec();
    }
}

void TfrmMain::A1Click() {
    if (frmAbout_) frmAbout_->exec();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // The learner's text is never lost on the way out: Cancel, or a save that did
    // not happen, keeps the window open.
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    QString error;
    // A settings file that cannot be written costs the recent-file list, not the close.
    if (startupDone_ && !recent_.save(paths_.settingsFile, error)) qWarning("%s", qPrintable(error));
    event->accept();
}

}  // namespace tolvik::editor
