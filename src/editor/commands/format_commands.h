// The formatting of the program text: the tool bar's font name and size boxes, its
// italic, bold and underline toggles, its text colour button and its indentation
// buttons, and the Edit menu's copy format (F2) and paste format (Shift+F3). The
// boxes and toggles follow the selection as keys and the mouse move it. All
// character formatting goes through one merge into the selection.
#pragma once

#include <QObject>

#include "editor/document/text_formats.h"

class QAction;
class QComboBox;
class QTextCharFormat;
class QToolBar;

namespace tolvik::editor {

struct Workspace;

class FormatCommands : public QObject {
    Q_OBJECT
public:
    explicit FormatCommands(Workspace& workspace);

    // Adds the font boxes, the style toggles and the colour button to `bar`.
    void addFontControls(QToolBar* bar);
    // Adds the two indentation buttons to `bar`.
    void addIndentButtons(QToolBar* bar);

    // The start-up work: every installed font in the name box, and the program
    // text's own format as the copied one.
    void startUp();

    // Keeps the selection's format for paste format.
    void copyFormat();
    // Gives the selection the format kept last (the program text's own before any).
    void pasteFormat();

private:
    QAction* addStyleToggle(QToolBar* bar, const QString& name, const char* hint, const QString& face,
                            void (*style)(QTextCharFormat&, bool));
    void applyFontName();
    void applyFontSize();
    void chooseColour();
    // Gives the selection (or the text typed next) these properties of a format.
    void mergeFormat(const QTextCharFormat& format);
    // Brings the font boxes and the style toggles up to date with the selection.
    void showSelectionFormat();

    Workspace& workspace_;
    CharacterFormat copiedFormat_ = CharacterFormat::editorDefault();
    // Object names "cmbFontName", "cmbFontSize", "tlbItalic", "tlbBold", "tlbUnder".
    QComboBox* fontNameBox_ = nullptr;
    QComboBox* fontSizeBox_ = nullptr;
    QAction* italicToggle_ = nullptr;
    QAction* boldToggle_ = nullptr;
    QAction* underlineToggle_ = nullptr;
};

}  // namespace tolvik::editor
