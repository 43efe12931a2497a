// The formatting commands.
#include "editor/commands/format_commands.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>

#include <functional>

#include "editor/document/program_edit.h"
#include "editor/language/interface_texts.h"
#include "editor/tool_icons.h"
#include "editor/workspace.h"

namespace tolvik::editor {

namespace {

// The largest font size the size box takes, in points.
constexpr int kMaxFontPoints = 1638;

// The sizes the size box offers, in points.
constexpr int kListedSizes[] = {8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 50, 60, 70, 80};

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

// An editable box of `bar` for a font's name or size, picked from its list or
// typed; `apply` runs when one is picked or confirmed with Enter.
QComboBox* addFontBox(QToolBar* bar, const QString& name, const QStringList& items, const QString& text, QObject* owner,
                      std::function<void()> apply) {
    auto* box = new QComboBox(bar);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    QObject::connect(box, &QComboBox::textActivated, owner, [apply] { apply(); });
    box->lineEdit()->installEventFilter(new EnterKeyFilter(owner, std::move(apply)));
    bar->addWidget(box);
    return box;
}

// The context of the formatting controls' texts in the translations.
constexpr const char* kContext = "tolvik::editor::FormatCommands";

QAction* addButton(QToolBar* bar, const QString& name, const char* hint, const QString& face) {
    QAction* action = bar->addAction(face);
    action->setObjectName(name);
    setInterfaceText(action, TextRole::ToolTip, kContext, hint);
    return action;
}

struct IndentButton {
    const char* name;
    const char* hint;
    const char* icon;
    double points;
};
const IndentButton kIndentButtons[] = {
    {"ToolButton28", QT_TRANSLATE_NOOP("tolvik::editor::FormatCommands", "減少縮排"), "format-indent-less",
     -kIndentStep},
    {"ToolButton29", QT_TRANSLATE_NOOP("tolvik::editor::FormatCommands", "增加縮排"), "format-indent-more",
     kIndentStep},
};

}  // namespace

FormatCommands::FormatCommands(Workspace& workspace) : workspace_(workspace) {
    connect(workspace_.edit, &ProgramEdit::keyReleased, this, &FormatCommands::showSelectionFormat);
    connect(workspace_.edit, &ProgramEdit::mousePressed, this, &FormatCommands::showSelectionFormat);
}

void FormatCommands::addFontControls(QToolBar* bar) {
    fontNameBox_ = addFontBox(bar, QStringLiteral("cmbFontName"), {}, QStringLiteral("新細明體"), this,
                              [this] { applyFontName(); });
    fontNameBox_->setMinimumContentsLength(12);
    QStringList sizes;
    for (int size : kListedSizes) sizes << QString::number(size);
    fontSizeBox_ =
        addFontBox(bar, QStringLiteral("cmbFontSize"), sizes, QStringLiteral("12"), this, [this] { applyFontSize(); });

    italicToggle_ = addStyleToggle(bar, QStringLiteral("tlbItalic"), QT_TR_NOOP("傾斜"), QStringLiteral("I"),
                                   [](QTextCharFormat& format, bool on) { format.setFontItalic(on); });
    boldToggle_ = addStyleToggle(
        bar, QStringLiteral("tlbBold"), QT_TR_NOOP("粗體"), QStringLiteral("B"),
        [](QTextCharFormat& format, bool on) { format.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    underlineToggle_ = addStyleToggle(bar, QStringLiteral("tlbUnder"), QT_TR_NOOP("底線"), QStringLiteral("U"),
                                      [](QTextCharFormat& format, bool on) { format.setFontUnderline(on); });
    QAction* colour = addButton(bar, QStringLiteral("tlbColor"), QT_TR_NOOP("字形顏色"), QStringLiteral("A"));
    connect(colour, &QAction::triggered, this, &FormatCommands::chooseColour);
}

// Pressed adds the style, released takes it away; the other styles stay as they are.
QAction* FormatCommands::addStyleToggle(QToolBar* bar, const QString& name, const char* hint, const QString& face,
                                        void (*style)(QTextCharFormat&, bool)) {
    QAction* toggle = addButton(bar, name, hint, face);
    toggle->setCheckable(true);
    connect(toggle, &QAction::triggered, this, [this, style](bool on) {
        QTextCharFormat format;
        style(format, on);
        mergeFormat(format);
    });
    return toggle;
}

void FormatCommands::addIndentButtons(QToolBar* bar) {
    for (const IndentButton& indent : kIndentButtons) {
        QAction* button = bar->addAction(toolIcon(indent.icon), QString());
        button->setObjectName(QString::fromLatin1(indent.name));
        setInterfaceText(button, TextRole::Text, kContext, indent.hint);
        setInterfaceText(button, TextRole::ToolTip, kContext, indent.hint);
        connect(button, &QAction::triggered, this,
                [this, points = indent.points] { indentSelection(*workspace_.edit, points); });
    }
}

void FormatCommands::startUp() {
    fontNameBox_->clear();
    fontNameBox_->addItems(QFontDatabase::families());
    fontNameBox_->setEditText(QStringLiteral("新細明體"));
    copiedFormat_ = CharacterFormat::editorDefault();
}

void FormatCommands::mergeFormat(const QTextCharFormat& format) {
    workspace_.edit->mergeCurrentCharFormat(format);
}

void FormatCommands::applyFontName() {
    const QString name = fontNameBox_->currentText();
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeFormat(format);
    showInBox(fontNameBox_, name);
    workspace_.edit->setFocus();
}

void FormatCommands::applyFontSize() {
    const QString text = fontSizeBox_->currentText();
    bool whole = false;
    const int points = text.trimmed().toInt(&whole);
    if (!whole || points < 1 || points > kMaxFontPoints) {
        // The size stays, and so does the focus, for the learner to mend the text.
        workspace_.ask().showError(whole ? tr("字型大小要在 1 到 %1 之間").arg(kMaxFontPoints)
                                         : tr("'%1' is not a valid integer value").arg(text));
        fontSizeBox_->setFocus();
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
    showInBox(fontSizeBox_, QString::number(points));
    workspace_.edit->setFocus();
}

void FormatCommands::chooseColour() {
    const QColor color = workspace_.ask().chooseColor();
    if (!color.isValid()) return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormat(format);
}

void FormatCommands::copyFormat() {
    copiedFormat_ = selectionFormat(*workspace_.edit);
}

void FormatCommands::pasteFormat() {
    mergeFormat(copiedFormat_.toCharFormat());
}

void FormatCommands::showSelectionFormat() {
    const CharacterFormat shown = selectionFormat(*workspace_.edit);
    showInBox(fontNameBox_, shown.font.family());
    showInBox(fontSizeBox_, QString::number(pointSizeOf(shown.font)));
    italicToggle_->setChecked(shown.font.italic());
    boldToggle_->setChecked(shown.font.bold());
    underlineToggle_->setChecked(shown.font.underline());
}

}  // namespace tolvik::editor
