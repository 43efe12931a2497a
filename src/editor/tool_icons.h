// The pictures of the tool bar's buttons. Each has the standard name of the
// freedesktop icon naming specification ("edit-cut", "document-print"...), so the
// desktop's icon theme draws it as every other program shows that command; where
// the theme has no icon of exactly that name, a picture drawn here says the same
// thing. Commands that no standard name covers (copy and paste of a format) have a
// name of our own and always the drawn picture: the theme is never asked for
// them, since a theme that lacks a name gives the icon of its first part instead
// ("tolvik-format-copy" would show the application's icon, "tolvik").
#pragma once

#include <QIcon>

namespace tolvik::editor {

// The names of the two commands without a standard name.
inline constexpr const char* kCopyFormatIcon = "tolvik-format-copy";
inline constexpr const char* kPasteFormatIcon = "tolvik-format-paste";

// For a standard name, the theme's icon of exactly that name, else the drawn one;
// for a name of our own, the drawn one. Either way the icon's name() is `name`.
QIcon toolIcon(const char* name);

// The drawn picture for `name`; a null icon for a name with no drawing.
QIcon drawnToolIcon(const char* name);

}  // namespace tolvik::editor
