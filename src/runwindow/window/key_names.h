// The names the key wait gives to keys, and the keys that stop a running program.
#pragma once

#include <QtCore/qnamespace.h>

#include <string>

namespace tolvik::runwindow {

// The name of a pressed key as 按鍵 reports it (Big5): "Enter", "Esc", "空白", the
// arrows "左", "上", "右", "下", "F1" to "F9", the letters as capitals whatever Shift
// and Caps Lock say, the digits of the main row; "沒有" for every other key (Shift,
// Ctrl, F10, the keypad's digits, punctuation and so on).
std::string keyName(int key, Qt::KeyboardModifiers modifiers);

// Whether a key press asks to stop the running program: Ctrl+C or Ctrl+Break.
// `nativeKey` is the platform's own code of the key (QKeyEvent::nativeVirtualKey).
bool isStopKey(int key, Qt::KeyboardModifiers modifiers, unsigned nativeKey = 0);

// Whether a key press is Ctrl+Break, the stop key that works in dialogs too.
bool isBreakKey(int key, Qt::KeyboardModifiers modifiers, unsigned nativeKey = 0);

}  // namespace tolvik::runwindow
