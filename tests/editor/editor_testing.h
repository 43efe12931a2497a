// Helpers for the editor's tests: scripted answers for its questions and file
// dialogs, a main window on a program folder of its own, the window's controls
// found by their object names, and typing and selecting in the program text.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>

#include "editor/dialogs/editor_dialogs.h"
#include "editor/document/program_document.h"
#include "editor/document/program_edit.h"
#include "editor/main_window.h"

namespace tolvik::editor::testing {

// Answers in the order they are given; records every question, error, message and
// input box.
class ScriptedDialogs : public EditorDialogs {
public:
    std::deque<Answer> answers;
    std::deque<QString> files;                    // chosen files; an empty one cancels
    std::deque<std::optional<QString>> inputs;    // typed texts; nullopt cancels
    std::deque<QColor> colors;                    // chosen colours; an invalid one cancels
    std::deque<std::optional<FontChoice>> fonts;  // chosen fonts; nullopt cancels
    QStringList questions, errors, messages;
    QStringList inputBoxes;       // "caption|prompt|default" of each input box
    QStringList anyFileFolders;   // the start folder of each "插入檔名/更改工作資料夾"
    QStringList saveSuggestions;  // the path each "另存新檔" opened on
    QStringList openFolders;      // the start folder of each "開啟程式"
    int fileDialogs = 0;

    Answer askYesNoCancel(const QString& question) override {
        questions << question;
        return next(answers, Answer::Cancel);
    }
    Answer askYesNo(const QString& question) override {
        questions << question;
        return next(answers, Answer::No);
    }
    QString chooseProgramToOpen(const QString& startFolder) override {
        openFolders << startFolder;
        return nextFile();
    }
    Answer askWithChoices(const QString& question, const QString& yes, const QString& no) override {
        questions << question + "|" + yes + "|" + no;
        return next(answers, Answer::Cancel);
    }
    QString chooseProgramToSave(const QString& suggestedPath) override {
        saveSuggestions << suggestedPath;
        return nextFile();
    }
    QString chooseAnyFile(const QString& startFolder) override {
        anyFileFolders << startFolder;
        return nextFile();
    }
    void showError(const QString& message) override { errors << message; }
    void showMessage(const QString& message) override { messages << message; }
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) override {
        inputBoxes << caption + "|" + prompt + "|" + defaultText;
        return next(inputs, std::optional<QString>()).value_or(defaultText);
    }
    QColor chooseColor() override { return next(colors, QColor()); }
    std::optional<FontChoice> chooseFont() override { return next(fonts, std::optional<FontChoice>()); }

private:
    template <typename T>
    static T next(std::deque<T>& queue, T cancelled) {
        if (queue.empty()) return cancelled;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
    QString nextFile() {
        ++fileDialogs;
        return next(files, QString());
    }
};

// The control or item of `parent` with this object name (the old id). A name
// that is not there stops the test: the window has lost a control.
template <typename T = QAction>
T* child(const QObject* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

inline QAction* action(const QObject* window, const QString& name) {
    return child<QAction>(window, name);
}

// A main window whose program folder is a temporary folder.
struct Editor {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    ScriptedDialogs* dialogs = nullptr;

    Editor() { create(); }
    void create() {
        AppPaths paths = AppPaths::forFolder(folder.path());
        paths.recoveryFolder = folder.filePath(QStringLiteral("recovery"));
        window = std::make_unique<MainWindow>(paths);
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window->setDialogs(std::move(scripted));
    }
    ProgramEdit* edit() const { return &window->editor(); }
    ProgramDocument& document() const { return window->document(); }
    // Chooses the menu item or tool button with this object name.
    void trigger(const QString& name) const { action(window.get(), name)->trigger(); }

    QString path(const QString& name) const { return folder.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // File > Open, choosing the file `name` of the program folder.
    void open(const QString& name) const {
        dialogs->files = {path(name)};
        trigger(QStringLiteral("mFileOld"));
    }
    void type(const QString& text) const { edit()->insertPlainText(text); }
    QString text() const { return edit()->toPlainText(); }
    bool modified() const { return edit()->document()->isModified(); }
};

// Types `text` as an input method hands Chinese over: one key event per
// character, carrying the character (QTest::keyClicks takes only ASCII).
inline void typeText(QWidget* widget, const QString& text) {
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Selects from `anchor` to `position` in the editor.
inline void select(QTextEdit* edit, int anchor, int position) {
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

// The offscreen platform warns about every menu and dialog it cannot raise or
// grab the keyboard for; those warnings say nothing about the editor.
inline void quietOffscreenWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) return;
        if (previous) previous(type, context, message);
    });
}

}  // namespace tolvik::editor::testing
