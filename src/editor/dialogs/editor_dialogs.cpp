// The editor's questions and file dialogs in Qt.
#include "editor/dialogs/editor_dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "editor/dialogs/font_dialog.h"

namespace tolvik::editor {

namespace {

// The context of the dialogs' texts in the translations.
constexpr const char* kContext = "tolvik::editor::QtEditorDialogs";

QString text(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

// The filters: program files ("程式檔案", RTF) as the learner has always seen
// them, plain text programs, and both together, which open shows first. Qt reads
// the patterns inside the brackets; they match either case. Made at each use, in
// the interface language.
QString anyProgramFilter() {
    return text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "程式 (*.rtf *.txt)"));
}
QString programFilter() {
    return text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "程式檔案 (*.RTF *.Rtf *.rtf)"));
}
QString plainTextFilter() {
    return text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "純文字檔 (*.txt *.TXT)"));
}
QString openFilter() {
    return anyProgramFilter() + ";;" + programFilter() + ";;" + plainTextFilter() + ";;" +
           text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "所有檔案(*.*) (*)"));
}
QString saveFilter() {
    return programFilter() + ";;" + plainTextFilter() + ";;" +
           text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "所有檔案 (*)"));
}

// A file dialog of Qt's own, so that it looks and answers the same on every desktop.
QString runFileDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString applicationTitle() {
    return QStringLiteral("Tolvik4.0");
}

QtEditorDialogs::QtEditorDialogs(QWidget* parent) : parent_(parent) {}

QtEditorDialogs::~QtEditorDialogs() {
    delete fontDialog_.data();  // unless its window has taken it along already
}

EditorDialogs::Answer QtEditorDialogs::askYesNoCancel(const QString& question) {
    return askWithChoices(question, {}, {});
}

// Empty captions keep the buttons' own (是, 否).
EditorDialogs::Answer QtEditorDialogs::askWithChoices(const QString& question, const QString& yes, const QString& no) {
    QMessageBox box(QMessageBox::Question, text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "確認")), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    if (!yes.isEmpty()) box.button(QMessageBox::Yes)->setText(yes);
    if (!no.isEmpty()) box.button(QMessageBox::No)->setText(no);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

EditorDialogs::Answer QtEditorDialogs::askYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "確認")), question,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtEditorDialogs::chooseProgramToOpen(const QString& startFolder) {
    QFileDialog dialog(parent_, text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "開啟程式")), startFolder,
                       openFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    return runFileDialog(dialog);
}

QString QtEditorDialogs::chooseProgramToSave(const QString& suggestedPath) {
    QFileDialog dialog(parent_, text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "另存新檔")), suggestedPath,
                       saveFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one of the type chosen.
    const auto suffixFor = [](const QString& filter) {
        return filter == plainTextFilter() ? QStringLiteral("txt") : QStringLiteral("rtf");
    };
    if (suggestedPath.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) dialog.selectNameFilter(plainTextFilter());
    dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    // The replace question is the editor's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog);
}

QString QtEditorDialogs::chooseAnyFile(const QString& startFolder) {
    if (!startFolder.isEmpty()) anyFileFolder_ = startFolder;
    QFileDialog dialog(parent_, text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "插入檔名/更改工作資料夾")),
                       anyFileFolder_, QStringLiteral("*.* (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

void QtEditorDialogs::showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok, parent_);
    box.exec();
}

void QtEditorDialogs::showMessage(const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), message, QMessageBox::Ok, parent_);
    box.exec();
}

QString QtEditorDialogs::inputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    QInputDialog box(parent_);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    return box.exec() == QDialog::Accepted ? box.textValue() : defaultText;
}

QColor QtEditorDialogs::chooseColor() {
    QColorDialog dialog(lastColor_, parent_);
    dialog.setWindowTitle(text(QT_TRANSLATE_NOOP("tolvik::editor::QtEditorDialogs", "色彩")));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    lastColor_ = dialog.selectedColor();
    return lastColor_;
}

std::optional<FontChoice> QtEditorDialogs::chooseFont() {
    if (!fontDialog_) fontDialog_ = new FontDialog(parent_);
    if (fontDialog_->exec() != QDialog::Accepted) return std::nullopt;
    return fontDialog_->choice();
}

}  // namespace tolvik::editor
