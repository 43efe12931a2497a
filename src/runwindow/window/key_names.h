// The names the key wait gives to keys, and the keys that stop a running program.
//
// The key wait names keys by the virtual key codes the language has always used
// (13 Enter, 27 Esc, 32 the space bar, 37 to 40 the arrows, 48 to 57 the digits of
// the main row, 65 to 90 the letters, 112 to 120 F1 to F9, 58 to 64 the characters
// with those codes); Qt's keys are mapped onto those codes first, and a key is
// named once, where it is pressed.
#pragma once

#include <QtCore/qnamespace.h>

#include <optional>
#include <string>

namespace tolvik::runwindow {

// The name of a pressed key as 按鍵 reports it (Big5): "Enter", "Esc", "空白", the
// arrows "左", "上", "右", "下", "F1" to "F9", the letters as capitals whatever Shift
// and Caps Lock say, the digits of the main row, the characters ":" to "@"; none
// for every other key (Shift, Ctrl, Alt, Tab, F10, the keypad, punctuation...).
std::optional<std::string> keyName(int key, Qt::KeyboardModifiers modifiers);

// Whether a key press asks to stop the running program: Ctrl+C or Ctrl+Break.
// `nativeKey` is the platform's own code of the key (QKeyEvent::nativeVirtualKey).
bool isStopKey(int key, Qt::KeyboardModifiers modifiers, unsigned nativeKey = 0);

// Whether a key press is Ctrl+Break, the stop key that works in dialogs too.
bool isBreakKey(int key, Qt::KeyboardModifiers modifiers, unsigned nativeKey = 0);

}  // namespace tolvik::runwindow
