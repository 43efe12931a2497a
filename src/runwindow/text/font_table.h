// The faces text is drawn with, and the font names learners write. Only the faces
// of the font packages Tolvik depends on are ever used, each from its own files at
// the place Debian puts them; a name stands for a fixed list of those faces, best
// first, and a character missing from one face is taken from the next. Other fonts
// a machine has change nothing.
#pragma once

#include <string_view>
#include <vector>

namespace tolvik::text {

// The declared faces (fonts-arphic-ukai, fonts-arphic-uming, fonts-liberation2,
// fonts-dejavu-core).
enum class Face { Kai, Ming, Sans, Serif, Mono, DejaVuSans, DejaVuSerif, DejaVuMono };

// Where a face's files are, relative to the font folder. A collection file holds
// several faces: `family` picks the one meant. An empty file name means the family
// has no such file, and that style is made from another one.
struct FaceFiles {
    std::string_view family;  // the family name inside the files
    std::string_view regular;
    std::string_view bold;
    std::string_view italic;
    std::string_view boldItalic;
};

// The folder Debian installs TrueType fonts into.
inline constexpr std::string_view kDebianFontFolder = "/usr/share/fonts/truetype";

const FaceFiles& filesOf(Face face);

// The faces for a font name (UTF-8, compared without regard to case), best first:
// those that stand in for it, then the faces every name falls back on, so that
// Chinese text is drawn whatever the name. A name the table does not know gets the
// fallback faces alone.
std::vector<Face> facesFor(std::string_view name);

// Every name the table knows, with the faces that stand in for it (before the
// fallback faces): for the editor, which names fonts through the toolkit.
struct NamedFaces {
    std::string_view name;
    std::vector<Face> faces;
};
const std::vector<NamedFaces>& knownNames();

}  // namespace tolvik::text
