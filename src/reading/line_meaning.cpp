// The reading of a line as the run loop does it, and the words that tell it.
#include "reading/line_meaning.h"

#include <array>

#include "encoding/big5.h"
#include "interpreter/keywords.h"
#include "interpreter/text.h"

namespace tolvik::reading {

namespace {

using S = Statement;

struct StatementWords {
    LineCategory category;
    std::string_view explanation;  // UTF-8
};

// One entry per statement, in the table's order.
constexpr std::array<StatementWords, kStatementCount> kStatementWords = {{
    {LineCategory::Comment, "「//」或「備註」開頭的一行是寫給人看的，電腦什麼也不做。"},
    {LineCategory::Talk, "輸入 \"提示\" 變數：跳出一個框請人打字，打好的字放進變數。"},
    {LineCategory::Talk, "顯示 要給人看的東西：跳出小視窗顯示它。文字要用 \"引號\" 包起來。"},
    {LineCategory::Talk, "嗶一聲：電腦發出「嗶」的聲音。"},
    {LineCategory::Talk, "上網 \"網址\"：打開瀏覽器，去這個網址。"},
    {LineCategory::Talk, "執行軟體 \"軟體的檔名\"：打開另一個軟體。"},
    {LineCategory::Screen, "背景顏色 顏色：把整個畫面塗成這個顏色。"},
    {LineCategory::Screen, "播放媒體 \"檔名\"：播放聲音或影片。"},
    {LineCategory::Screen, "顯示圖形 X,Y,\"檔名\"：把圖片放在畫面上 X,Y 的地方。"},
    {LineCategory::Screen, "畫線 起點X,起點Y,終點X,終點Y,顏色,粗細：畫一條直線。"},
    {LineCategory::Screen, "設定字型 \"字型\",大小,顏色：決定「螢幕輸出」的字長什麼樣子。"},
    {LineCategory::Screen, "螢幕輸出 X,Y,\"文字\"：把文字寫在畫面上 X,Y 的地方。"},
    {LineCategory::Screen, "畫圓 左上X,左上Y,右下X,右下Y,框的顏色,裡面的顏色,粗細：在這個方框裡畫圓。"},
    {LineCategory::Screen, "畫方 左上X,左上Y,右下X,右下Y,框的顏色,裡面的顏色,粗細：畫一個方形。"},
    {LineCategory::Screen, "更新畫面：把畫好的東西馬上顯示出來。"},
    {LineCategory::Screen, "填色 X,Y,顏色：從 X,Y 開始，把圍起來的地方塗滿顏色。"},
    {LineCategory::Screen, "顯示滑鼠座標：在畫面上顯示滑鼠的位置，幫你量位置。"},
    {LineCategory::Screen, "儲存畫面：把現在的畫面記起來。"},
    {LineCategory::Talk, "暫停：等人按一個鍵，再繼續。"},
    {LineCategory::Screen, "載入畫面：把記起來的畫面拿回來。"},
    {LineCategory::Block, "當 條件：條件成立的時候，一直做到「結束當」之間的事。"},
    {LineCategory::Block, "結束當：回到「當」那一行，再看一次條件。"},
    {LineCategory::Block, "下一個：回到「從」那一行，數下一個數。"},
    {LineCategory::Block, "從 i = 1 到 10：把 i 從 1 數到 10，每數一次就做一次到「下一個」之間的事。"},
    {LineCategory::Block, "如果 條件 就：條件成立才做下面的事，不成立就跳到「要不然」或「結束如果」。"},
    {LineCategory::Block, "結束如果：「如果」到這裡結束。"},
    {LineCategory::Block, "要不然：「如果」的條件不成立時，做這下面的事。"},
    {LineCategory::Block, "條件 比較：在「選擇」裡面，比較成立時做下面的事。"},
    {LineCategory::Block, "選擇：開始一組「條件」，到「結束選擇」為止。"},
    {LineCategory::Block, "結束選擇：「選擇」到這裡結束。"},
    {LineCategory::Subroutine, "結束程式：程式到這裡就停。"},
    {LineCategory::Subroutine, "執行 名字：去做叫這個名字的「副程式」，做完再回來。"},
    {LineCategory::Subroutine, "結束副程式：副程式做完了，回到「執行」它的那一行的下一行。"},
    {LineCategory::Value, "變數 = 算式（指定）：算出等號右邊，放進左邊的變數。"},
}};

constexpr std::string_view kSubHeaderName = "副程式";
constexpr std::string_view kSubHeaderExplanation = "副程式 名字：一個副程式從這裡開始，要用「執行 名字」來叫它。";
constexpr std::string_view kCommentName = "註解";
constexpr std::string_view kFunctionName = "函數";
constexpr std::string_view kFunctionExplanation = "函數(…)：做這個函數的工作，像「滑鼠(\"X\",\"Y\")」。";
constexpr std::string_view kNothingName = "不會做任何事";
constexpr std::string_view kNothingExplanation =
    "電腦不知道這一行是哪個指令，也不是「變數 = 算式」，所以它不會做任何事。";

// The Big5 texts, built once: a name and an explanation per statement, then those of
// the roles that have their own.
struct Texts {
    std::array<std::string, kStatementCount> names, explanations;
    std::string subHeaderName, subHeaderExplanation, commentName, functionName, functionExplanation, nothingName,
        nothingExplanation, empty;
};

const Texts& texts() {
    static const Texts t = [] {
        Texts k;
        for (size_t i = 0; i < kStatementCount; ++i) {
            k.names[i] = utf8ToBig5(statementTable()[i].displayName);
            k.explanations[i] = utf8ToBig5(kStatementWords[i].explanation);
        }
        k.subHeaderName = utf8ToBig5(kSubHeaderName);
        k.subHeaderExplanation = utf8ToBig5(kSubHeaderExplanation);
        k.commentName = utf8ToBig5(kCommentName);
        k.functionName = utf8ToBig5(kFunctionName);
        k.functionExplanation = utf8ToBig5(kFunctionExplanation);
        k.nothingName = utf8ToBig5(kNothingName);
        k.nothingExplanation = utf8ToBig5(kNothingExplanation);
        return k;
    }();
    return t;
}

}  // namespace

LineMeaning meaningOf(std::string_view line) {
    LineReading reading = readLine(line);
    LineMeaning meaning{reading.statement, LineRole::Statement, reading.wordStart, reading.wordLength};
    std::string_view word = line.substr(reading.wordStart, reading.wordLength);
    switch (reading.statement) {
        case S::Comment:
            meaning.role = trimLeft(line).empty() ? LineRole::Blank : LineRole::Comment;
            break;
        case S::EndSub:
            // The header's words occur in the end-of-subroutine list: the run loop
            // treats a header it walks into as an end line.
            if (occursIn(word, keywords().subHeader)) meaning.role = LineRole::SubHeader;
            break;
        case S::Assignment:
            switch (readAssignment(line.substr(reading.wordStart + reading.wordLength)).form) {
                case AssignmentForm::Store:
                    meaning.role = LineRole::Store;
                    break;
                case AssignmentForm::Call:
                    meaning.role = LineRole::FunctionCall;
                    break;
                case AssignmentForm::Nothing:
                    meaning.role = LineRole::DoesNothing;
                    break;
            }
            break;
        default:
            break;
    }
    return meaning;
}

const std::string& meaningName(const LineMeaning& meaning) {
    const Texts& t = texts();
    switch (meaning.role) {
        case LineRole::Blank:
            return t.empty;
        case LineRole::Comment:
            return t.commentName;
        case LineRole::SubHeader:
            return t.subHeaderName;
        case LineRole::FunctionCall:
            return t.functionName;
        case LineRole::DoesNothing:
            return t.nothingName;
        default:
            return t.names[static_cast<size_t>(meaning.statement)];
    }
}

LineCategory categoryOf(const LineMeaning& meaning) {
    switch (meaning.role) {
        case LineRole::Blank:
            return LineCategory::None;
        case LineRole::Comment:
            return LineCategory::Comment;
        case LineRole::SubHeader:
            return LineCategory::Subroutine;
        case LineRole::FunctionCall:
        case LineRole::Store:
            return LineCategory::Value;
        case LineRole::DoesNothing:
            return LineCategory::Nothing;
        default:
            return kStatementWords[static_cast<size_t>(meaning.statement)].category;
    }
}

const std::string& meaningExplanation(const LineMeaning& meaning) {
    const Texts& t = texts();
    switch (meaning.role) {
        case LineRole::Blank:
            return t.empty;
        case LineRole::SubHeader:
            return t.subHeaderExplanation;
        case LineRole::FunctionCall:
            return t.functionExplanation;
        case LineRole::DoesNothing:
            return t.nothingExplanation;
        default:
            return t.explanations[static_cast<size_t>(meaning.statement)];
    }
}

}  // namespace tolvik::reading
