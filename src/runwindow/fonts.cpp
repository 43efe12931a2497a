// The table of Windows font names and the installed faces that stand in for them.
#include "runwindow/fonts.h"

#include <QFont>

#include <map>

namespace tolvik::runwindow {

namespace {

const QString kKai = QStringLiteral("AR PL UKai TW");
const QString kMing = QStringLiteral("AR PL UMing TW");
const QString kSansCjk = QStringLiteral("Noto Sans CJK TC");
const QString kSerifCjk = QStringLiteral("Noto Serif CJK TC");
// The Liberation faces have the widths of the Windows faces they replace, so text
// laid out for those fits; DejaVu stands in where they are missing.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");
const QString kSansElse = QStringLiteral("DejaVu Sans");
const QString kSerifElse = QStringLiteral("DejaVu Serif");
const QString kMonoElse = QStringLiteral("DejaVu Sans Mono");

// Names compare without regard to case, as Windows compares them.
struct CaseInsensitiveLess {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

const std::map<QString, QStringList, CaseInsensitiveLess>& substitutes() {
    static const std::map<QString, QStringList, CaseInsensitiveLess> table = {
        // Kai (standard script).
        {QStringLiteral("標楷體"), {kKai, QStringLiteral("AR PL UKai CN")}},
        {QStringLiteral("DFKai-SB"), {kKai}},
        {QStringLiteral("BiauKai"), {kKai}},
        {QStringLiteral("楷體"), {kKai}},
        // Ming (the printed face).
        {QStringLiteral("新細明體"), {kMing, kSerifCjk}},
        {QStringLiteral("細明體"), {kMing, kSerifCjk}},
        {QStringLiteral("PMingLiU"), {kMing, kSerifCjk}},
        {QStringLiteral("MingLiU"), {kMing, kSerifCjk}},
        {QStringLiteral("明體"), {kMing, kSerifCjk}},
        // Chinese sans faces: a sans face for the Latin letters, Ming for the rest.
        {QStringLiteral("微軟正黑體"), {kSansCjk, kSans, kSansElse, kMing}},
        {QStringLiteral("Microsoft JhengHei"), {kSansCjk, kSans, kSansElse, kMing}},
        {QStringLiteral("黑體"), {kSansCjk, kSans, kSansElse, kMing}},
        // Latin sans faces.
        {QStringLiteral("MS Sans Serif"), {kSans, kSansElse}},
        {QStringLiteral("Microsoft Sans Serif"), {kSans, kSansElse}},
        {QStringLiteral("Arial"), {kSans, kSansElse}},
        {QStringLiteral("Tahoma"), {kSans, kSansElse}},
        {QStringLiteral("Verdana"), {kSans, kSansElse}},
        {QStringLiteral("Segoe UI"), {kSans, kSansElse}},
        {QStringLiteral("System"), {kSans, kSansElse}},
        // Latin serif faces.
        {QStringLiteral("Times New Roman"), {kSerif, kSerifElse}},
        {QStringLiteral("MS Serif"), {kSerif, kSerifElse}},
        {QStringLiteral("Georgia"), {kSerif, kSerifElse}},
        // Typewriter faces.
        {QStringLiteral("Courier New"), {kMono, kMonoElse}},
        {QStringLiteral("Courier"), {kMono, kMonoElse}},
        {QStringLiteral("Fixedsys"), {kMono, kMonoElse}},
    };
    return table;
}

}  // namespace

QStringList fontFamiliesFor(const QString& name) {
    QStringList families{name};
    if (auto found = substitutes().find(name); found != substitutes().end()) families += found->second;
    families += {kMing, kSansCjk};  // for Chinese text in any face
    return families;
}

void installFontSubstitutes() {
    for (const auto& [name, faces] : substitutes()) QFont::insertSubstitutions(name, faces + QStringList{kMing});
}

}  // namespace tolvik::runwindow
