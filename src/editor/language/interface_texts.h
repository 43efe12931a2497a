// Texts of widgets and actions that follow the interface language. Each keeps
// the source of its text (the Traditional Chinese written in the code) and the
// context it is translated in, so that a switch of language puts every one of
// them into the new language without building the window again.
#pragma once

class QObject;

namespace tolvik::editor {

enum class TextRole {
    Text,       // an action's or button's text, a label's, a menu's or dock's title
    ToolTip,    // the hint under the pointer
    StatusTip,  // the hint in the status bar
    Title,      // a window's title
};

// Sets the text now, in the current language, and keeps its source for retranslate.
void setInterfaceText(QObject* object, TextRole role, const char* context, const char* source);

// Every kept text of `root` and of the objects under it, in the current language.
void retranslate(QObject* root);

}  // namespace tolvik::editor
