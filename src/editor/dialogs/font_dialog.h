// The font dialog of the font snippet (objectName "ftdFont"): Qt's font chooser
// (name, style, size, underline, strike-out) with a colour box below it, since the
// font statement takes a colour too. One dialog serves every use, so it opens with
// the font chosen last.
#pragma once

#include <QDialog>

#include "editor/dialogs/editor_dialogs.h"

class QComboBox;
class QFontDialog;

namespace tolvik::editor {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    // The font and colour now chosen.
    FontChoice choice() const;

private:
    QFontDialog* fontChooser_;  // "fontChooser": embedded, without buttons of its own
    QComboBox* colourBox_;      // "cmbColor": the language's sixteen colours, by name
};

}  // namespace tolvik::editor
