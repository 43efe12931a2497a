// The fonts learners name, as the faces installed here. Programs and program
// files name Windows fonts ("標楷體", "新細明體", "MS Sans Serif", "Times New
// Roman"...); each stands for the closest face this system has: the Taiwanese Kai
// and Ming faces for the Chinese ones, a sans and a serif face for the rest.
#pragma once

#include <QString>
#include <QStringList>

namespace tolvik::runwindow {

// The families to try for a font name, best first: the name itself, the faces that
// stand in for it, and a face for Chinese text whatever the name.
QStringList fontFamiliesFor(const QString& name);

// Makes every QFont of the application resolve the Windows names the same way (the
// editor's fonts, the font boxes). Call once the application exists.
void installFontSubstitutes();

}  // namespace tolvik::runwindow
