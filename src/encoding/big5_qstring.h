// Big5 text of the interpreter as a QString, and back: the one conversion at the
// edge between the Qt parts (the run window, the editor) and the interpreter. For
// Qt code only; the interpreter core never includes it.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "encoding/big5.h"

namespace tolvik {

inline QString fromBig5(std::string_view big5) {
    return QString::fromStdString(big5ToUtf8(big5));
}

// A character that Big5 lacks becomes "?".
inline std::string toBig5(const QString& text) {
    return utf8ToBig5(text.toStdString());
}

}  // namespace tolvik
