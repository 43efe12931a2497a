// Key names of the key wait, in Big5 like every text inside the interpreter.
#include "runwindow/window/key_names.h"

#include "encoding/big5.h"
#include "interpreter/messages.h"

namespace tolvik::runwindow {

namespace {

// The names that are not plain ASCII, converted once.
struct ChineseNames {
    std::string space = utf8ToBig5("空白");
    std::string left = utf8ToBig5("左");
    std::string up = utf8ToBig5("上");
    std::string right = utf8ToBig5("右");
    std::string down = utf8ToBig5("下");
};

const ChineseNames& chinese() {
    static const ChineseNames names;
    return names;
}

}  // namespace

std::string keyName(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, static_cast<char>('A' + (key - Qt::Key_A)));
    // The keypad's digits carry the keypad modifier; only the main row's count.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(modifiers & Qt::KeypadModifier))
        return std::string(1, static_cast<char>('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F9) return "F" + std::to_string(key - Qt::Key_F1 + 1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:  // the keypad's Enter has always been the same key code
            return "Enter";
        case Qt::Key_Escape:
            return "Esc";
        case Qt::Key_Space:
            return chinese().space;
        case Qt::Key_Left:
            return chinese().left;
        case Qt::Key_Up:
            return chinese().up;
        case Qt::Key_Right:
            return chinese().right;
        case Qt::Key_Down:
            return chinese().down;
        default:
            return messages().noKey;
    }
}

bool isBreakKey(int key, Qt::KeyboardModifiers modifiers, unsigned nativeKey) {
    // Ctrl+Break arrives as Qt's Cancel key (Windows), as Ctrl with Pause, or under
    // X11 as a key Qt has no name for, whose keysym is Break.
    constexpr unsigned kX11BreakKeysym = 0xFF6B;
    if (key == Qt::Key_Cancel || nativeKey == kX11BreakKeysym) return true;
    return key == Qt::Key_Pause && (modifiers & Qt::ControlModifier);
}

bool isStopKey(int key, Qt::KeyboardModifiers modifiers, unsigned nativeKey) {
    if (isBreakKey(key, modifiers, nativeKey)) return true;
    return key == Qt::Key_C && (modifiers & Qt::ControlModifier);
}

}  // namespace tolvik::runwindow
