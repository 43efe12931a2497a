// The pop-up menu of the program text (objectName "popCom"): copy, paste and cut,
// then every statement and function of the language, ready-made. Most items
// insert the text of their row in the snippet tables; the others first ask for a
// text, a font, a colour or a file, or let the learner point at a place or drag
// out a shape on a white sheet over the editor. Each shows its hint in the status
// bar afterwards. Variable snippets name their variables "變數1", "變數2"...
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <span>
#include <string_view>

class QMenu;

namespace tolvik::editor {

class InsertCommands;
class PickSheet;
enum class SheetDrag;
struct Snippet;
struct Workspace;

class SnippetMenu : public QObject {
    Q_OBJECT
public:
    // The menu belongs to `window`, over which the picking sheet is laid.
    SnippetMenu(Workspace& workspace, InsertCommands& insert, QWidget* window);
    ~SnippetMenu() override;

    QMenu* menu() const { return menu_; }
    // The number of the last variable a snippet named; the start-up work sets it
    // back to 0.
    int lastVariableNumber() const { return variableNumber_; }
    void startUp() { variableNumber_ = 0; }

private:
    using Command = void (SnippetMenu::*)();
    // The handler of an item whose text is not in the tables.
    static Command commandFor(std::string_view item);

    void addSnippets(QMenu* menu, std::span<const Snippet> snippets);
    void choose(const Snippet& snippet);
    // "變數" and the next number.
    QString nextVariable();

    // The snippets that ask, pick or build their text.
    void input();
    void askYesNo();
    void backgroundColour();
    void showPicture();
    void playMedia();
    void startProgram();
    void setFont();
    void textOut();
    void drawLine();
    void drawRectangle();
    void drawEllipse();
    // A drag on the sheet, then `statement`, the two ends and `tail`; nothing when
    // the sheet was closed without a drag.
    void insertDrag(SheetDrag shape, const QString& statement, const QString& tail);
    PickSheet& sheet();

    Workspace& workspace_;
    InsertCommands& insert_;
    QWidget* window_;
    QMenu* menu_;
    std::unique_ptr<PickSheet> sheet_;  // made at its first use
    int variableNumber_ = 0;
};

}  // namespace tolvik::editor
