// The editor's windows were laid out for fonts given in pixels, not points: the
// program text, the About box's labels and buttons.
#pragma once

#include <QFont>
#include <QString>

namespace tolvik::editor {

inline QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace tolvik::editor
