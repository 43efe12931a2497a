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
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kMono = QStringLiteral("DejaVu Sans Mono");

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
        {QStringLiteral("微軟正黑體"), {kSansCjk, kSans, kMing}},
        {QStringLiteral("Microsoft JhengHei"), {kSansCjk, kSans, kMing}},
        {QStringLiteral("黑體"), {kSansCjk, kSans, kMing}},
        // Latin sans faces.
        {QStringLiteral("MS Sans Serif"), {kSans}},
        {QStringLiteral("Microsoft Sans Serif"), {kSans}},
        {QStringLiteral("Arial"), {kSans}},
        {QStringLiteral("Tahoma"), {kSans}},
        {QStringLiteral("Verdana"), {kSans}},
        {QStringLiteral("Segoe UI"), {kSans}},
        {QStringLiteral("System"), {kSans}},
        // Latin serif faces.
        {QStringLiteral("Times New Roman"), {kSerif}},
        {QStringLiteral("MS Serif"), {kSerif}},
        {QStringLiteral("Georgia"), {kSerif}},
        // Typewriter faces.
        {QStringLiteral("Courier New"), {kMono}},
        {QStringLiteral("Courier"), {kMono}},
        {QStringLiteral("Fixedsys"), {kMono}},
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
