// The declared faces' files and the table of font names learners write: the
// Windows names their programs were written with, and the declared faces' own
// family names, which the editor's font boxes offer.
#include "runwindow/text/font_table.h"

#include <algorithm>
#include <array>

namespace tolvik::text {

namespace {

// In the order of the Face enumeration. The arphic faces come in one weight and
// upright only; DejaVu's italics are in a package Tolvik does not depend on.
constexpr std::array<FaceFiles, 8> kFiles = {{
    {"AR PL UKai TW", "arphic/ukai.ttc", "", "", ""},
    {"AR PL UMing TW", "arphic/uming.ttc", "", "", ""},
    {"Liberation Sans", "liberation2/LiberationSans-Regular.ttf", "liberation2/LiberationSans-Bold.ttf",
     "liberation2/LiberationSans-Italic.ttf", "liberation2/LiberationSans-BoldItalic.ttf"},
    {"Liberation Serif", "liberation2/LiberationSerif-Regular.ttf", "liberation2/LiberationSerif-Bold.ttf",
     "liberation2/LiberationSerif-Italic.ttf", "liberation2/LiberationSerif-BoldItalic.ttf"},
    {"Liberation Mono", "liberation2/LiberationMono-Regular.ttf", "liberation2/LiberationMono-Bold.ttf",
     "liberation2/LiberationMono-Italic.ttf", "liberation2/LiberationMono-BoldItalic.ttf"},
    {"DejaVu Sans", "dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf", "", ""},
    {"DejaVu Serif", "dejavu/DejaVuSerif.ttf", "dejavu/DejaVuSerif-Bold.ttf", "", ""},
    {"DejaVu Sans Mono", "dejavu/DejaVuSansMono.ttf", "dejavu/DejaVuSansMono-Bold.ttf", "", ""},
}};

// Where every name falls back to, in this order: Ming, the face Chinese text was
// printed in, then Kai, then DejaVu Sans for the symbols the Chinese faces lack.
const std::vector<Face> kFallback = {Face::Ming, Face::Kai, Face::DejaVuSans};

// The Liberation faces have the widths of the Windows faces they stand for, so
// text laid out for those fits; the DejaVu faces stand in when they are missing.
const std::vector<Face> kSansFaces = {Face::Sans, Face::DejaVuSans};
const std::vector<Face> kSerifFaces = {Face::Serif, Face::DejaVuSerif};
const std::vector<Face> kMonoFaces = {Face::Mono, Face::DejaVuMono};

const std::vector<NamedFaces> kNames = {
    // Kai (standard script).
    {"標楷體", {Face::Kai}},
    {"DFKai-SB", {Face::Kai}},
    {"BiauKai", {Face::Kai}},
    {"楷體", {Face::Kai}},
    {"AR PL UKai TW", {Face::Kai}},
    {"AR PL UKai TW MBE", {Face::Kai}},
    {"AR PL UKai HK", {Face::Kai}},
    {"AR PL UKai CN", {Face::Kai}},
    // Ming (the printed face).
    {"新細明體", {Face::Ming}},
    {"細明體", {Face::Ming}},
    {"PMingLiU", {Face::Ming}},
    {"MingLiU", {Face::Ming}},
    {"明體", {Face::Ming}},
    {"AR PL UMing TW", {Face::Ming}},
    {"AR PL UMing TW MBE", {Face::Ming}},
    {"AR PL UMing HK", {Face::Ming}},
    {"AR PL UMing CN", {Face::Ming}},
    // Chinese sans faces: a sans face for the Latin letters, Ming for the rest.
    {"微軟正黑體", kSansFaces},
    {"Microsoft JhengHei", kSansFaces},
    {"黑體", kSansFaces},
    // Latin sans faces.
    {"MS Sans Serif", kSansFaces},
    {"Microsoft Sans Serif", kSansFaces},
    {"Arial", kSansFaces},
    {"Tahoma", kSansFaces},
    {"Verdana", kSansFaces},
    {"Segoe UI", kSansFaces},
    {"System", kSansFaces},
    {"Liberation Sans", kSansFaces},
    {"DejaVu Sans", {Face::DejaVuSans}},
    // Latin serif faces.
    {"Times New Roman", kSerifFaces},
    {"MS Serif", kSerifFaces},
    {"Georgia", kSerifFaces},
    {"Liberation Serif", kSerifFaces},
    {"DejaVu Serif", {Face::DejaVuSerif}},
    // Typewriter faces.
    {"Courier New", kMonoFaces},
    {"Courier", kMonoFaces},
    {"Fixedsys", kMonoFaces},
    {"Liberation Mono", kMonoFaces},
    {"DejaVu Sans Mono", {Face::DejaVuMono}},
};

// Names compare as Windows compares them: without regard to the case of Latin
// letters (Chinese characters have none).
bool sameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const FaceFiles& filesOf(Face face) {
    return kFiles[static_cast<std::size_t>(face)];
}

std::vector<Face> facesFor(std::string_view name) {
    std::vector<Face> faces;
    const auto known =
        std::find_if(kNames.begin(), kNames.end(), [&](const NamedFaces& row) { return sameName(row.name, name); });
    if (known != kNames.end()) faces = known->faces;
    for (Face face : kFallback)
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
    return faces;
}

const std::vector<NamedFaces>& knownNames() {
    return kNames;
}

}  // namespace tolvik::text
