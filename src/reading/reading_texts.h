// The catalogue of the line reading's texts for the learner: short Traditional
// Chinese sentences that say what the computer does and what to do instead.
// Written here in UTF-8, given out in Big5 with the names of the line put in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvik::reading::texts {

// The template (UTF-8) in Big5 with %1, %2 … replaced by `parts` (Big5).
std::string format(std::string_view utf8Template, std::initializer_list<std::string_view> parts = {});

// A fixed word in Big5.
std::string word(std::string_view utf8);

inline constexpr std::string_view kNameIsKeyword =
    "「%1」是指令「%2」的名字，電腦會把這一行當成「%2」，不會把值放進「%1」。請換一個名字，像「%3」。";
inline constexpr std::string_view kNameEndsKeyword =
    "電腦拿一行的第一個字去查指令表，在「%2」裡找到了「%1」，就把這一行當成指令「%3」，"
    "不會把值放進「%1」。請換一個名字，像「%4」。";
inline constexpr std::string_view kThenWordIf = "「%1」不是這個語言的字，電腦會把它當成一個變數。請改成「就」。";
inline constexpr std::string_view kThenWordOther = "「%1」不是這個語言的字，電腦會把它當成一個變數。請把它刪掉。";
inline constexpr std::string_view kNeedsBrackets =
    "比較的兩邊只能各放一樣東西，電腦會把「%1」拆開來比。請用括號把它包起來：「(%1)」。";
inline constexpr std::string_view kExtraWords =
    "比較後面多了「%1」，電腦會把它當成另一個比較。請把它刪掉，或用「而且」「或者」連起來。";
inline constexpr std::string_view kUnknownComparison =
    "電腦看不懂「%1」是哪一種比較。比較的字前後都要空一格，像「分數 大於 5」。";
inline constexpr std::string_view kEndsInN =
    "這一行最後一個字是 n，電腦會以為那是 then，把最後四個字刪掉再比。請在最後加上「%1」。";
inline constexpr std::string_view kCommaInQuotes =
    "電腦會在每一個逗號把參數切開，連 \"引號\" "
    "裡面的逗號也一樣，所以「%1」會被切斷。請把文字裡的逗號改成全形的「，」。";
inline constexpr std::string_view kCommaInBrackets =
    "電腦會在每一個逗號把參數切開，連括號裡面的逗號也一樣，所以「%"
    "1」會被切斷。請先把它算好放進一個變數，再把變數寫在這裡。";
inline constexpr std::string_view kQuoteNotClosed =
    "引號沒有關起來，電腦會把最後一個字「%1」當成另一個引號丟掉。請在文字的後面補上 \"，寫成「%2」。";
inline constexpr std::string_view kQuoteNotClosedWhere =
    "引號沒有關起來，電腦會把最後一個字「%1」當成另一個引號丟掉。請在文字結束的地方補上 \"。";
inline constexpr std::string_view kQuoteBeforeComma =
    "「%1」的引號沒有關起來。電腦會在每一個逗號把參數切開，所以引號要在逗號前面關起來：「%2」。";
inline constexpr std::string_view kQuoteToTheEnd =
    "引號沒有關起來，而且電腦會在每一個逗號把參數切開，所以「%1」會被切斷。請在最後補上 "
    "\"，文字裡的逗號改成全形的「，」：「%2」。";
inline constexpr std::string_view kQuotesUnpaired =
    "「%1」的引號沒有配好。電腦會在每一個逗號把參數切開，每一段裡的引號都要成對。";
inline constexpr std::string_view kDoesNothing =
    "電腦不認得「%1」：它不是指令，後面也沒有「= 算式」，所以這一行不會做任何事。";
inline constexpr std::string_view kDoesNothingStep =
    "電腦不認得「%1」，這一行不會做任何事，變數不會變。請寫成「%2」。";
inline constexpr std::string_view kDoesNothingBlank =
    "名字裡不能有空格：電腦只看到「%1」，它不是指令，所以這一行不會做任何事。請寫成「%2」。";
inline constexpr std::string_view kDoesNothingCase =
    "電腦會分大小寫，「%1」不在它的指令表裡，這一行不會做任何事。請寫成「%2」。";
inline constexpr std::string_view kDoesNothingLike =
    "電腦不認得「%1」，這一行不會做任何事。你是不是要寫「%2」？";
inline constexpr std::string_view kNegativeOperand =
    "電腦不會把「%1」當成一個負數來算，這裡算出來的不是你想的。請寫成「%2」。";
inline constexpr std::string_view kLoopDown =
    "這個迴圈一次也不會做：從 %1 往下數到 %2，電腦要知道每次減 1。請在最後加上「%3」。";
inline constexpr std::string_view kLoopEndOneWord =
    "終點只能是一樣東西：電腦只拿「%1」當終點，後面的「%2」被當成了累加。請用括號包起來：「%3」。";
inline constexpr std::string_view kEndWord = "電腦看不懂「%1」，這一行不會做任何事。要寫成「%2」。";
inline constexpr std::string_view kNotClosed = "這個「%1」沒有配對的「%2」。請在它結束的地方加一行「%2」。";
inline constexpr std::string_view kClosedTwice =
    "這個「%1」前面沒有還沒結束的「%2」，多了一個。請刪掉它，或在前面補上「%2」。";
inline constexpr std::string_view kGlued =
    "「%1」後面要空一格，電腦才知道它是指令。現在這一行不會做任何事。請寫成「%1 %2」。";
inline constexpr std::string_view kGluedWord =
    "「%1」後面要空一格，電腦才知道它是指令。現在這一行不會做任何事。是文字的話，請寫成「%1 "
    "\"%2\"」；是變數的話，請寫成「%1 "
    "%2」。";
inline constexpr std::string_view kRightToLeft =
    "電腦會從右邊先算 * 和 /，「%1」不是從左邊算過去的。想從左邊算，請加括號：「%2」。";
inline constexpr std::string_view kFullWidth = "「%1」是用中文輸入法打的，在引號外面電腦看不懂。請改用英文的 %2。";
inline constexpr std::string_view kNoValue =
    "「%1」從來沒有放進東西，執行到這裡會跳出「找不到變數」。先用「%1 = …」或「輸入 %1」給它一個值；要顯示文字，請用 "
    "\"引號\" 包起來。";
inline constexpr std::string_view kNoSuchSub =
    "找不到叫「%1」的副程式。請看看名字有沒有打錯（大小寫不一樣也不行），或加上一行「副程式 %1」。";
inline constexpr std::string_view kWalkedIntoSub =
    "程式會從上一行直接走進副程式「%1」，然後跳出「無法回到呼叫副程式的地方」。請在副程式前面加一行「結束程式」。";
inline constexpr std::string_view kFunctionAsStatement =
    "一行開頭的「%1」是指令「%1」，不是函數「%1(…)」，所以括號裡的東西不會照你想的用。要用函數，請寫成「答案 = "
    "%1(…)」。";
inline constexpr std::string_view kColourName =
    "「%1」不是這個語言的顏色，會跳出「找不到變數」，然後變成黑色。可以用的顏色有：%2。";

inline constexpr std::string_view kJoinNumberFirst =
    "「%1」在文字前面：電腦接文字時，會把文字前面算出來的數字丟掉，所以它不會出現。請從文字開始接，寫成「%2」。";
inline constexpr std::string_view kJoinVariableFirst =
    "「%1」是數字，又放在文字前面：電腦接文字時會把它丟掉，所以它不會出現。請從文字開始接，寫成「%2」。";
inline constexpr std::string_view kJoinNotCalled =
    "在文字後面，電腦不會去算函數「%1」，只會把括號裡的東西接上去。請用括號把它包起來：「%2」。";
inline constexpr std::string_view kJoinClock =
    "在文字後面，電腦不會去看時鐘，「%1」會變成 0。請用括號把它包起來：「%2」。";
inline constexpr std::string_view kJoinNotComputed =
    "在文字後面，電腦只會把東西一個一個接起來，不會算「%1」。請用括號把它包起來：「%2」。";
inline constexpr std::string_view kBareCaseOf =
    "「條件」後面要寫一個比較。電腦不會拿「%1」去和「選擇」後面的「%2」比，所以這個條件不會照你想的成立。請寫成「條件 "
    "%3」。";
inline constexpr std::string_view kBareCase =
    "「條件」後面要寫一個比較，像「條件 分數 = %1」。只寫「%1」，這個條件不會照你想的成立。";
inline constexpr std::string_view kChainOrder =
    "「且」和「或」連在一起時，電腦會從右邊先合起來，把這一行看成「%1」。如果你的意思是「%2」，請照這樣加上括號。";
inline constexpr std::string_view kCallOverwrites =
    "電腦把參數放在同一排格子裡，「%1」會先把它自己的參數放進去，蓋掉前面的「%2」。請先寫一行「甲 = %1」，再把「甲」寫在這裡。";
inline constexpr std::string_view kOrdinals[] = {"一", "二", "三", "四", "五", "六", "七"};
inline constexpr std::string_view kFontStyle =
    "「%1」要放在第%2個位置才有用，放在別的位置什麼也不會做。空著的位置只寫逗號，寫成「%3」。";
inline constexpr std::string_view kFontStyleWhere = "「%1」要放在第%2個位置才有用，放在別的位置什麼也不會做。";
inline constexpr std::string_view kMediaNotQuoted = "「%1」後面的檔名要放在引號裡，寫成「%1 %2」。";
inline constexpr std::string_view kMediaVariable =
    "「%1」不會去看變數「%2」裡的東西，它把後面寫的字去掉頭尾當成檔名。請直接寫出檔名，像「%1 \"我的音樂.mid\"」。";
inline constexpr std::string_view kMouseName =
    "滑鼠要知道把位置放進哪兩個變數，它們的名字要用引號包起來：「%1」。沒有引號，電腦會去找變數裡面放的東西。";
inline constexpr std::string_view kTabBeforeWord =
    "這一行前面是用 Tab 鍵空的，電腦會把 Tab 當成字的一部分，看不懂「%1」，這一行不會做任何事。請改用空白鍵空格。";
inline constexpr std::string_view kTabBeforeName =
    "這一行前面是用 Tab 鍵空的，電腦會把 Tab 當成名字的一部分，值會放進另一個變數，不會放進「%1」。請改用空白鍵空格。";
inline constexpr std::string_view kAmpersandName =
    "電腦只有在讀變數的時候才會把 & 換掉。放東西的時候，它會放進一個名字就叫「%1」的變數，「%21」、「%2"
    "2」都拿不到。請寫出完整的名字，像「%21 = …」。";
inline constexpr std::string_view kComparisonSpelling = "這個語言沒有「%1」，電腦會把它拆開來比。請寫成「%2」。";
inline constexpr std::string_view kElseIf =
    "這個語言沒有「%1」。請在「%2」下面另起一行寫「%3」，它的「結束如果」也要另外加一行。";
inline constexpr std::string_view kNotQuoted =
    "「%1」要放在引號裡，電腦才會把它當成文字：「%2」。沒有引號，電腦會去找叫「%1」的變數，跳出「找不到變數」。";
inline constexpr std::string_view kElseThenIf =
    "「%1」後面的字電腦不會看，所以「%2」不會被檢查。請把「%2」寫在「%1」下面的另一行，它的「結束如果」也要另外加一行。";
inline constexpr std::string_view kBareCondition =
    "條件只寫了「%1」，沒有比較：電腦會拿它和 0 比，只有「%1」是 0 的時候才成立。請寫出要比的東西，像「%1 = 1」。";
inline constexpr std::string_view kPartColourName =
    "「%1」不是完整的顏色名字，電腦會用第一個有「%1」的顏色「%2」。請寫完整：「%3」。";
inline constexpr std::string_view kPictureEnding =
    "顯示圖形只認得最後是 bmp、jpg、gif（全部小寫或全部大寫）的檔名，「%1」不會畫出來，也不會有提醒。請把圖片存成這幾種，再寫它的新名字。";
inline constexpr std::string_view kCaseOverlap =
    "選擇裡每一個成立的條件都會做：第 %1 行的「%2」成立時，這一個也可能成立，兩段都會做。只要做一段的話，請把範圍分開。";
inline constexpr std::string_view kCaseOverlapMeant =
    "選擇裡每一個成立的條件都會做：第 %1 行的「%2」成立時，這一個也成立，兩段都會做。只要做一段的話，請寫成「%3」。";
inline constexpr std::string_view kLoopDownFrom =
    "「%1」比 %2 大的時候，這個迴圈一次也不會做：往下數，電腦要知道每次減 1。請在最後加上「%3」。";
inline constexpr std::string_view kInputQuestion =
    "輸入會把後面的每一個名字都當成要放答案的變數，所以「%1」也會被問一次，它裡面的問題不會出現。問題要寫在引號裡，像「輸入 \"3 x 4 = ?\" 回答」。";

// Why a name has no value where a line reads it: the causes told in the
// explanation of 找不到變數 and in the program's warnings.
inline constexpr std::string_view kCauseQuotes =
    "「%1」本來是文字吧？這一行的引號沒有配好，電腦把「%1」當成了變數。每一段文字的前後都要有一個 \"。";
inline constexpr std::string_view kCauseQuoteComma =
    "電腦會在每一個逗號把參數切開，引號裡的逗號也一樣，所以「%1」跑到了引號外面，被當成變數。"
    "請把文字裡的逗號改成全形的「，」。";
inline constexpr std::string_view kCauseColourQuotes =
    "顏色的名字要用引號包起來，寫成 \"%1\"。沒有引號，電腦會把「%1」當成變數來找。";
inline constexpr std::string_view kCauseNotAColour =
    "「%1」不是這個語言的顏色，電腦把它當成變數來找，找不到。可以用的顏色有：%2。";
inline constexpr std::string_view kCauseFunctionBrackets =
    "「%1」是函數，名字後面要緊接著括號，電腦才會去算它。請寫成「%2」。";
inline constexpr std::string_view kCauseStoredAsStatement =
    "第 %2 行「%3」沒有把值放進「%1」：電腦在指令表裡找到「%4」，把那一行當成了指令「%5」。請把「%1」換成「%6」。";
inline constexpr std::string_view kCauseLineMeantToStore =
    "第 %2 行本來要把值放進「%1」，可是電腦不是這樣讀那一行的，所以「%1」沒有放進東西。請先改好第 %2 行。";
inline constexpr std::string_view kCauseLoopRemoved =
    "「%1」是第 %2 行迴圈的變數，迴圈做完時電腦就把它拿掉了，所以這裡讀不到它。要用它最後的值，請在迴圈裡加一行「%3 = "
    "%1」，在這裡改用「%3」。";
inline constexpr std::string_view kCauseFirstPassInLoop =
    "第一次做到這一行時，「%1」裡面還沒有東西，電腦找不到它。請在第 %2 行的迴圈前面加一行「%1 = %3」。";
inline constexpr std::string_view kCauseFirstPass =
    "做到這一行時，「%1」裡面還沒有東西，電腦找不到它。請在這一行前面加一行「%1 = %2」。";
inline constexpr std::string_view kCauseSpelling = "「%1」沒有放進過東西，可是「%2」有。你是不是要寫「%2」？";
inline constexpr std::string_view kCauseFirstPassText =
    "第一次做到這一行時，「%1」裡面還沒有東西，電腦找不到它。從文字開始接就不會這樣，請寫成「%2」。";
inline constexpr std::string_view kCauseEmptyText =
    "「%1」裡放的是空的文字 \"\"，電腦把空的當成沒有東西，做到這一行會跳出「找不到變數」。從文字開始接就不會這樣，"
    "請寫成「%2」。";
inline constexpr std::string_view kCauseStoredElsewhere =
    "第一次做到這一行時，「%1」裡面還沒有東西：第 %2 行放進東西的是「%3」。你是不是要在第 %2 行寫「%1」？";
inline constexpr std::string_view kSpeltOtherwise =
    "「%1」放進了東西，可是後面都沒有用到它；第 %2 行用的是「%3」，那時「%3」還是空的。你是不是要寫「%3」？";

}  // namespace tolvik::reading::texts
