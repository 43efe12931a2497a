// The font dialog with its colour box.
#include "editor/font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "editor/snippets.h"

namespace tolvik::editor {

// Puts Qt's font chooser, a colour list and OK and Cancel into one dialog. Each list entry carries
// its QColor as item data, which choice() reads back, so the result does not depend on the
// displayed name.
FontDialog::FontDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ftdFont"));
    setWindowTitle(QStringLiteral("字型"));

    fontChooser = new QFontDialog(this);
    // A QFontDialog is a window of its own by default; this flag makes it an ordinary child that
    // the layout can place.
    fontChooser->setWindowFlags(Qt::Widget);
    fontChooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    cmbColor = new QComboBox(this);
    cmbColor->setObjectName(QStringLiteral("cmbColor"));
    for (const NamedColour& colour : namedColours()) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor(colour.rgb));
        cmbColor->addItem(QIcon(swatch), QString::fromUtf8(colour.name), QColor(colour.rgb));
    }
    // findText gives -1 for a name not in the list; nothing would then be selected and choice()
    // would return an invalid colour.
    cmbColor->setCurrentIndex(cmbColor->findText(QStringLiteral("黑色")));
    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("色彩(&C):"), cmbColor);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontChooser);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice FontDialog::choice() const {
    return {fontChooser->currentFont(), cmbColor->currentData().value<QColor>()};
}

}  // namespace tolvik::editor
