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
#include "encoding/big5.h"
#include "reading/fault_explanation.h"

namespace tolvik::cli {

namespace {

// How many of the things a program showed the report lists under its name.
constexpr size_t kShownListed = 12;
// How many of the language's error messages a run showed the report explains.
constexpr size_t kMessagesTold = 3;

std::string e(std::string_view text) {
    return escapeHtml(text);
}

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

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

std::string lineWithText(const PupilResult& pupil, int line, const std::string& words) {
    std::string text = programLine(pupil, line);
    std::string html = "<p>" + words + "第 " + std::to_string(line) + " 行";
    if (!text.empty()) html += "：<code>" + e(text) + "</code>";
    return html + "</p>";
}

// A transcript line in the teacher's words.
std::string shownForTeacher(const std::string& line) {
    static const std::map<std::string, std::string> tags = {{"show: ", "顯示："},     {"open: ", "上網："},
                                                            {"exec: ", "執行軟體："}, {"media: ", "播放媒體："},
                                                            {"fault: ", "錯誤："},    {"text: ", "螢幕輸出："}};
    if (line == "end") return "（程式結束）";
    if (line == "beep") return "嗶一聲";
    if (line == "stopped: time limit") return "（超過時間，被停下來）";
    if (line == "stopped: step limit") return "（超過步數，被停下來）";
    for (const auto& [tag, words] : tags)
        if (line.starts_with(tag)) return words + unescapeTranscript(std::string_view(line).substr(tag.size()));
    return line;
}

struct EndingLook {
    const char* rowClass;
    std::string words;
    int order;  // the sorting order: the runs a teacher looks at first come first
};

EndingLook endingLook(const PupilResult& pupil) {
    if (!pupil.readError.empty()) return {"trouble", "讀不到程式", 0};
    const RunOutcome& outcome = pupil.run.products.outcome;
    switch (outcome.ending) {
        case RunEnding::Finished:
            return {"finished", "完成", 5};
        case RunEnding::Fault:
            return {"fault", "第 " + std::to_string(outcome.lastLine) + " 行出錯", 1};
        case RunEnding::TimeLimit:
            return {"limit", "超過時間", 2};
        case RunEnding::StepLimit:
            return {"limit", "超過步數", 3};
        case RunEnding::Unreadable:
        case RunEnding::Crashed:
            break;
    }
    return {"trouble", "沒有跑完", 0};
}

std::string nameCell(const PupilResult& pupil) {
    std::string html = "<td data-sort=\"" + e(pupil.program.fileName) + "\"><b>" + e(pupil.program.fileName) + "</b>";
    if (pupil.program.answersPath)
        html += "<div class=\"answers\">答案：" +
                e(std::filesystem::path(*pupil.program.answersPath).filename().string()) + "</div>";
    const std::vector<ShownLine>& shown = pupil.run.products.outcome.shown;
    if (!shown.empty()) {
        html += "<details><summary class=\"small\">顯示了 " + std::to_string(shown.size()) +
                (pupil.run.products.outcome.shownCut ? " 以上" : "") + " 樣東西</summary><ol>";
        for (size_t i = 0; i < shown.size() && i < kShownListed; ++i)
            html += "<li>" + e(shownForTeacher(shown[i].text)) + "</li>";
        html += shown.size() > kShownListed ? "<li>……</li></ol></details>" : "</ol></details>";
    }
    return html + "</td>";
}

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
    constexpr std::string_view kShow = "show: ";
    std::string html;
    size_t told = 0;
    for (const ShownLine& shown : pupil.run.products.outcome.shown) {
        if (!shown.text.starts_with(kShow)) continue;
        const std::string message = unescapeTranscript(std::string_view(shown.text).substr(kShow.size()));
        const std::string explanation =
            big5ToUtf8(reading::explainMessage(utf8ToBig5(message), placeOf(pupil, shown.line)));
        if (explanation.empty()) continue;
        if (++told > kMessagesTold) return html + "<p class=\"small\">……</p>";
        html += lineWithText(pupil, shown.line, "") + "<p class=\"message\">" + e(message) +
                "</p><p class=\"explain\">" + e(explanation) + "</p>";
    }
    return html;
}

// Where the run stopped and why, in the words a child would be told.
std::string faultCell(const PupilResult& pupil) {
    const RunOutcome& outcome = pupil.run.products.outcome;
    std::string html;
    if (!pupil.readError.empty()) {
        html = "<p class=\"message\">" + e(pupil.readError) + "</p>";
    } else if (outcome.ending == RunEnding::Fault) {
        html = lineWithText(pupil, outcome.lastLine, "") + "<p class=\"message\">" + e(outcome.faultMessage) + "</p>";
        const std::string explanation =
            big5ToUtf8(reading::explainFault(utf8ToBig5(outcome.faultMessage), placeOf(pupil, outcome.lastLine)));
        if (!explanation.empty()) html += "<p class=\"explain\">" + e(explanation) + "</p>";
    } else if (outcome.ending == RunEnding::TimeLimit || outcome.ending == RunEnding::StepLimit) {
        if (outcome.lastLine > 0) html = lineWithText(pupil, outcome.lastLine, "停下來時在");
        html +=
            "<p class=\"explain\">程式一直沒有結束：看看迴圈的條件會不會變成不成立，或是少了讓它停下來的那一行。</p>";
    } else if (outcome.ending == RunEnding::Crashed) {
        html = "<pre>" + e(pupil.run.errorText) + "</pre>";
    }
    return "<td>" + html + languageMessages(pupil) + "</td>";
}

std::string warningsCell(const PupilResult& pupil) {
    std::string html = "<td data-sort=\"" + std::to_string(pupil.warnings.size()) + "\">";
    if (pupil.warnings.empty()) return html + "</td>";
    html += "<ul class=\"warnings\">";
    for (const LineWarning& warning : pupil.warnings)
        html += "<li>第 " + std::to_string(warning.line) + " 行：" + e(warning.text) + "</li>";
    return html + "</ul></td>";
}

std::string sides(const std::string& pupil, const std::string& model) {
    return "<table class=\"sides\"><tr><th>學生的程式</th><th>範例</th></tr><tr><td>" + e(pupil) + "</td><td>" +
           e(model) + "</td></tr></table>";
}

std::string thumbnail(const std::string& png, const std::string& title) {
    return "<img class=\"thumb\" tabindex=\"0\" src=\"" + pngDataAddress(png) + "\" alt=\"" + e(title) + "\">";
}

std::string comparisonCell(const PupilResult& pupil, const ClassResult& result) {
    if (!pupil.comparison) return "<td data-sort=\"0\"></td>";
    const Comparison& c = *pupil.comparison;
    if (c.same()) return "<td data-sort=\"2\"><span class=\"same\">相同</span></td>";
    std::string html = "<td data-sort=\"1\"><span class=\"differs\">不同</span>";
    switch (c.difference) {
        case Difference::Shown:
            if (c.line > 0) html += lineWithText(pupil, c.line, "");
            html += sides(shownForTeacher(c.pupilText), shownForTeacher(c.modelText));
            break;
        case Difference::File:
            html += "<p>存的檔案不一樣</p>" + sides(c.pupilText.empty() ? "（沒有存）" : c.pupilText,
                                                    c.modelText.empty() ? "（沒有存）" : c.modelText);
            break;
        case Difference::Picture: {
            html += "<p>畫出來的畫面不一樣</p>";
            const ModelRun& model = result.modelRuns[static_cast<size_t>(pupil.modelRun)];
            html += model.run.picturePng.empty()
                        ? std::string("<p class=\"small\">範例的畫面是空白的</p>")
                        : "<p class=\"small\">範例的畫面：</p>" + thumbnail(model.run.picturePng, "範例的畫面");
            break;
        }
        case Difference::None:
            break;
    }
    return html + "</td>";
}

std::string pictureCell(const PupilResult& pupil) {
    if (!pupil.readError.empty()) return "<td data-sort=\"0\"></td>";
    if (pupil.run.picturePng.empty()) return "<td data-sort=\"0\"><span class=\"blank\">（空白）</span></td>";
    return "<td data-sort=\"1\">" + thumbnail(pupil.run.picturePng, pupil.program.fileName + " 的畫面") + "</td>";
}

std::string pupilRow(const PupilResult& pupil, const ClassResult& result) {
    std::string row = std::string("<tr class=\"") + endingLook(pupil).rowClass + "\">" + nameCell(pupil) +
                      endingCell(pupil) + faultCell(pupil) + warningsCell(pupil);
    if (result.modelName) row += comparisonCell(pupil, result);
    const bool ran = pupil.readError.empty();
    row += "<td class=\"time\" data-sort=\"" + number(ran ? pupil.run.seconds : 0, 3) + "\">" +
           (ran ? number(pupil.run.seconds, 2) : "") + "</td>";
    return row + pictureCell(pupil) + "</tr>\n";
}

std::string counts(const ClassResult& result) {
    size_t finished = 0, faults = 0, timeLimit = 0, stepLimit = 0, trouble = 0, same = 0, compared = 0, warned = 0;
    for (const PupilResult& pupil : result.pupils) {
        const std::string rowClass = endingLook(pupil).rowClass;
        const RunEnding ending = pupil.run.products.outcome.ending;
        finished += rowClass == "finished";
        faults += rowClass == "fault";
        timeLimit += rowClass == "limit" && ending == RunEnding::TimeLimit;
        stepLimit += rowClass == "limit" && ending == RunEnding::StepLimit;
        trouble += rowClass == "trouble";
        warned += !pupil.warnings.empty();
        compared += pupil.comparison.has_value();
        same += pupil.comparison && pupil.comparison->same();
    }
    auto item = [](const std::string& words, size_t count) {
        return "<li>" + words + " <b>" + std::to_string(count) + "</b></li>";
    };
    std::string html = "<ul class=\"counts\">" + item("共", result.pupils.size()) + item("完成", finished) +
                       item("出錯", faults) + item("超過時間", timeLimit) + item("超過步數", stepLimit);
    if (trouble) html += item("沒有跑完", trouble);
    html += item("有提醒", warned);
    if (result.modelName) html += item("和範例相同", same) + item("和範例不同", compared - same);
    return html + "</ul>\n";
}

// The model's pictures, each different one once (with other answers it may draw
// otherwise), named by the answers it was drawn with when there are several.
std::string modelPictures(const ClassResult& result) {
    std::vector<std::pair<const FinishedRun*, std::vector<std::string>>> pictures;
    for (const ModelRun& model : result.modelRuns) {
        if (model.run.picturePng.empty()) continue;
        auto same = std::find_if(pictures.begin(), pictures.end(), [&](const auto& picture) {
            return picture.first->products.pictureDigest == model.run.products.pictureDigest;
        });
        if (same == pictures.end()) same = pictures.insert(pictures.end(), {&model.run, {}});
        if (!model.answersName.empty()) same->second.push_back(model.answersName);
    }
    if (pictures.empty()) return "";
    std::string html = "<div class=\"models\">";
    for (const auto& [run, answers] : pictures) {
        std::string title = "範例的畫面";
        if (pictures.size() > 1 && !answers.empty()) {
            title += "（答案";
            for (const std::string& name : answers) title += " " + name;
            title += "）";
        }
        html += "<figure>" + thumbnail(run->picturePng, title) + "<figcaption class=\"small\">" + e(title) +
                "</figcaption></figure>";
    }
    return html + "</div>\n";
}

std::string header(const ClassResult& result) {
    const std::string folderName = std::filesystem::path(result.folder).filename().string();
    std::string html = "<h1>全班程式執行結果：" + e(folderName) + "</h1>\n<p class=\"about\">資料夾 <code>" +
                       e(result.folder) + "</code>，" + today() + "，" + std::to_string(result.pupils.size()) +
                       " 個程式，一共花了 " + number(result.seconds, 1) + " 秒。</p>\n<p class=\"about\">";
    if (result.modelName) html += "範例程式 <code>" + e(*result.modelName) + "</code>；";
    html += "每個程式最多執行 " +
            number(result.timeoutSeconds, result.timeoutSeconds == std::floor(result.timeoutSeconds) ? 0 : 1) + " 秒";
    if (result.maxSteps > 0) html += "、" + std::to_string(result.maxSteps) + " 行";
    html += "；亂數種子 " + std::to_string(result.seed) + "（<code>--seed " + std::to_string(result.seed) +
            "</code> 可以再跑出一樣的亂數）。</p>\n" + counts(result);
    html += "<p class=\"hint\">按表格最上面一列的標題可以排序，再按一次順序相反；按一下畫面可以看大圖。</p>\n";
    html += modelPictures(result);
    return html;
}

}  // namespace

std::string classReportPage(const ClassResult& result) {
    const std::string folderName = std::filesystem::path(result.folder).filename().string();
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"zh-Hant\">\n<head>\n<meta charset=\"utf-8\">\n<title>全班程式執行結果：" +
        e(folderName) + "</title>\n<style>" + std::string(kReportStyle) + "</style>\n</head>\n<body>\n";
    page += header(result);
    page +=
        "<table id=\"class\">\n<thead><tr><th>學生的程式</th><th>結果</th><th class=\"wide\">哪裡出錯、為什麼</th><th "
        "class=\"wide\">提醒</th>";
    if (result.modelName) page += "<th class=\"wide\">和範例比較</th>";
    page += "<th>時間（秒）</th><th>畫面</th></tr></thead>\n<tbody>\n";
    for (const PupilResult& pupil : result.pupils) page += pupilRow(pupil, result);
    page += "</tbody>\n</table>\n<div id=\"big\" hidden><img alt=\"\"><p></p></div>\n<script>" +
            std::string(kReportScript) + "</script>\n</body>\n</html>\n";
    return page;
}

bool writeClassReport(const ClassResult& result, const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string page = classReportPage(result);
    if (out) out.write(page.data(), static_cast<std::streamsize>(page.size()));
    out.close();
    if (!out) {
        error = "cannot write the report " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tolvik::cli
