// The editing commands on rihEdit: clipboard, undo and select all as the editor
// control does them; find, find next and replace; printing; the character format
// from the tool bar, copied and pasted; indentation; the symbol bar; the view
// toggles; the insert menu; Ctrl+Y; and the help pages, opened in the browser.
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <functional>

#include "editor/find_replace.h"
#include "editor/main_window.h"
#include "editor/printing.h"
#include "editor/rich_edit.h"
#include "editor/snippets.h"

namespace tolvik::editor {

namespace {

// The largest font size the size box takes, in points.
constexpr int kMaxFontPoints = 1638;

// Runs `confirm` when Enter is pressed in a font box and keeps the key from going
// any further (the box would hand it to its line edit a second time).
class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QObject* parent, std::function<void()> confirm) : QObject(parent), confirm_(std::move(confirm)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        confirm_();
        return true;
    }

private:
    std::function<void()> confirm_;
};

// Shows `text` in a font box, with the list at the same entry when it has one, so
// that the arrow keys go on from there.
void showInBox(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

}  // namespace

void TfrmMain::connectEditing() {
    fndFile = new FindDialog(FindDialog::Kind::Find, this);
    rplFile = new FindDialog(FindDialog::Kind::Replace, this);
    connect(fndFile, &FindDialog::findClicked, this, &TfrmMain::fndFileFind);
    connect(rplFile, &FindDialog::replaceClicked, this, &TfrmMain::rplFileReplace);

    const std::pair<QAction*, void (TfrmMain::*)()> commands[] = {
        {mEditFind, &TfrmMain::mEditFindClick},
        {mEditNext, &TfrmMain::mEditNextClick},
        {mEditReplace, &TfrmMain::mEditReplaceClick},
        {mFilePrint, &TfrmMain::mFilePrintClick},
        {mEditCForm, &TfrmMain::mEditCFormClick},
        {mEditPForm, &TfrmMain::mEditPFormClick},
        {tlbItalic, &TfrmMain::tlbItalicClick},
        {tlbBold, &TfrmMain::tlbBoldClick},
        {tlbUnder, &TfrmMain::tlbUnderClick},
        {tlbColor, &TfrmMain::tlbColorClick},
        {ToolButton28, &TfrmMain::ToolButton28Click},
        {ToolButton29, &TfrmMain::ToolButton29Click},
        {N51, &TfrmMain::N51Click},
        {N52, &TfrmMain::N52Click},
        {N53, &TfrmMain::N53Click},
        {Office1, &TfrmMain::Office1Click},
        {C1, &TfrmMain::C1Click},
        {F1, &TfrmMain::F1Click},
        {N9, &TfrmMain::N9Click},
    };
    for (const auto& [action, handler] : commands) connect(action, &QAction::triggered, this, handler);

    // A font name or size applies when picked from the list or confirmed with Enter.
    connect(cmbFontName, &QComboBox::textActivated, this, &TfrmMain::cmbFontNameChange);
    connect(cmbFontSize, &QComboBox::textActivated, this, &TfrmMain::cmbFontSizeChange);
    cmbFontName->lineEdit()->installEventFilter(new EnterKeyFilter(this, [this] { cmbFontNameChange(); }));
    cmbFontSize->lineEdit()->installEventFilter(new EnterKeyFilter(this, [this] { cmbFontSizeChange(); }));

    connect(rihEdit, &RichEdit::keyReleased, this, &TfrmMain::rihEditKeyUp);
    connect(rihEdit, &RichEdit::mousePressed, this, &TfrmMain::rihEditMouseDown);
}

void TfrmMain::createSignBar() {
    tlbSign = addToolBar(QStringLiteral("tlbSign"));
    tlbSign->setObjectName(QStringLiteral("tlbSign"));
    tlbSign->setMovable(false);
    tlbSign->setFixedHeight(28);
    for (const SignButton& sign : signButtons()) {
        QAction* button = tlbSign->addAction(sign.symbol);
        button->setObjectName(QString::fromLatin1(sign.name));
        connect(button, &QAction::triggered, this, [this, symbol = sign.symbol] { signButtonClick(symbol); });
    }
}

// --- Clipboard, undo, select all.

void TfrmMain::mEditUndoClick() {
    rihEdit->undo();
}

void TfrmMain::mEditCutClick() {
    rihEdit->cut();
}

void TfrmMain::mEditCopyClick() {
    rihEdit->copy();
}

void TfrmMain::mEditPasteClick() {
    rihEdit->paste();
}

void TfrmMain::mEditAllClick() {
    rihEdit->selectAll();
}

void TfrmMain::replaceSelection(const QString& text) {
    QTextCursor cursor = rihEdit->textCursor();
    cursor.insertText(text);
    rihEdit->setTextCursor(cursor);
}

// --- Find and replace.

void TfrmMain::mEditFindClick() {
    fndFile->execute();
}

void TfrmMain::mEditReplaceClick() {
    rplFile->execute();
}

// Find looks on from the caret, or from just after the selection, so that it finds
// an occurrence at the very start and one right after the one found last.
void TfrmMain::fndFileFind() {
    findFrom(rihEdit->textCursor().selectionEnd(), true);
}

void TfrmMain::mEditNextClick() {
    // Nothing has been looked for yet: ask what to look for.
    if (fndFile->findText().isEmpty()) return mEditFindClick();
    findFrom(rihEdit->textCursor().selectionEnd(), false);
}

void TfrmMain::findFrom(int position, bool focusEditor) {
    const QString text = fndFile->findText();
    const QTextCursor found = findForward(*rihEdit->document(), text, position, fndFile->options());
    if (found.isNull()) return showNotFound(text);
    rihEdit->setTextCursor(found);
    if (focusEditor) {
        activateWindow();
        rihEdit->setFocus();
    }
}

void TfrmMain::showNotFound(const QString& text) {
    dialogs_->showMessage(QStringLiteral("找不到「") + text + QStringLiteral("」"));
}

// Replace changes the first occurrence in the text; Replace All every one.
void TfrmMain::rplFileReplace(bool all) {
    const QString text = rplFile->findText();
    QTextDocument& document = *rihEdit->document();
    QTextCursor done;
    if (all) {
        done = replaceEvery(document, text, rplFile->replaceText(), rplFile->options());
    } else {
        done = findForward(document, text, 0, rplFile->options());
        if (!done.isNull()) done.insertText(rplFile->replaceText());
    }
    if (done.isNull())
        showNotFound(text);
    else
        rihEdit->setTextCursor(done);
    activateWindow();
    rihEdit->setFocus();
}

// --- Printing.

void TfrmMain::mFilePrintClick() {
    QString error;
    if (!printDocument(*rihEdit->document(), myFileName_, printFile_, error)) dialogs_->showError(error);
}

// --- Character format.

void TfrmMain::mergeFormat(const QTextCharFormat& format) {
    rihEdit->mergeCurrentCharFormat(format);
}

void TfrmMain::cmbFontNameChange() {
    const QString name = cmbFontName->currentText();
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeFormat(format);
    showInBox(cmbFontName, name);
    rihEdit->setFocus();
}

void TfrmMain::cmbFontSizeChange() {
    const QString text = cmbFontSize->currentText();
    bool whole = false;
    const int points = text.trimmed().toInt(&whole);
    if (!whole || points < 1 || points > kMaxFontPoints) {
        // The size stays, and so does the focus, for the learner to mend the text.
        dialogs_->showError(whole ? QStringLiteral("字型大小要在 1 到 %1 之間").arg(kMaxFontPoints)
                                  : QStringLiteral("'%1' is not a valid integer value").arg(text));
        cmbFontSize->setFocus();
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
    showInBox(cmbFontSize, QString::number(points));
    rihEdit->setFocus();
}

// The style buttons are toggles: pressed adds the style, released takes it away,
// and the other styles stay as they are.
void TfrmMain::tlbItalicClick() {
    QTextCharFormat format;
    format.setFontItalic(tlbItalic->isChecked());
    mergeFormat(format);
}

void TfrmMain::tlbBoldClick() {
    QTextCharFormat format;
    format.setFontWeight(tlbBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void TfrmMain::tlbUnderClick() {
    QTextCharFormat format;
    format.setFontUnderline(tlbUnder->isChecked());
    mergeFormat(format);
}

void TfrmMain::tlbColorClick() {
    const QColor color = dialogs_->chooseColor();
    if (!color.isValid()) return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormat(format);
}

void TfrmMain::mEditCFormClick() {
    myCopyFont_ = selectionFormat(*rihEdit);
}

void TfrmMain::mEditPFormClick() {
    mergeFormat(myCopyFont_.toCharFormat());
}

void TfrmMain::showSelectionFormat() {
    const CharacterFormat shown = selectionFormat(*rihEdit);
    showInBox(cmbFontName, shown.font.family());
    showInBox(cmbFontSize, QString::number(pointSizeOf(shown.font)));
    tlbItalic->setChecked(shown.font.italic());
    tlbBold->setChecked(shown.font.bold());
    tlbUnder->setChecked(shown.font.underline());
}

// --- Indentation and the symbol bar.

void TfrmMain::ToolButton28Click() {
    indentSelection(*rihEdit, -kIndentStep);
}

void TfrmMain::ToolButton29Click() {
    indentSelection(*rihEdit, kIndentStep);
}

void TfrmMain::signButtonClick(const QString& symbol) {
    replaceSelection(symbol);
}

// --- View toggles: each item's tick is already flipped when its handler runs. A
// hidden bar gives its room to the editor.

void TfrmMain::N51Click() {
    tlbTools->setVisible(N51->isChecked());
}

void TfrmMain::N52Click() {
    tlbSign->setVisible(N52->isChecked());
}

void TfrmMain::N53Click() {
    stsMain->setVisible(N53->isChecked());
}

void TfrmMain::Office1Click() {
    const bool flat = Office1->isChecked();
    for (QToolBar* bar : {tlbTools, tlbSign})
        for (QAction* action : bar->actions())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) button->setAutoRaise(flat);
}

// --- The insert menu.

void TfrmMain::C1Click() {
    const QColor color = dialogs_->chooseColor();
    if (color.isValid()) replaceSelection(QString::number(colourNumber(color)));
}

void TfrmMain::F1Click() {
    insertFileName(false);
}

void TfrmMain::N9Click() {
    insertFileName(true);
}

void TfrmMain::insertFileName(bool withFolder) {
    const QString path = dialogs_->chooseAnyFile(myWorkDir_);
    if (path.isEmpty()) return;
    const QString name = withFolder ? path : QFileInfo(path).fileName();
    replaceSelection(QLatin1Char('"') + name + QLatin1Char('"'));
}

// --- Keys and the mouse in the editor.

void TfrmMain::rihEditKeyUp(QKeyEvent* event) {
    showSelectionFormat();
    if (event->key() == Qt::Key_Y && (event->modifiers() & Qt::ControlModifier)) {
        const int line = rihEdit->document()->findBlock(rihEdit->textCursor().selectionEnd()).blockNumber();
        deleteLine(*rihEdit->document(), line);
    }
}

void TfrmMain::rihEditMouseDown(QMouseEvent*) {
    showSelectionFormat();
}

// --- Help.

void TfrmMain::openHelpPage(const QString& page) {
    // The page's file address; the browser reports a page that is missing.
    QDesktopServices::openUrl(QUrl::fromLocalFile(paths_.helpFolder + page));
}

}  // namespace tolvik::editor
