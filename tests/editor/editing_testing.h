// Helpers for the tests of the editing commands and the snippets: typing Chinese
// with key events, selecting text, and a quieter offscreen platform.
#pragma once

#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace tolvik::editor::testing {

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
