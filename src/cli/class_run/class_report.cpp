// The report page, written element by element; every text from a program, a file
// name or a message is escaped on its way in.
#include "cli/class_run/class_report.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "cli/class_run/class_report_assets.h"
#include "cli/class_run/html_text.h"
#include "cli/runner_texts.h"
#include "encoding/big5.h"
#include "reading/fault_explanation.h"
#include "reading/interface_language.h"
#include "reading/reading_texts.h"

namespace tolvik::cli {

namespace {

using reading::texts::Text;

// The page's words for the teacher, in Traditional Chinese and in English.
constexpr Text kTitle{"全班程式執行結果：%1", "The class's programs: %1"};
// The holes are filled by header in this order: the folder's full path, the moment from today, the
// number of pupils and the seconds of the whole class run. A reordered list there puts words in
// the wrong place.
constexpr Text kAbout{"資料夾 %1，%2，%3 個程式，一共花了 %4 秒。", "Folder %1, %2, %3 programs, %4 seconds in all."};
// This text and the next three are joined by header into one paragraph with nothing between them,
// so each carries its own joining marks and spaces: the space ending the English here, the comma
// or space opening kStepLimit, the semicolon opening kSeed.
constexpr Text kModelProgram{"範例程式 %1；", "Model program %1. "};
constexpr Text kTimeLimit{"每個程式最多執行 %1 秒", "Each program may run for up to %1 s"};
constexpr Text kStepLimit{"、%1 行", " or %1 lines"};
// %1 is the bare seed and %2 the option to type; with seed 7 the English ends "random seed 7
// (--seed 7 gives the same random numbers again)."
constexpr Text kSeed{"；亂數種子 %1（%2 可以再跑出一樣的亂數）。",
                     "; random seed %1 (%2 gives the same random numbers again)."};
constexpr Text kHint{
    "按表格最上面一列的標題可以排序，再按一次順序相反；按一下畫面可以看大圖。",
    "Click a column's title to sort by it, and again to sort the other way; click a picture to see it big."};
// Heads the first column and also the pupil's side of the small table that sides makes.
constexpr Text kHeadProgram{"學生的程式", "Pupil's program"};
constexpr Text kHeadResult{"結果", "Result"};
constexpr Text kHeadFault{"哪裡出錯、為什麼", "What went wrong, and why"};
constexpr Text kHeadWarnings{"提醒", "Warnings"};
constexpr Text kHeadCompared{"和範例比較", "Compared with the model"};
constexpr Text kHeadTime{"時間（秒）", "Time (s)"};
constexpr Text kHeadPicture{"畫面", "Picture"};
constexpr Text kModel{"範例", "Model"};
constexpr Text kOnLine{"第 %1 行", "Line %1"};
constexpr Text kOnLineWithText{"第 %1 行：%2", "Line %1: %2"};
constexpr Text kStoppedOnLine{"停下來時在第 %1 行", "Stopped on line %1"};
constexpr Text kStoppedOnLineWithText{"停下來時在第 %1 行：%2", "Stopped on line %1: %2"};
constexpr Text kNeverEnded{"程式一直沒有結束：看看迴圈的條件會不會變成不成立，或是少了讓它停下來的那一行。",
                           "The program never ended: check that the loop's condition can stop holding, or whether the "
                           "line that stops it is missing."};
// This and the other tag texts replace a transcript line's tag in shownForTeacher; the rest of the
// line follows at once, so the space after the English colon belongs to the text.
constexpr Text kShowTag{"顯示：", "Show: "};
constexpr Text kOpenTag{"上網：", "Internet: "};
constexpr Text kExecTag{"執行軟體：", "RunSoft: "};
constexpr Text kMediaTag{"播放媒體：", "PlayMedia: "};
constexpr Text kFaultTag{"錯誤：", "Error: "};
constexpr Text kTextTag{"螢幕輸出：", "TextOut: "};
constexpr Text kEnded{"（程式結束）", "(the program ended)"};
constexpr Text kBeep{"嗶一聲", "Beep"};
constexpr Text kStoppedTime{"（超過時間，被停下來）", "(stopped: it took too long)"};
constexpr Text kStoppedSteps{"（超過步數，被停下來）", "(stopped: too many steps)"};
constexpr Text kUnreadable{"讀不到程式", "Cannot read the program"};
constexpr Text kFinished{"完成", "Finished"};
constexpr Text kFaultOnLine{"第 %1 行出錯", "Error on line %1"};
// This text and kTooManySteps serve both as a row's badge and as a label in the counts at the top,
// so a changed wording shows in both places.
constexpr Text kTooLong{"超過時間", "Took too long"};
constexpr Text kTooManySteps{"超過步數", "Too many steps"};
constexpr Text kNotFinished{"沒有跑完", "Did not finish"};
constexpr Text kAnswers{"答案：%1", "Answers: %1"};
constexpr Text kShowedThings{"顯示了 %1 樣東西", "Things shown: %1"};
constexpr Text kShowedMoreThings{"顯示了 %1 以上 樣東西", "Things shown: %1 or more"};
constexpr Text kSame{"相同", "Same"};
constexpr Text kDifferent{"不同", "Different"};
constexpr Text kFileDiffers{"存的檔案不一樣", "The saved file is different"};
// Stands in for an empty side when a saved file differs.
constexpr Text kNothingSaved{"（沒有存）", "(nothing saved)"};
constexpr Text kPictureDiffers{"畫出來的畫面不一樣", "The picture is different"};
constexpr Text kModelPictureBlank{"範例的畫面是空白的", "The model's picture is blank"};
constexpr Text kModelPictureIs{"範例的畫面：", "The model's picture:"};
constexpr Text kModelPicture{"範例的畫面", "The model's picture"};
// No space stands before %1, because modelPictures puts one before each name it adds.
constexpr Text kModelPictureFor{"範例的畫面（答案%1）", "The model's picture (answers%1)"};
constexpr Text kBlank{"（空白）", "(blank)"};
constexpr Text kPictureOf{"%1 的畫面", "Picture of %1"};
constexpr Text kCountAll{"共", "Programs"};
constexpr Text kCountFaults{"出錯", "Errors"};
constexpr Text kCountWarned{"有提醒", "With warnings"};
constexpr Text kCountSame{"和範例相同", "Same as the model"};
constexpr Text kCountDifferent{"和範例不同", "Not the same as the model"};

// A text of the page in the interface language (UTF-8).
std::string say(const Text& text, std::initializer_list<std::string_view> parts = {}) {
    // The parts are views, so a temporary string made in a call lasts just until the full
    // expression ends; the result is a string of its own. Callers pass markup as parts, so text
    // from outside must go through e first, unless the whole result is escaped later, as thumbnail
    // does with its title.
    return reading::texts::formatUtf8(text, parts);
}

// How many of the things a program showed the report lists under its name.
constexpr size_t kShownListed = 12;
// How many of the language's error messages a run showed the report explains.
constexpr size_t kMessagesTold = 3;

// Takes plain text and gives HTML, so a text must pass through it exactly once: escaped twice, a
// less-than sign would appear to the teacher as its written-out entity.
std::string e(std::string_view text) {
    return escapeHtml(text);
}

// Fixed decimals, rounded by printf: 1.5 with 2 decimals gives "1.50", with 0 it gives a whole
// number. The buffer holds 31 characters, and snprintf cuts a longer number instead of writing
// past it.
std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Local time to the minute, 16 characters, which fits the buffer with its end mark. It tells when
// the page is built, after the runs have ended.
std::string today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// The program's line (from 1) as the pupil wrote it, or "" when there is none.
std::string programLine(const PupilResult& pupil, int line) {
    if (line < 1 || static_cast<size_t>(line) > pupil.lines.size()) return "";
    return pupil.lines[static_cast<size_t>(line) - 1];
}

// "Line 3: <code>…</code>", or with `stopped`, "Stopped on line 3: …".
std::string lineWithText(const PupilResult& pupil, int line, bool stopped = false) {
    const std::string text = programLine(pupil, line), number = std::to_string(line);
    // With no text to show, the line number stands alone rather than before an empty code element.
    if (text.empty()) return "<p>" + say(stopped ? kStoppedOnLine : kOnLine, {number}) + "</p>";
    // The pupil's text is escaped before the code element is put round it; escaping the finished
    // sentence would show the element's own marks.
    return "<p>" + say(stopped ? kStoppedOnLineWithText : kOnLineWithText, {number, "<code>" + e(text) + "</code>"}) +
           "</p>";
}

// A transcript line in the teacher's words.
std::string shownForTeacher(const std::string& line) {
    // Each key includes the colon and the space, so cutting off tag.size() characters leaves just
    // the content. No key begins another, so the map's order can't change which one matches.
    static const std::map<std::string, const Text*> tags = {{"show: ", &kShowTag},   {"open: ", &kOpenTag},
                                                            {"exec: ", &kExecTag},   {"media: ", &kMediaTag},
                                                            {"fault: ", &kFaultTag}, {"text: ", &kTextTag}};
    // These four are matched as whole lines, since they carry no content after them. The result of
    // this function is plain text, which nameCell and sides escape afterwards.
    if (line == "end") return say(kEnded);
    if (line == "beep") return say(kBeep);
    if (line == "stopped: time limit") return say(kStoppedTime);
    if (line == "stopped: step limit") return say(kStoppedSteps);
    for (const auto& [tag, words] : tags)
        if (line.starts_with(tag)) return say(*words) + unescapeTranscript(std::string_view(line).substr(tag.size()));
    // A line of any other form, an empty one included, is passed on unchanged, so nothing the
    // transcript holds is lost from the page.
    return line;
}

// How a row presents its ending. rowClass is both the row's style class and the key by which
// counts sorts pupils into groups, so a renamed class must be changed there too.
struct EndingLook {
    const char* rowClass;
    std::string words;
    int order;  // the sorting order: the runs a teacher looks at first come first
};

// One place decides how a run ended for the row, its badge and the counts, which keeps the three
// in agreement.
EndingLook endingLook(const PupilResult& pupil) {
    // Tested before the ending, because a pupil with a read error is never queued for a run and
    // its outcome holds nothing that happened.
    if (!pupil.readError.empty()) return {"trouble", say(kUnreadable), 0};
    const RunOutcome& outcome = pupil.run.products.outcome;
    switch (outcome.ending) {
        case RunEnding::Finished:
            return {"finished", say(kFinished), 5};
        case RunEnding::Fault:
            return {"fault", say(kFaultOnLine, {std::to_string(outcome.lastLine)}), 1};
        case RunEnding::TimeLimit:
            return {"limit", say(kTooLong), 2};
        case RunEnding::StepLimit:
            return {"limit", say(kTooManySteps), 3};
        // An unreadable program and a crash share the wording and the order 0 of the return below,
        // so they sort with the pupils that were never run, ahead of faults.
        case RunEnding::Unreadable:
        case RunEnding::Crashed:
            break;
    }
    return {"trouble", say(kNotFinished), 0};
}

// Name, answers file and a folded list of what the program showed. The sort key is the bare file
// name, so the other contents of the cell don't affect the order.
std::string nameCell(const PupilResult& pupil) {
    std::string html = "<td data-sort=\"" + e(pupil.program.fileName) + "\"><b>" + e(pupil.program.fileName) + "</b>";
    // The path may be the pupil's own answers file or the one given for the whole class, which
    // planPupils fills in for pupils without their own. Just the file name is printed.
    if (pupil.program.answersPath)
        html += "<div class=\"answers\">" +
                say(kAnswers, {e(std::filesystem::path(*pupil.program.answersPath).filename().string())}) + "</div>";
    const std::vector<ShownLine>& shown = pupil.run.products.outcome.shown;
    // A run that showed nothing gets no folded list at all. When the outcome was cut short, its
    // size is a lower bound, and the summary says so.
    if (!shown.empty()) {
        html += "<details><summary class=\"small\">" +
                say(pupil.run.products.outcome.shownCut ? kShowedMoreThings : kShowedThings,
                    {std::to_string(shown.size())}) +
                "</summary><ol>";
        // The list ends at kShownListed, while the summary counts all the entries kept: with 13
        // shown, the summary says 13, the list has 12 and then the dots; with exactly 12 there are
        // no dots.
        for (size_t i = 0; i < shown.size() && i < kShownListed; ++i)
            html += "<li>" + e(shownForTeacher(shown[i].text)) + "</li>";
        html += shown.size() > kShownListed ? "<li>……</li></ol></details>" : "</ol></details>";
    }
    return html + "</td>";
}

// The badge shows words but sorts by the number from endingLook, so the order is the same in both
// languages.
std::string endingCell(const PupilResult& pupil) {
    const EndingLook look = endingLook(pupil);
    return "<td class=\"ending\" data-sort=\"" + std::to_string(look.order) + "\"><span class=\"badge\">" +
           e(look.words) + "</span></td>";
}

// Where a message came from, for its explanation: the pupil's line `line` (from 1)
// in the program.
reading::MessagePlace placeOf(const PupilResult& pupil, int line) {
    return reading::MessagePlace(pupil.big5Lines, line - 1);
}

// The language's own error messages the run showed (a variable or a subroutine not
// found): the run went on, but the line did not do what was meant.
std::string languageMessages(const PupilResult& pupil) {
    // What a program shows by itself and what the language complains about arrive under the same
    // tag, so the tag can't tell them apart; the explanation below does.
    constexpr std::string_view kShow = "show: ";
    std::string html;
    size_t told = 0;
    for (const ShownLine& shown : pupil.run.products.outcome.shown) {
        if (!shown.text.starts_with(kShow)) continue;
        // The transcript's escapes are undone first, so that the explaining function sees the
        // message as it was shown.
        const std::string message = unescapeTranscript(std::string_view(shown.text).substr(kShow.size()));
        // The message goes to Big5 for the lookup, and its explanation comes back to UTF-8 for the
        // page.
        const std::string explanation =
            big5ToUtf8(reading::explainMessage(utf8ToBig5(message), placeOf(pupil, shown.line)));
        // No explanation means ordinary output of the program. It is passed over before the
        // counting, so it uses up none of the places.
        if (explanation.empty()) continue;
        // Counted before it is written: the first three explained messages are printed, and a
        // fourth one ends the cell with dots in its place. Exactly three leave no dots.
        if (++told > kMessagesTold) return html + "<p class=\"small\">……</p>";
        html += lineWithText(pupil, shown.line) + "<p class=\"message\">" + e(message) + "</p><p class=\"explain\">" +
                e(explanation) + "</p>";
    }
    return html;
}

// Where the run stopped and why, in the words a child would be told.
std::string faultCell(const PupilResult& pupil) {
    const RunOutcome& outcome = pupil.run.products.outcome;
    std::string html;
    // The branches exclude each other, and the read error comes first because such a pupil has no
    // run to describe. The text may concern the program or its answers file. A finished run
    // matches no branch and adds nothing here.
    if (!pupil.readError.empty()) {
        html = "<p class=\"message\">" + e(pupil.readError) + "</p>";
    } else if (outcome.ending == RunEnding::Fault) {
        html = lineWithText(pupil, outcome.lastLine) + "<p class=\"message\">" + e(outcome.faultMessage) + "</p>";
        // The message itself stays on the page as the program gave it; the explanation is an
        // addition and is left out when there is none for this message.
        const std::string explanation =
            big5ToUtf8(reading::explainFault(utf8ToBig5(outcome.faultMessage), placeOf(pupil, outcome.lastLine)));
        if (!explanation.empty()) html += "<p class=\"explain\">" + e(explanation) + "</p>";
    } else if (outcome.ending == RunEnding::TimeLimit || outcome.ending == RunEnding::StepLimit) {
        if (outcome.lastLine > 0) html = lineWithText(pupil, outcome.lastLine, true);
        html += "<p class=\"explain\">" + say(kNeverEnded) + "</p>";
    } else if (outcome.ending == RunEnding::Crashed) {
        // The runner's own error output, kept in a pre element so that its line breaks survive.
        html = "<pre>" + e(pupil.run.errorText) + "</pre>";
    }
    // The language's messages are added after any ending, as a run that finished may have shown
    // some on its way.
    return "<td>" + html + languageMessages(pupil) + "</td>";
}

// Sorts by the number of warnings, 0 for an empty cell. The line numbers already count from 1,
// since readPupil added the 1.
std::string warningsCell(const PupilResult& pupil) {
    std::string html = "<td data-sort=\"" + std::to_string(pupil.warnings.size()) + "\">";
    if (pupil.warnings.empty()) return html + "</td>";
    html += "<ul class=\"warnings\">";
    for (const LineWarning& warning : pupil.warnings)
        html += "<li>" + say(kOnLineWithText, {std::to_string(warning.line), e(warning.text)}) + "</li>";
    return html + "</ul></td>";
}

// Takes two plain texts and escapes both itself; text that is already escaped must not be passed
// in.
std::string sides(const std::string& pupil, const std::string& model) {
    return "<table class=\"sides\"><tr><th>" + say(kHeadProgram) + "</th><th>" + say(kModel) + "</th></tr><tr><td>" +
           e(pupil) + "</td><td>" + e(model) + "</td></tr></table>";
}

// The picture's bytes go into the page itself as a data address, so the report stays one file that
// can be moved or sent. The title is plain text, escaped here. Callers test for an empty picture
// first. The tabindex lets the keyboard reach the picture.
std::string thumbnail(const std::string& png, const std::string& title) {
    return "<img class=\"thumb\" tabindex=\"0\" src=\"" + pngDataAddress(png) + "\" alt=\"" + e(title) + "\">";
}

// Sort keys: 0 for no comparison, 1 for different, 2 for same, so the pupils that differ stand
// together between the other two groups.
std::string comparisonCell(const PupilResult& pupil, const ClassResult& result) {
    // Empty for a pupil that could not be read: planPupils gives it no model run, so printAsDone
    // compares nothing.
    if (!pupil.comparison) return "<td data-sort=\"0\"></td>";
    const Comparison& c = *pupil.comparison;
    if (c.same()) return "<td data-sort=\"2\"><span class=\"same\">" + say(kSame) + "</span></td>";
    std::string html = "<td data-sort=\"1\"><span class=\"differs\">" + say(kDifferent) + "</span>";
    switch (c.difference) {
        case Difference::Shown:
            if (c.line > 0) html += lineWithText(pupil, c.line);
            html += sides(shownForTeacher(c.pupilText), shownForTeacher(c.modelText));
            break;
        case Difference::File:
            // An empty text on one side means there is nothing to quote from that side, and the
            // words for nothing saved take its place, so neither half of the table is left bare.
            html += "<p>" + say(kFileDiffers) + "</p>" +
                    sides(c.pupilText.empty() ? say(kNothingSaved) : c.pupilText,
                          c.modelText.empty() ? say(kNothingSaved) : c.modelText);
            break;
        case Difference::Picture: {
            html += "<p>" + say(kPictureDiffers) + "</p>";
            // The index is valid here, because a comparison is made just for a pupil whose
            // modelRun is 0 or more. Each set of answers has its own model run, so this must be
            // the pupil's own one and not simply the first.
            const ModelRun& model = result.modelRuns[static_cast<size_t>(pupil.modelRun)];
            // runOne keeps no bytes of a blank picture, so an empty picturePng is told in words
            // instead of drawn. The pupil's own picture isn't repeated here, as it stands in the
            // row's last cell.
            html += model.run.picturePng.empty() ? "<p class=\"small\">" + say(kModelPictureBlank) + "</p>"
                                                 : "<p class=\"small\">" + say(kModelPictureIs) + "</p>" +
                                                       thumbnail(model.run.picturePng, say(kModelPicture));
            break;
        }
        case Difference::None:
            break;
    }
    return html + "</td>";
}

std::string pictureCell(const PupilResult& pupil) {
    // A pupil that never ran gets an empty cell, not the word for blank, which would suggest that
    // the program had run and drawn nothing.
    if (!pupil.readError.empty()) return "<td data-sort=\"0\"></td>";
    if (pupil.run.picturePng.empty())
        return "<td data-sort=\"0\"><span class=\"blank\">" + say(kBlank) + "</span></td>";
    // The file name goes in unescaped, because thumbnail escapes the whole title.
    return "<td data-sort=\"1\">" + thumbnail(pupil.run.picturePng, say(kPictureOf, {pupil.program.fileName})) +
           "</td>";
}

// The cells must come in the same order as the headings in classReportPage, and both leave out the
// comparison on the same test of modelName; a change to one needs the same change to the other.
std::string pupilRow(const PupilResult& pupil, const ClassResult& result) {
    std::string row = std::string("<tr class=\"") + endingLook(pupil).rowClass + "\">" + nameCell(pupil) +
                      endingCell(pupil) + faultCell(pupil) + warningsCell(pupil);
    if (result.modelName) row += comparisonCell(pupil, result);
    const bool ran = pupil.readError.empty();
    // The sort key has three decimals and the shown time two: 1.231 and 1.234 both read 1.23 but
    // still sort apart. A pupil that never ran sorts as 0.000 and shows no time.
    row += "<td class=\"time\" data-sort=\"" + number(ran ? pupil.run.seconds : 0, 3) + "\">" +
           (ran ? number(pupil.run.seconds, 2) : "") + "</td>";
    return row + pictureCell(pupil) + "</tr>\n";
}

// Each pupil falls into exactly one of finished, faults, timeLimit, stepLimit and trouble, so
// these five add up to the number of pupils. Warnings and comparisons are counted apart from them.
std::string counts(const ClassResult& result) {
    size_t finished = 0, faults = 0, timeLimit = 0, stepLimit = 0, trouble = 0, same = 0, compared = 0, warned = 0;
    for (const PupilResult& pupil : result.pupils) {
        // Copied into a string so that the tests below compare the letters; two char pointers
        // would compare addresses.
        const std::string rowClass = endingLook(pupil).rowClass;
        const RunEnding ending = pupil.run.products.outcome.ending;
        finished += rowClass == "finished";
        faults += rowClass == "fault";
        // Both limits share the row class "limit", so the ending is needed to tell them apart.
        timeLimit += rowClass == "limit" && ending == RunEnding::TimeLimit;
        stepLimit += rowClass == "limit" && ending == RunEnding::StepLimit;
        trouble += rowClass == "trouble";
        warned += !pupil.warnings.empty();
        // Pupils without a comparison count as neither same nor different: of 12 pupils with 10
        // compared and 6 same, the page says 6 and 4.
        compared += pupil.comparison.has_value();
        same += pupil.comparison && pupil.comparison->same();
    }
    auto item = [](const Text& words, size_t count) {
        return "<li>" + say(words) + " <b>" + std::to_string(count) + "</b></li>";
    };
    std::string html = "<ul class=\"counts\">" + item(kCountAll, result.pupils.size()) + item(kFinished, finished) +
                       item(kCountFaults, faults) + item(kTooLong, timeLimit) + item(kTooManySteps, stepLimit);
    // Shown just when there is such a pupil, unlike the other counts, which appear even at 0.
    if (trouble) html += item(kNotFinished, trouble);
    html += item(kCountWarned, warned);
    if (result.modelName) html += item(kCountSame, same) + item(kCountDifferent, compared - same);
    return html + "</ul>\n";
}

// The model's pictures, each different one once (with other answers it may draw
// otherwise), named by the answers it was drawn with when there are several.
std::string modelPictures(const ClassResult& result) {
    // Each entry holds one picture's run and the names of the answers that led to it. The pointers
    // lead into result.modelRuns, which must not change while this list is in use.
    std::vector<std::pair<const FinishedRun*, std::vector<std::string>>> pictures;
    for (const ModelRun& model : result.modelRuns) {
        if (model.run.picturePng.empty()) continue;
        // Compared by digest, not by bytes. Three runs with digests A, B and A give two entries,
        // and the first collects the names of runs one and three, in the order of the runs.
        auto same = std::find_if(pictures.begin(), pictures.end(), [&](const auto& picture) {
            return picture.first->products.pictureDigest == model.run.products.pictureDigest;
        });
        // insert gives back the new entry's place, so the line after it works the same for a new
        // picture and for a known one.
        if (same == pictures.end()) same = pictures.insert(pictures.end(), {&model.run, {}});
        if (!model.answersName.empty()) same->second.push_back(model.answersName);
    }
    if (pictures.empty()) return "";
    std::string html = "<div class=\"models\">";
    for (const auto& [run, answers] : pictures) {
        std::string title = say(kModelPicture);
        // A single picture needs no names, even when several sets of answers led to it. A picture
        // drawn without any answers file keeps the plain title too.
        if (pictures.size() > 1 && !answers.empty()) {
            std::string names;
            // Each name brings its own space in front, giving "answers a.answers b.answers" in the
            // English title. The names stay plain here, since the title is escaped where it is
            // used below.
            for (const std::string& name : answers) names += " " + name;
            title = say(kModelPictureFor, {names});
        }
        html += "<figure>" + thumbnail(run->picturePng, title) + "<figcaption class=\"small\">" + e(title) +
                "</figcaption></figure>";
    }
    return html + "</div>\n";
}

// Everything above the table. It uses result.seconds, which runClass sets once all the lines are
// printed, so the page must be built after that.
std::string header(const ClassResult& result) {
    const std::string folderName = std::filesystem::path(result.folder).filename().string();
    std::string html = "<h1>" + say(kTitle, {e(folderName)}) + "</h1>\n<p class=\"about\">" +
                       say(kAbout, {"<code>" + e(result.folder) + "</code>", today(),
                                    std::to_string(result.pupils.size()), number(result.seconds, 1)}) +
                       "</p>\n<p class=\"about\">";
    if (result.modelName) html += say(kModelProgram, {"<code>" + e(*result.modelName) + "</code>"});
    // A whole number of seconds is printed without decimals and any other with one: 5 gives "5"
    // and 2.5 gives "2.5".
    html += say(kTimeLimit,
                {number(result.timeoutSeconds, result.timeoutSeconds == std::floor(result.timeoutSeconds) ? 0 : 1)});
    // The step part is left out when maxSteps is 0, and the sentence still reads on from the time
    // limit to the seed.
    if (result.maxSteps > 0) html += say(kStepLimit, {std::to_string(result.maxSteps)});
    const std::string seed = std::to_string(result.seed);
    html += say(kSeed, {seed, "<code>--seed " + seed + "</code>"}) + "</p>\n" + counts(result);
    html += "<p class=\"hint\">" + say(kHint) + "</p>\n";
    html += modelPictures(result);
    return html;
}

// The page's language for the browser: its fonts and its reading aloud.
std::string pageLanguage() {
    // Follows the same setting that picks the words in say, so the declared language matches the
    // text; anything but English counts as Traditional Chinese.
    return interfaceLanguage() == InterfaceLanguage::English ? "en" : "zh-Hant";
}

}  // namespace

// Builds the page in memory, with the style and the script inside it, so it needs no other file
// beside it. The result is read and not changed.
std::string classReportPage(const ClassResult& result) {
    const std::string folderName = std::filesystem::path(result.folder).filename().string();
    std::string page = "<!DOCTYPE html>\n<html lang=\"" + pageLanguage() +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + say(kTitle, {e(folderName)}) +
                       "</title>\n<style>" + std::string(kReportStyle) + "</style>\n</head>\n<body>\n";
    page += header(result);
    page += "<table id=\"class\">\n<thead><tr><th>" + say(kHeadProgram) + "</th><th>" + say(kHeadResult) +
            "</th><th class=\"wide\">" + say(kHeadFault) + "</th><th class=\"wide\">" + say(kHeadWarnings) + "</th>";
    // The same test as in pupilRow; if the two disagreed, the later cells would stand under the
    // wrong headings.
    if (result.modelName) page += "<th class=\"wide\">" + say(kHeadCompared) + "</th>";
    page += "<th>" + say(kHeadTime) + "</th><th>" + say(kHeadPicture) + "</th></tr></thead>\n<tbody>\n";
    for (const PupilResult& pupil : result.pupils) page += pupilRow(pupil, result);
    // The script comes last in the body, so the table and the hidden box for the big picture
    // already exist when it runs.
    page += "</tbody>\n</table>\n<div id=\"big\" hidden><img alt=\"\"><p></p></div>\n<script>" +
            std::string(kReportScript) + "</script>\n</body>\n</html>\n";
    return page;
}

bool writeClassReport(const ClassResult& result, const std::string& path, std::string& error) {
    // An earlier report at this path is emptied. Binary mode writes the bytes as they were built,
    // with no change to the line ends.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string page = classReportPage(result);
    if (out) out.write(page.data(), static_cast<std::streamsize>(page.size()));
    // Closed before the test, because the last buffered bytes are written out at this point and a
    // full disk may show up just here. A file that never opened also fails the test below.
    out.close();
    if (!out) {
        error = texts::say(texts::kCannotWriteReport, {path, std::strerror(errno)});
        return false;
    }
    return true;
}

}  // namespace tolvik::cli
