// The reading of a line as the run loop does it, and the words that tell it.
#include "reading/line_meaning.h"

#include <array>

#include "encoding/big5.h"
#include "interpreter/keywords.h"
#include "interpreter/text.h"
#include "reading/interface_language.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

using S = Statement;

// Entries are found by position: textsIn and categoryOf index the table with the statement's
// number. An entry added, dropped or moved out of step gives every statement after it the wrong
// words and colour. The compiler rejects too many entries but accepts too few, since std::array
// fills the rest with empty ones.
struct StatementWords {
    LineCategory category;
    // The Chinese text stands first and the English second; textsIn picks one by language.
    texts::Text explanation;
};

// One entry per statement, in the table's order.
constexpr std::array<StatementWords, kStatementCount> kStatementWords = {{
    {LineCategory::Comment,
     {"「//」或「備註」開頭的一行是寫給人看的，電腦什麼也不做。",
      "A line starting with “//” or Rem is for people to read: the computer does nothing."}},
    {LineCategory::Talk,
     {"輸入 \"提示\" 變數：跳出一個框請人打字，打好的字放進變數。",
      "Input \"question\" variable: a box asks the person to type, and what they type goes into the variable."}},
    {LineCategory::Talk,
     {"顯示 要給人看的東西：跳出小視窗顯示它。文字要用 \"引號\" 包起來。",
      "Show what to show: a small window shows it. Put text in \"quotes\"."}},
    {LineCategory::Talk, {"嗶一聲：電腦發出「嗶」的聲音。", "Beep: the computer makes a beep."}},
    {LineCategory::Talk,
     {"上網 \"網址\"：打開瀏覽器，去這個網址。", "Internet \"address\": opens the web browser at this address."}},
    {LineCategory::Talk,
     {"執行軟體 \"軟體的檔名\"：打開另一個軟體。", "RunSoft \"program file\": starts another program."}},
    {LineCategory::Screen,
     {"背景顏色 顏色：把整個畫面塗成這個顏色。", "BackGround colour: paints the whole screen in this colour."}},
    {LineCategory::Screen, {"播放媒體 \"檔名\"：播放聲音或影片。", "PlayMedia \"file\": plays a sound or a video."}},
    {LineCategory::Screen,
     {"顯示圖形 X,Y,\"檔名\"：把圖片放在畫面上 X,Y 的地方。",
      "ShowPic X,Y,\"file\": puts the picture on the screen at X,Y."}},
    {LineCategory::Screen,
     {"畫線 起點X,起點Y,終點X,終點Y,顏色,粗細：畫一條直線。",
      "Line startX,startY,endX,endY,colour,width: draws a straight line."}},
    {LineCategory::Screen,
     {"設定字型 \"字型\",大小,顏色：決定「螢幕輸出」的字長什麼樣子。",
      "SetFont \"font\",size,colour: sets how the letters of TextOut look."}},
    {LineCategory::Screen,
     {"螢幕輸出 X,Y,\"文字\"：把文字寫在畫面上 X,Y 的地方。",
      "TextOut X,Y,\"text\": writes the text on the screen at X,Y."}},
    {LineCategory::Screen,
     {"畫圓 左上X,左上Y,右下X,右下Y,框的顏色,裡面的顏色,粗細：在這個方框裡畫圓。",
      "Circle left,top,right,bottom,line colour,fill colour,width: draws a circle inside this box."}},
    {LineCategory::Screen,
     {"畫方 左上X,左上Y,右下X,右下Y,框的顏色,裡面的顏色,粗細：畫一個方形。",
      "Rect left,top,right,bottom,line colour,fill colour,width: draws a box."}},
    {LineCategory::Screen, {"更新畫面：把畫好的東西馬上顯示出來。", "Refresh: shows what has been drawn right away."}},
    {LineCategory::Screen,
     {"填色 X,Y,顏色：從 X,Y 開始，把圍起來的地方塗滿顏色。",
      "Paint X,Y,colour: fills the closed shape around X,Y with the colour."}},
    {LineCategory::Screen,
     {"顯示滑鼠座標：在畫面上顯示滑鼠的位置，幫你量位置。",
      "ShowMousePos: shows where the mouse is on the screen, to help you measure."}},
    {LineCategory::Screen, {"儲存畫面：把現在的畫面記起來。", "SaveBG: remembers the screen as it is now."}},
    {LineCategory::Talk, {"暫停：等人按一個鍵，再繼續。", "Pause: waits for a key, then goes on."}},
    {LineCategory::Screen, {"載入畫面：把記起來的畫面拿回來。", "LoadBG: brings back the remembered screen."}},
    {LineCategory::Block,
     {"當 條件：條件成立的時候，一直做到「結束當」之間的事。",
      "While condition: as long as the condition holds, does what is between here and EndWhile, again and again."}},
    {LineCategory::Block,
     {"結束當：回到「當」那一行，再看一次條件。",
      "EndWhile: goes back to the While line and checks the condition again."}},
    {LineCategory::Block, {"下一個：回到「從」那一行，數下一個數。", "Next: goes back to the For line and counts on."}},
    {LineCategory::Block,
     {"從 i = 1 到 10：把 i 從 1 數到 10，每數一次就做一次到「下一個」之間的事。",
      "For i = 1 To 10: counts i from 1 to 10 and each time does what is between here and Next."}},
    {LineCategory::Block,
     {"如果 條件 就：條件成立才做下面的事，不成立就跳到「要不然」或「結束如果」。",
      "If condition Then: does what follows only when the condition holds; otherwise jumps to Else or Endif."}},
    {LineCategory::Block, {"結束如果：「如果」到這裡結束。", "Endif: the If ends here."}},
    {LineCategory::Block,
     {"要不然：「如果」的條件不成立時，做這下面的事。",
      "Else: what follows runs when the If condition does not hold."}},
    {LineCategory::Block,
     {"條件 比較：在「選擇」裡面，比較成立時做下面的事。",
      "Case comparison: inside a Select, what follows runs when the comparison holds."}},
    {LineCategory::Block,
     {"選擇：開始一組「條件」，到「結束選擇」為止。", "Select: starts a group of Case lines, up to EndCase."}},
    {LineCategory::Block, {"結束選擇：「選擇」到這裡結束。", "EndCase: the Select ends here."}},
    {LineCategory::Subroutine, {"結束程式：程式到這裡就停。", "Quit: the program stops here."}},
    {LineCategory::Subroutine,
     {"執行 名字：去做叫這個名字的「副程式」，做完再回來。",
      "Run name: does the Sub with this name, then comes back."}},
    {LineCategory::Subroutine,
     {"結束副程式：副程式做完了，回到「執行」它的那一行的下一行。",
      "EndSub: the Sub is done; goes back to the line after the Run that called it."}},
    {LineCategory::Value,
     {"變數 = 算式（指定）：算出等號右邊，放進左邊的變數。",
      "variable = sum (store): works out the right side of = and puts it into the variable on the left."}},
}};

// A header is read as Statement::EndSub, whose table entry tells of returning to the caller, so a
// line that starts a Sub needs words of its own.
constexpr texts::Text kSubHeaderExplanation{"副程式 名字：一個副程式從這裡開始，要用「執行 名字」來叫它。",
                                            "Sub name: a Sub starts here; call it with “Run name”."};
constexpr texts::Text kStoreName{"指定", "Store"};
// Only the name is special here: meaningExplanation has no case for the comment role and takes its
// words from the table's Comment entry.
constexpr texts::Text kCommentName{"註解", "Comment"};
// A call written as a statement and a line that does nothing both arrive as Statement::Assignment.
// Their own names and explanations keep them from being told as "variable = sum".
constexpr texts::Text kFunctionName{"函數", "Function"};
constexpr texts::Text kFunctionExplanation{"函數(…)：做這個函數的工作，像「滑鼠(\"X\",\"Y\")」。",
                                           "Function(…): does the function's job, like “Mouse(\"X\",\"Y\")”."};
constexpr texts::Text kNothingName{"不會做任何事", "Does nothing"};
constexpr texts::Text kNothingExplanation{
    "電腦不知道這一行是哪個指令，也不是「變數 = 算式」，所以它不會做任何事。",
    "The computer does not know which statement this line is, and it is no “variable = sum”, so it does nothing."};

// The Big5 texts of one interface language: a name and an explanation per
// statement, then those of the roles that have their own.
struct Texts {
    // Both arrays are indexed by the statement's number, like kStatementWords.
    std::array<std::string, kStatementCount> names, explanations;
    // `empty` is never assigned: it gives meaningName and meaningExplanation a lasting string to
    // refer to for a blank line.
    std::string subHeaderName, subHeaderExplanation, commentName, functionName, functionExplanation, nothingName,
        nothingExplanation, empty;
};

// The language is a parameter, not read from the interface setting, because textsNow builds both
// languages in one go.
Texts textsIn(InterfaceLanguage language) {
    Texts k;
    // The cast needs the enumerators of Statement to run from 0 to kStatementCount - 1 without
    // gaps.
    for (size_t i = 0; i < kStatementCount; ++i) {
        k.names[i] = texts::statementWord(static_cast<Statement>(i), language);
        k.explanations[i] = texts::formatIn(language, kStatementWords[i].explanation);
    }
    // The assignment has no keyword: its name is a word of its own.
    k.names[static_cast<size_t>(Statement::Assignment)] = texts::formatIn(language, kStoreName);
    k.subHeaderName = texts::formatIn(language, texts::kSubHeaderWord);
    k.subHeaderExplanation = texts::formatIn(language, kSubHeaderExplanation);
    k.commentName = texts::formatIn(language, kCommentName);
    k.functionName = texts::formatIn(language, kFunctionName);
    k.functionExplanation = texts::formatIn(language, kFunctionExplanation);
    k.nothingName = texts::formatIn(language, kNothingName);
    k.nothingExplanation = texts::formatIn(language, kNothingExplanation);
    return k;
}

// The texts of the interface language of the moment, each language built once.
const Texts& textsNow() {
    // Built on the first call and kept until the program ends, so references into it stay valid
    // when the interface language changes. The order matters: the line below takes index 0 as
    // Chinese and 1 as English.
    static const std::array<Texts, 2> both = {textsIn(InterfaceLanguage::Chinese), textsIn(InterfaceLanguage::English)};
    // Any language other than English falls back to the Chinese texts.
    return both[interfaceLanguage() == InterfaceLanguage::English ? 1 : 0];
}

}  // namespace

// The statement comes from readLine; the switch then refines the role where one statement covers
// several kinds of line: Comment also stands for blank lines, EndSub for headers, Assignment for
// stores, calls and lines that do nothing. The statement itself is left as read, so the functions
// below must look at the role before they trust it.
LineMeaning meaningOf(std::string_view line) {
    LineReading reading = readLine(line);
    // The role starts as Statement, and cases that find nothing more special leave it so. The word
    // is kept as byte offsets, not as a view, so the meaning does not depend on how long the
    // line's text lives.
    LineMeaning meaning{reading.statement, LineRole::Statement, reading.wordStart, reading.wordLength};
    std::string_view word = line.substr(reading.wordStart, reading.wordLength);
    switch (reading.statement) {
        case S::Comment:
            // A line of nothing but blanks also reads as Statement::Comment; only the trimmed text
            // tells the two apart.
            meaning.role = trimLeft(line).empty() ? LineRole::Blank : LineRole::Comment;
            break;
        case S::EndSub:
            // The header's words occur in the end-of-subroutine list: the run loop
            // treats a header it walks into as an end line.
            if (occursIn(word, keywords().subHeader)) meaning.role = LineRole::SubHeader;
            // A real end line keeps the role Statement and so takes the EndSub entry of the table.
            break;
        case S::Assignment:
            // The form is judged from what follows the first word: in "total = 5" the word has
            // start 0 and length 5, so readAssignment gets the text from byte 5 on. The sum must
            // not pass the end of the line, or substr throws.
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

// The reference points into the texts of the language in force at the call. A caller that keeps it
// goes on showing that language after a switch, so ask again then.
const std::string& meaningName(const LineMeaning& meaning) {
    const Texts& t = textsNow();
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
        // Store lands here too and still reads "Store", because textsIn replaced the assignment's
        // name.
        default:
            return t.names[static_cast<size_t>(meaning.statement)];
    }
}

// Role first, table second, as in meaningName, but the result does not depend on the interface
// language.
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
        // Without this case the table's Assignment entry would colour the line as Value, as if it
        // stored something.
        case LineRole::DoesNothing:
            return LineCategory::Nothing;
        // Only the role Statement gets this far, so the table entry fits the line.
        default:
            return kStatementWords[static_cast<size_t>(meaning.statement)].category;
    }
}

const std::string& meaningExplanation(const LineMeaning& meaning) {
    const Texts& t = textsNow();
    switch (meaning.role) {
        // A blank line carries Statement::Comment, so the default would explain it as a comment.
        case LineRole::Blank:
            return t.empty;
        case LineRole::SubHeader:
            return t.subHeaderExplanation;
        case LineRole::FunctionCall:
            return t.functionExplanation;
        case LineRole::DoesNothing:
            return t.nothingExplanation;
        // Comment and Store come here along with plain statements: their table entries already
        // describe them.
        default:
            return t.explanations[static_cast<size_t>(meaning.statement)];
    }
}

}  // namespace tolvik::reading
