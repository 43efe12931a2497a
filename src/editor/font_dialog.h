// ftdFont, the font dialog of the font snippet: Qt's font chooser (name, style,
// size, underline, strike-out) with a colour box below it, since the font
// statement takes a colour too. One dialog serves every use, so it opens with the
// font chosen last.
#pragma once

#include <QDialog>

#include "editor/editor_dialogs.h"

class QComboBox;
class QFontDialog;

namespace tolvik::editor {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    // The font and colour now chosen.
    FontChoice choice() const;

    QFontDialog* fontChooser = nullptr;  // embedded, without buttons of its own
    QComboBox* cmbColor = nullptr;       // the language's sixteen colours, by name
};

}  // namespace tolvik::editor
