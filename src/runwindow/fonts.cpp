// The table of font names as the toolkit's font substitutions: each name stands
// for the families of its declared faces, then Ming for Chinese text.
#include "runwindow/fonts.h"

#include <QFont>
#include <QStringList>

#include "runwindow/text/font_table.h"

namespace tolvik::runwindow {

namespace {

QString familyOf(text::Face face) {
    const std::string_view family = text::filesOf(face).family;
    return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

}  // namespace

void installFontSubstitutes() {
    for (const text::NamedFaces& row : text::knownNames()) {
        const QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        QStringList families;
        for (text::Face face : row.faces) families += familyOf(face);
        if (!families.contains(familyOf(text::Face::Ming))) families += familyOf(text::Face::Ming);
        families.removeAll(name);  // a face's own name needs no stand-in
        if (!families.isEmpty()) QFont::insertSubstitutions(name, families);
    }
}

}  // namespace tolvik::runwindow
