// The fonts learners name, as the faces installed here. Programs and program
// files name Windows fonts ("標楷體", "新細明體", "MS Sans Serif", "Times New
// Roman"...); each stands for the closest face this system has: the Taiwanese Kai
// and Ming faces for the Chinese ones, a sans and a serif face for the rest. Also
// the fonts the run window and its dialogs are laid out with.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tolvik::runwindow {

// The families to try for a font name, best first: the name itself, the faces that
// stand in for it, and a face for Chinese text whatever the name.
QStringList fontFamiliesFor(const QString& name);

// Makes every QFont of the application resolve the Windows names the same way (the
// editor's fonts, the font boxes). Call once the application exists.
void installFontSubstitutes();

// A font `pixels` pixels high: the windows and dialogs are laid out in pixels.
QFont pixelFont(const QString& name, int pixels);

// The font the run window and its dialogs are designed with: "Times New Roman",
// 12 pixels high.
QFont windowFont();

}  // namespace tolvik::runwindow
