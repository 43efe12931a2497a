// The fonts learners name, for the toolkit's own text (the editor's program text,
// its font boxes): the Windows names programs and program files use ("標楷體",
// "新細明體", "MS Sans Serif", "Times New Roman"...) resolve to the declared faces
// that stand in for them, as the run's text does (text/font_table.h).
#pragma once

namespace tolvik::runwindow {

// Makes every QFont of the application resolve the Windows names to the declared
// faces. Call once the application exists.
void installFontSubstitutes();

}  // namespace tolvik::runwindow
