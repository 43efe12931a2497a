// The line a stepped run is at, lit in the program text: a background colour in
// the layout only (the document and its file never hold it), scrolled into view.
#pragma once

class QTextEdit;

namespace tolvik::editor {

// Lights `line` (0-based) and brings it into view; -1 puts the light out.
void lightLine(QTextEdit& edit, int line);
// The line lit now, -1 for none.
int litLine(const QTextEdit& edit);

}  // namespace tolvik::editor
