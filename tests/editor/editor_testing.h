// Helpers for the editor's tests: scripted answers for its questions and file
// dialogs, a main window on a program folder of its own, and a watcher that
// closes the run windows and message boxes a run opens.
#pragma once

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

#include "editor/editor_dialogs.h"
#include "editor/main_window.h"
#include "runwindow/window/run_window.h"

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
    QStringList inputBoxes;      // "caption|prompt|default" of each input box
    QStringList anyFileFolders;  // the start folder of each "插入檔名/更改工作資料夾"
    int fileDialogs = 0;

    Answer askYesNoCancel(const QString& question) override {
        questions << question;
        if (answers.empty()) return Answer::Cancel;
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString chooseProgramToOpen(const QString&) override { return nextFile(); }
    QString chooseProgramToSave() override { return nextFile(); }
    QString chooseAnyFile(const QString& startFolder) override {
        anyFileFolders << startFolder;
        return nextFile();
    }
    void showError(const QString& message) override { errors << message; }
    void showMessage(const QString& message) override { messages << message; }
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) override {
        inputBoxes << caption + "|" + prompt + "|" + defaultText;
        std::optional<QString> typed = inputs.empty() ? std::nullopt : inputs.front();
        if (!inputs.empty()) inputs.pop_front();
        return typed.value_or(defaultText);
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
        if (files.empty()) return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

// A main window whose program folder is a temporary folder.
struct Editor {
    QTemporaryDir folder;
    std::unique_ptr<TfrmMain> window;
    ScriptedDialogs* dialogs = nullptr;

    Editor() { create(); }
    void create() {
        window = std::make_unique<TfrmMain>(AppPaths::forFolder(folder.path()));
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window->setDialogs(std::move(scripted));
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void type(const QString& text) const { window->rihEdit->insertPlainText(text); }
    QString text() const { return window->rihEdit->toPlainText(); }
    bool modified() const { return window->rihEdit->document()->isModified(); }
};

// While it lives: every message box is answered with OK, and every run window
// whose run has ended is closed, as the learner would with F10.
class RunCloser : public QObject {
public:
    QStringList boxes;
    int runWindows = 0;

    RunCloser() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    boxes << box->text();
                    box->accept();
                } else if (auto* input = qobject_cast<QInputDialog*>(widget); input && input->isVisible()) {
                    boxes << input->labelText();
                    input->reject();
                } else if (auto* run = dynamic_cast<runwindow::TfrmRun*>(widget);
                           run && run->isVisible() && run->state() == runwindow::TfrmRun::State::Ended) {
                    ++runWindows;
                    run->FormKeyUp(Qt::Key_F10);
                }
            }
        });
        timer->start(5);
    }
};

}  // namespace tolvik::editor::testing
