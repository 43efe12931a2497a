// The questions, messages and dialogs of the editor's commands, behind one
// interface so that the commands can be driven without a person at the screen. The
// Qt dialogs carry the titles, filters and buttons the learner has always seen.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace tolvik::editor {

class FontDialog;

// A font chosen in the font dialog, with its colour.
struct FontChoice {
    QFont font;
    QColor color;
};

class EditorDialogs {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~EditorDialogs() = default;

    // A question with Yes, No and Cancel and a question icon.
    virtual Answer askYesNoCancel(const QString& question) = 0;
    // A question with Yes (the default) and No and a question icon.
    virtual Answer askYesNo(const QString& question) = 0;
    // "開啟程式": a program file to open, or empty when cancelled. The dialog shows
    // program files (RTF) and plain text programs together.
    virtual QString chooseProgramToOpen(const QString& startFolder) = 0;
    // The same with the captions of the Yes and No buttons saying what each does.
    virtual Answer askWithChoices(const QString& question, const QString& yes, const QString& no) = 0;
    // "另存新檔": where to save, or empty when cancelled. The dialog offers program
    // files (RTF) and plain text files, and opens on `suggestedPath`: a folder, or
    // a file's path, its name filled in.
    virtual QString chooseProgramToSave(const QString& suggestedPath) = 0;
    // "插入檔名/更改工作資料夾": any file, or empty when cancelled. An empty start
    // folder keeps the folder the dialog was last given.
    virtual QString chooseAnyFile(const QString& startFolder) = 0;
    // A file error or another message, with an OK button.
    virtual void showError(const QString& message) = 0;
    // A plain message with an OK button, titled with the application's title.
    virtual void showMessage(const QString& message) = 0;
    // An input box: the text typed, or `defaultText` when cancelled.
    virtual QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
    // cldColor: a colour, or an invalid one when cancelled. It opens with the last
    // colour chosen.
    virtual QColor chooseColor() = 0;
    // ftdFont: a font with its colour, or nothing when cancelled. It opens with the
    // last font chosen.
    virtual std::optional<FontChoice> chooseFont() = 0;
};

// The dialogs as Qt shows them, over `parent`.
class QtEditorDialogs : public EditorDialogs {
public:
    explicit QtEditorDialogs(QWidget* parent);
    ~QtEditorDialogs() override;
    Answer askYesNoCancel(const QString& question) override;
    Answer askWithChoices(const QString& question, const QString& yes, const QString& no) override;
    Answer askYesNo(const QString& question) override;
    QString chooseProgramToOpen(const QString& startFolder) override;
    QString chooseProgramToSave(const QString& suggestedPath) override;
    QString chooseAnyFile(const QString& startFolder) override;
    void showError(const QString& message) override;
    void showMessage(const QString& message) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    QColor chooseColor() override;
    std::optional<FontChoice> chooseFont() override;

private:
    QWidget* parent_;
    QString anyFileFolder_;
    QColor lastColor_{Qt::black};
    // Kept for the next use, with the font chosen last.
    QPointer<FontDialog> fontDialog_;
};

// The title of the application's plain message boxes.
QString applicationTitle();

}  // namespace tolvik::editor
