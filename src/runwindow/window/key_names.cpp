// Key codes and key names of the key wait, in Big5 like every text inside the
// interpreter.
#include "runwindow/window/key_names.h"

#include <utility>

#include "encoding/big5.h"

namespace tolvik::runwindow {

namespace {

// The virtual key codes that the names and the tables below need.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kDown = 40;
constexpr int kF1 = 112;
constexpr int kF9 = 120;
constexpr int kNumpad0 = 96;

// The names that are not plain ASCII, converted once: the space bar and the
// arrows, in the order of their codes 32 and 37 to 40.
struct ChineseNames {
    std::string space = utf8ToBig5("空白");
    std::string arrows[4] = {utf8ToBig5("左"), utf8ToBig5("上"), utf8ToBig5("右"), utf8ToBig5("下")};
};

const ChineseNames& chinese() {
    static const ChineseNames names;
    return names;
}

// Keys off the main block of letters and digits, by Qt key and virtual key code.
constexpr std::pair<int, int> kOtherKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},      {Qt::Key_Return, kEnter},
    {Qt::Key_Enter, kEnter},   {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, kEscape}, {Qt::Key_Space, kSpace},
    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},       {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},   {Qt::Key_Meta, 91},        {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
};

// The keypad's operators, which carry the keypad modifier like its digits.
constexpr std::pair<int, int> kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

int lookUp(const auto& table, int key) {
    for (const auto& [qtKey, code] : table)
        if (qtKey == key) return code;
    return 0;
}

// The virtual key code of a Qt key, or 0 for a key that has none. Letters give their
// capital whatever Shift and Caps Lock say; the keypad's keys have codes of their
// own, apart from the main row's digits.
int virtualKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kF1 + (key - Qt::Key_F1);
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return kNumpad0 + (key - Qt::Key_0);
        if (key == Qt::Key_Enter || key == Qt::Key_Return) return kEnter;  // always the same code
        if (int code = lookUp(kKeypadKeys, key)) return code;
        return lookUp(kOtherKeys, key);  // the keypad's arrows, Home, Insert...
    }
    // The digits and ":" to "@" come as their own characters.
    if (key >= Qt::Key_0 && key <= Qt::Key_At) return key;
    return lookUp(kOtherKeys, key);
}

// The name of a virtual key code; empty for a key without a name.
std::string virtualKeyName(int code) {
    if (code >= '0' && code <= 'Z') return std::string(1, static_cast<char>(code));
    if (code >= kF1 && code <= kF9) return "F" + std::to_string(code - kF1 + 1);
    if (code >= kLeft && code <= kDown) return chinese().arrows[code - kLeft];
    switch (code) {
        case kEnter:
            return "Enter";
        case kEscape:
            return "Esc";
        case kSpace:
            return chinese().space;
        default:
            return {};
    }
}

}  // namespace

std::optional<std::string> keyName(int key, Qt::KeyboardModifiers modifiers) {
    std::string name = virtualKeyName(virtualKey(key, modifiers));
    if (name.empty()) return std::nullopt;
    return name;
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
