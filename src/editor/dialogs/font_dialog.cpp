// The font dialog with its colour box.
#include "editor/dialogs/font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "editor/commands/snippets.h"
#include "editor/language/interface_texts.h"

namespace tolvik::editor {

namespace {
// The context of the dialog's texts in the translations.
constexpr const char* kContext = "tolvik::editor::FontDialog";
}  // namespace

// Builds every control once; choice() later reads the two that hold the answer, so they are
// members and the rest are locals owned by their Qt parents.
FontDialog::FontDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ftdFont"));
    setInterfaceText(this, TextRole::Title, kContext, QT_TR_NOOP("字型"));

    fontChooser_ = new QFontDialog(this);
    fontChooser_->setObjectName(QStringLiteral("fontChooser"));
    // A QFontDialog is a window of its own even with a parent; as a plain widget it can sit in the
    // layout below.
    fontChooser_->setWindowFlags(Qt::Widget);
    // A native font dialog could not be embedded.
    fontChooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    colourBox_ = new QComboBox(this);
    colourBox_->setObjectName(QStringLiteral("cmbColor"));
    for (const MenuColour& colour : menuColours()) {
        QPixmap swatch(16, 16);
        swatch.fill(colour.color);
        // The colour travels as the item's data, so choice() needs no lookup by name.
        colourBox_->addItem(QIcon(swatch), colour.name, colour.color);
    }
    // The name must match an item exactly: findText() gives -1 otherwise, which leaves nothing
    // selected.
    colourBox_->setCurrentIndex(colourBox_->findText(QStringLiteral("黑色")));
    auto* colourRow = new QFormLayout;
    auto* colourLabel = new QLabel(this);
    setInterfaceText(colourLabel, TextRole::Text, kContext, QT_TR_NOOP("色彩(&C):"));
    // Alt+C reaches the colour box only through the buddy.
    colourLabel->setBuddy(colourBox_);
    colourRow->addRow(colourLabel, colourBox_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontChooser_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice FontDialog::choice() const {
    // Uses currentFont() because selectedFont() is set only when the chooser itself is accepted,
    // and it has no buttons.
    return {fontChooser_->currentFont(), colourBox_->currentData().value<QColor>()};
}

}  // namespace tolvik::editor
