// The catalogue of the line reading's texts for the learner: short sentences that
// say what the computer does and what to do instead, each in Traditional Chinese
// and in English side by side. Written here in UTF-8, given out in Big5 in the
// interface language of the moment, with the names of the line put in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "interpreter/statements.h"
#include "reading/interface_language.h"

namespace tolvik::reading::texts {

// The places %1 … %9 a template uses, one bit each.
constexpr unsigned placesOf(std::string_view utf8Template) {
    // Bit 0 stands for %1 and bit 8 for %9, so "%1 and %3" gives binary 101, which is 5. A place
    // used twice sets the same bit again: two texts match when they use the same places, whatever
    // the order or number of uses.
    unsigned places = 0;
    // Stopping one byte early keeps the look at the next byte inside the text, so a "%" at the
    // very end counts as plain text. Only one digit is read, as in fillPlaces: "%21" is place 2
    // followed by the character 1.
    for (size_t at = 0; at + 1 < utf8Template.size(); ++at)
        if (utf8Template[at] == '%' && utf8Template[at + 1] >= '1' && utf8Template[at + 1] <= '9')
            places |= 1u << (utf8Template[at + 1] - '1');
    return places;
}

// Whether UTF-8 text holds a Chinese character or a Chinese punctuation mark
// (ideographs, the CJK symbols 「」，。 and the full-width forms).
constexpr bool holdsChinese(std::string_view utf8) {
    // The loop has no step of its own: each pass decodes one character and moves on by its length.
    // The text must start at the beginning of a character, since the lengths are taken from lead
    // bytes.
    for (size_t at = 0; at < utf8.size();) {
        // char may be signed, and a byte such as 0xE3 would then be negative and fail the
        // comparisons and shifts below.
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
        unsigned code = byte(at);
        // The lead byte tells how many bytes the character has: below 0x80 one, below 0xE0 two,
        // below 0xF0 three, otherwise four. Continuation bytes are not checked for validity.
        size_t length = code < 0x80 ? 1 : code < 0xE0 ? 2 : code < 0xF0 ? 3 : 4;
        // A character cut off at the end is not decoded, which keeps the reads below in range; the
        // text then counts as holding no Chinese, since an earlier find would have returned
        // already.
        if (at + length > utf8.size()) return false;
        // Takes the length marks off the lead byte, leaving only its bits of the code point.
        if (length == 2) code &= 0x1F;
        if (length == 3) code &= 0x0F;
        if (length == 4) code &= 0x07;
        // Each following byte adds six bits. For 「, the bytes E3 80 8C, the code goes from 3 to
        // 0xC0 and then to 0x300C, which lies in the first range below.
        for (size_t i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
        // The curly quotes “ ” (U+201C and U+201D) and the ellipsis … (U+2026) lie below 0x3000,
        // so English texts may use them. The full-width comma, U+FF0C, is caught, which is why the
        // English texts describe that comma in words instead of showing it.
        if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) ||
            (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000)
            return true;
        at += length;
    }
    return false;
}

// Whether an English counterpart fits its Chinese template: the same places, and
// no Chinese left in it.
constexpr bool fitsAsEnglish(std::string_view chinese, std::string_view english) {
    // The callers pass one list of parts whichever language is chosen, so both versions must use
    // the same places. This compares only the two templates: a place for which a caller passes no
    // part is still filled with nothing by fillPlaces.
    return placesOf(chinese) == placesOf(english) && !holdsChinese(english);
}

// A text of the interface in both languages. Checked as the program is compiled:
// a catalogue entry whose English lacks a place or still holds Chinese does not
// build.
struct Text {
    // Both are views and own nothing. fill() remembers its Big5 conversion by the address of the
    // characters alone, so they must be constants such as string literals: other text stored later
    // at the same address would get the old conversion.
    std::string_view chinese;
    std::string_view english;

    consteval Text(std::string_view zh, std::string_view en) : chinese(zh), english(en) {
        // A throw cannot be part of a constant expression, so reaching it stops the compilation;
        // nothing is thrown at run time.
        if (!fitsAsEnglish(zh, en)) throw "the English text must have the Chinese one's places and no Chinese";
    }
};

// The text's version (UTF-8) in `language`.
std::string_view inLanguage(const Text& text, InterfaceLanguage language);

// The text in the interface language of the moment, in Big5, with its places
// filled by `parts` (Big5).
std::string format(const Text& text, std::initializer_list<std::string_view> parts = {});

// The same in a given language, for texts built ahead for both.
std::string formatIn(InterfaceLanguage language, const Text& text, std::initializer_list<std::string_view> parts = {});

// The text in the interface language of the moment, kept in UTF-8, with its
// places filled by `parts` (UTF-8): for pages written in UTF-8.
std::string formatUtf8(const Text& text, std::initializer_list<std::string_view> parts = {});

// A name made of a word and the learner's name (Big5), for advice to write it:
// a Chinese name takes the Chinese word, "最後的分數"; a name in English letters
// takes the English word in the English interface, "last" and "score" making
// "lastScore", and the Chinese one in the Chinese interface, as it always has.
std::string madeName(const Text& word, std::string_view name);

// A fixed word in Big5.
std::string word(std::string_view utf8);

// The statement's name in advice (Big5): its Chinese name, "顯示", or its English
// spelling, "Show", as the interface language asks.
std::string statementWord(Statement statement, InterfaceLanguage language = interfaceLanguage());

// The spelling of a statement an English program writes (UTF-8): "Show", "If",
// "Endif", "Run"; the first of its list that starts with a capital and is not all
// capitals.
std::string_view englishSpelling(Statement statement);

// The word that opens a subroutine, as advice names it.
inline constexpr Text kSubHeaderWord{"副程式", "Sub"};

// The numbers of the places are the order of the parts in the caller's list, so renumbering a
// template means changing its callers too. Here %1 is the name as written, %2 the statement it
// stands for and %3 the name to use instead.
inline constexpr Text kNameIsKeyword{
    "「%1」是指令「%2」的名字，電腦會把這一行當成「%2」，不會把值放進「%1」。請換一個名字，像「%3」。",
    "The computer reads “%1” as the statement %2, so this line runs %2 and puts nothing into “%1”. Pick another name, "
    "like “%3”."};
// For a name that is only found inside a word of the statement list: %1 is the name, %2 the listed
// word that contains it, %3 the statement run and %4 a new name.
inline constexpr Text kNameEndsKeyword{
    "電腦拿一行的第一個字去查指令表，在「%2」裡找到了「%1」，就把這一行當成指令「%3」，"
    "不會把值放進「%1」。請換一個名字，像「%4」。",
    "The computer looks up the first word of a line in its list of statements. It found “%1” in “%2”, so this line "
    "runs the statement %3 and puts nothing into “%1”. Pick another name, like “%4”."};
// Where the foreign word stands in for one the language has, %2 gives the right word; the next
// text is for a word that can only go.
inline constexpr Text kThenWordIf{
    "「%1」不是這個語言的字，電腦會把它當成一個變數。請改成「%2」。",
    "“%1” is not a word of this language, so the computer looks for a variable called “%1”. Change it to “%2”."};
inline constexpr Text kThenWordOther{
    "「%1」不是這個語言的字，電腦會把它當成一個變數。請把它刪掉。",
    "“%1” is not a word of this language, so the computer looks for a variable called “%1”. Delete it."};
// The brackets are in the template, so %1 is passed without them.
inline constexpr Text kNeedsBrackets{
    "比較的兩邊只能各放一樣東西，電腦會把「%1」拆開來比。請用括號把它包起來：「(%1)」。",
    "Each side of a comparison can hold only one thing, so the computer splits “%1” apart. Put it in brackets: "
    "“(%1)”."};
inline constexpr Text kExtraWords{
    "比較後面多了「%1」，電腦會把它當成另一個比較。請把它刪掉，或用「而且」「或者」連起來。",
    "There is more after the comparison: the computer takes “%1” for another comparison. Delete it, or join the two "
    "with And or Or."};
inline constexpr Text kUnknownComparison{"電腦看不懂「%1」是哪一種比較。比較的字前後都要空一格，像「分數 大於 5」。",
                                         "The computer does not know what kind of comparison “%1” is. Put a blank "
                                         "before and after the comparison sign, like “score > 5”."};
// With "x = min" the last four characters, " min", are cut off and only "x =" is left to compare.
// %1 is the word to add, which then is the one cut off.
inline constexpr Text kEndsInN{"這一行最後一個字是 n，電腦會以為那是 then，把最後四個字刪掉再比。請在最後加上「%1」。",
                               "This line ends in n, so the computer thinks it is Then and cuts off the last four "
                               "characters before it compares. Add “%1” at the end."};
// Two texts for the same cut at a comma, because the cure differs: a comma in a text can be
// swapped for the full-width one, while a comma in brackets separates values and needs a variable
// instead.
inline constexpr Text kCommaInQuotes{
    "電腦會在每一個逗號把參數切開，連 \"引號\" "
    "裡面的逗號也一樣，所以「%1」會被切斷。請把文字裡的逗號改成全形的「，」。",
    "The computer cuts the values apart at every comma, even a comma inside \"quotes\", so “%1” is cut in two. In the "
    "text, use the comma of the Chinese keyboard."};
// The Chinese literal is broken between "%" and "1". Neighbouring literals are joined before the
// text is checked, so the place is still %1.
inline constexpr Text kCommaInBrackets{
    "電腦會在每一個逗號把參數切開，連括號裡面的逗號也一樣，所以「%"
    "1」會被切斷。請先把它算好放進一個變數，再把變數寫在這裡。",
    "The computer cuts the values apart at every comma, even a comma inside brackets, so “%1” is cut in two. Work it "
    "out on a line before, put it in a variable, and write the variable here."};
// For "Hello without its closing quote, %1 is the lost o and %2 the whole text, \"Hello\", with
// the quote added. The next text is for when no finished text can be offered.
inline constexpr Text kQuoteNotClosed{
    "引號沒有關起來，電腦會把最後一個字「%1」當成另一個引號丟掉。請在文字的後面補上 \"，寫成「%2」。",
    "The quote is not closed, so the computer throws away the last character “%1” as if it were the closing quote. Add "
    "\" after the text: “%2”."};
inline constexpr Text kQuoteNotClosedWhere{
    "引號沒有關起來，電腦會把最後一個字「%1」當成另一個引號丟掉。請在文字結束的地方補上 \"。",
    "The quote is not closed, so the computer throws away the last character “%1” as if it were the closing quote. Add "
    "\" where the text ends."};
// Here the quote belongs before a comma that separates values; in the next text the commas belong
// to the words, so the quote goes at the very end and the commas change as well.
inline constexpr Text kQuoteBeforeComma{
    "「%1」的引號沒有關起來。電腦會在每一個逗號把參數切開，所以引號要在逗號前面關起來：「%2」。",
    "The quote of “%1” is not closed. The computer cuts the values apart at every comma, so close the quote before the "
    "comma: “%2”."};
// %2 may hold full-width commas even in the English interface: the check for Chinese covers the
// templates, not the parts put into them.
inline constexpr Text kQuoteToTheEnd{
    "引號沒有關起來，而且電腦會在每一個逗號把參數切開，所以「%1」會被切斷。請在最後補上 "
    "\"，文字裡的逗號改成全形的「，」：「%2」。",
    "The quote is not closed, and the computer cuts the values apart at every comma, so “%1” is cut in two. Add \" at "
    "the end and use the comma of the Chinese keyboard in the text: “%2”."};
// Offers no corrected spelling, so it suits quotes whose intended places cannot be told.
inline constexpr Text kQuotesUnpaired{"「%1」的引號沒有配好。電腦會在每一個逗號把參數切開，每一段裡的引號都要成對。",
                                      "The quotes of “%1” do not pair up. The computer cuts the values apart at every "
                                      "comma, and each part needs its quotes in pairs."};
// The general text for a line that does nothing. The four after it name a likelier cause and a
// replacement: a step of a variable, a blank in a name, capital letters, or a similar word.
inline constexpr Text kDoesNothing{
    "電腦不認得「%1」：它不是指令，後面也沒有「= 算式」，所以這一行不會做任何事。",
    "The computer does not know “%1”: it is no statement, and no “= value” follows it, so this line does nothing."};
inline constexpr Text kDoesNothingStep{
    "電腦不認得「%1」，這一行不會做任何事，變數不會變。請寫成「%2」。",
    "The computer does not know “%1”, so this line does nothing and the variable stays the same. Write “%2”."};
inline constexpr Text kDoesNothingBlank{
    "名字裡不能有空格：電腦只看到「%1」，它不是指令，所以這一行不會做任何事。請寫成「%2」。",
    "A name cannot have a blank in it: the computer sees only “%1”, which is no statement, so this line does nothing. "
    "Write “%2”."};
inline constexpr Text kDoesNothingCase{
    "電腦會分大小寫，「%1」不在它的指令表裡，這一行不會做任何事。請寫成「%2」。",
    "Capital letters matter: “%1” is not in the list of statements, so this line does nothing. Write “%2”."};
// Put as a question, since likeness to a known word is only a guess at what was meant.
inline constexpr Text kDoesNothingLike{
    "電腦不認得「%1」，這一行不會做任何事。你是不是要寫「%2」？",
    "The computer does not know “%1”, so this line does nothing. Did you mean “%2”?"};
inline constexpr Text kNegativeOperand{
    "電腦不會把「%1」當成一個負數來算，這裡算出來的不是你想的。請寫成「%2」。",
    "The computer does not read “%1” as a negative number, so the answer here is not what you think. Write “%2”."};
// For known bounds, such as 10 down to 1, where it is certain that no pass is made. kLoopDownFrom
// covers a start that is a variable.
inline constexpr Text kLoopDown{"這個迴圈一次也不會做：從 %1 往下數到 %2，電腦要知道每次減 1。請在最後加上「%3」。",
                                "This loop never runs: to count down from %1 to %2, the computer must be told to take "
                                "away 1 each time. Add “%3” at the end."};
// For an end written n + 1, %1 is n, %2 is the rest that is read as the step, and %3 is n + 1 as
// one thing, with the brackets put in by the caller.
inline constexpr Text kLoopEndOneWord{
    "終點只能是一樣東西：電腦只拿「%1」當終點，後面的「%2」被當成了累加。請用括號包起來：「%3」。",
    "The end of a loop can be only one thing: the computer takes “%1” as the end and reads “%2” as the step. Put it in "
    "brackets: “%3”."};
inline constexpr Text kEndWord{"電腦看不懂「%1」，這一行不會做任何事。要寫成「%2」。",
                               "The computer does not know “%1”, so this line does nothing. Write “%2”."};
// %1 is the opening word and %2 the closing one; in the next text they are the other way round, so
// the same list of parts does not fit both.
inline constexpr Text kNotClosed{"這個「%1」沒有配對的「%2」。請在它結束的地方加一行「%2」。",
                                 "This %1 has no %2 to end it. Add a line %2 where it should end."};
inline constexpr Text kClosedTwice{
    "這個「%1」前面沒有還沒結束的「%2」，多了一個。請刪掉它，或在前面補上「%2」。",
    "This %1 has no open %2 before it: it is one too many. Delete it, or add the %2 before it."};
// The template puts the blank between the word and the rest: Showscore is passed as Show and score
// and comes out as "Show score".
inline constexpr Text kGlued{
    "「%1」後面要空一格，電腦才知道它是指令。現在這一行不會做任何事。請寫成「%1 %2」。",
    "Put a blank after “%1” so the computer knows it is a statement. Now this line does nothing. Write “%1 %2”."};
// When the rest could be a text or a variable, both ways are shown: Showscore gives Show "score"
// and Show score. %2 is passed without quotes, since one of the two must not have them.
inline constexpr Text kGluedWord{
    "「%1」後面要空一格，電腦才知道它是指令。現在這一行不會做任何事。是文字的話，請寫成「%1 "
    "\"%2\"」；是變數的話，請寫成「%1 "
    "%2」。",
    "Put a blank after “%1” so the computer knows it is a statement. Now this line does nothing. For a text write “%1 "
    "\"%2\"”; for a variable write “%1 %2”."};
// 8 / 4 / 2 is worked out as 8 / (4 / 2), which is 4, where from the left it is 1. %2 would then
// be (8 / 4) / 2.
inline constexpr Text kRightToLeft{"電腦會從右邊先算 * 和 /，「%1」不是從左邊算過去的。想從左邊算，請加括號：「%2」。",
                                   "The computer works out * and / from the right, so “%1” is not worked out from the "
                                   "left. To work it out from the left, add brackets: “%2”."};
// %1 is the character as typed and %2 the one to type instead.
inline constexpr Text kFullWidth{"「%1」是用中文輸入法打的，在引號外面電腦看不懂。請改用英文的 %2。",
                                 "“%1” was typed with the Chinese keyboard, and outside quotes the computer does not "
                                 "know it. Type %2 with the English keyboard."};
// Advises both giving a value and using quotes, because a bare word may be a forgotten variable or
// a text without quotes. The kCause texts further down are for when the reason is known.
inline constexpr Text kNoValue{
    "「%1」從來沒有放進東西，執行到這裡會跳出「找不到變數」。先用「%1 = …」或「輸入 %1」給它一個值；要顯示文字，請用 "
    "\"引號\" 包起來。",
    "Nothing is ever put into “%1”, so the run stops here with a message that the variable is not found. Give it a "
    "value first with “%1 = …” or “Input %1”; to show a text, put it in \"quotes\"."};
inline constexpr Text kNoSuchSub{
    "找不到叫「%1」的副程式。請看看名字有沒有打錯（大小寫不一樣也不行），或加上一行「副程式 %1」。",
    "There is no Sub called “%1”. Check the spelling (capital letters count too), or add a line “Sub %1”."};
inline constexpr Text kWalkedIntoSub{
    "程式會從上一行直接走進副程式「%1」，然後跳出「無法回到呼叫副程式的地方」。請在副程式前面加一行「結束程式」。",
    "The program walks from the line above straight into the Sub “%1” and then stops with an error, because it cannot "
    "go back. Add a line Quit before the Sub."};
inline constexpr Text kFunctionAsStatement{
    "一行開頭的「%1」是指令「%1」，不是函數「%1(…)」，所以括號裡的東西不會照你想的用。要用函數，請寫成「答案 = "
    "%1(…)」。",
    "At the start of a line, “%1” is a statement, not the function “%1(…)”, so what is in the brackets is not "
    "used the way you think. To use the function, write “answer = %1(…)”."};
// %2 takes the whole list of colours as one part, already joined by the caller.
inline constexpr Text kColourName{"「%1」不是這個語言的顏色，會跳出「找不到變數」，然後變成黑色。可以用的顏色有：%2。",
                                  "“%1” is not a colour of this language: the run shows a message that the variable is "
                                  "not found, and uses black. The colours are: %2."};

// This text is for a number worked out on the spot, the next for a variable that holds a number;
// both are lost before a text, and %2 is the joining turned round to start with the text.
inline constexpr Text kJoinNumberFirst{
    "「%1」在文字前面：電腦接文字時，會把文字前面算出來的數字丟掉，所以它不會出現。請從文字開始接，寫成「%2」。",
    "“%1” comes before the text: when the computer joins texts, it drops a number worked out before the text, so it "
    "does not show. Start with the text: “%2”."};
inline constexpr Text kJoinVariableFirst{
    "「%1」是數字，又放在文字前面：電腦接文字時會把它丟掉，所以它不會出現。請從文字開始接，寫成「%2」。",
    "“%1” holds a number and comes before the text: when the computer joins texts, it drops it, so it does not show. "
    "Start with the text: “%2”."};
// This and the next two are about what follows a text: a function, the clock and a sum. The cure
// is the same, but what the learner sees differs: the bare contents of the brackets, a 0, or the
// pieces side by side.
inline constexpr Text kJoinNotCalled{
    "在文字後面，電腦不會去算函數「%1」，只會把括號裡的東西接上去。請用括號把它包起來：「%2」。",
    "After a text, the computer does not work out the function “%1”; it just adds what is in the brackets. Put it in "
    "brackets: “%2”."};
inline constexpr Text kJoinClock{
    "在文字後面，電腦不會去看時鐘，「%1」會變成 0。請用括號把它包起來：「%2」。",
    "After a text, the computer does not look at the clock, and “%1” becomes 0. Put it in brackets: “%2”."};
inline constexpr Text kJoinNotComputed{
    "在文字後面，電腦只會把東西一個一個接起來，不會算「%1」。請用括號把它包起來：「%2」。",
    "After a text, the computer just joins things one after the other and does not work out “%1”. Put it in brackets: "
    "“%2”."};
// Used when the value after Select is known: for Select score and Case 5, %1 is 5, %2 is score and
// %3 the full comparison score = 5. The next text has no such value and shows score only as a
// sample.
inline constexpr Text kBareCaseOf{
    "「條件」後面要寫一個比較。電腦不會拿「%1」去和「選擇」後面的「%2」比，所以這個條件不會照你想的成立。請寫成「條件 "
    "%3」。",
    "Case needs a comparison after it. The computer does not compare “%1” with “%2” after Select, so this case does "
    "not hold the way you think. Write “Case %3”."};
inline constexpr Text kBareCase{
    "「條件」後面要寫一個比較，像「條件 分數 = %1」。只寫「%1」，這個條件不會照你想的成立。",
    "Case needs a comparison after it, like “Case score = %1”. With only “%1”, this case does not hold the way you "
    "think."};
// a And b Or c is read as a And (b Or c). With a false and c true that is false, while (a And b)
// Or c is true. %1 is the reading and %2 the likely meaning.
inline constexpr Text kChainOrder{
    "「且」和「或」連在一起時，電腦會從右邊先合起來，把這一行看成「%1」。如果你的意思是「%2」，請照這樣加上括號。",
    "When And and Or are in one line, the computer joins them from the right and reads this line as “%1”. If you mean "
    "“%2”, add the brackets like that."};
// %1 is the later call and %2 the earlier value it overwrites. Working the call out on a line
// before means no value of this line is waiting in the boxes yet.
inline constexpr Text kCallOverwrites{
    "電腦把參數放在同一排格子裡，「%1」會先把它自己的參數放進去，蓋掉前面的「%2」。請先寫一行「甲 = "
    "%1」，再把「甲」寫在這裡。",
    "All the calls of a line keep their values in the same boxes: “%1” puts its own values there first, over “%2”. Put "
    "it into a variable on the line before, like “a = %1”, and write a here."};
// Counted from 0: the word for place n is kOrdinals[n - 1], and n must be 1 to 7. The Chinese
// words are bare because the templates that use them already write 第 and 個 around the place.
inline constexpr Text kOrdinals[] = {{"一", "1st"}, {"二", "2nd"}, {"三", "3rd"}, {"四", "4th"},
                                     {"五", "5th"}, {"六", "6th"}, {"七", "7th"}};
// %2 is an ordinal from kOrdinals and must be in the same language as the sentence: entry 2 gives
// 第三個位置 or "the 3rd value". %3 is the call with its empty places kept as commas.
inline constexpr Text kFontStyle{
    "「%1」要放在第%2個位置才有用，放在別的位置什麼也不會做。空著的位置只寫逗號，寫成「%3」。",
    "“%1” works only as the %2 value; in any other place it does nothing. Leave the places before it empty, with just "
    "a comma: “%3”."};
inline constexpr Text kFontStyleWhere{"「%1」要放在第%2個位置才有用，放在別的位置什麼也不會做。",
                                      "“%1” works only as the %2 value; in any other place it does nothing."};
// The template adds no quotes around %2, so the caller passes the file name with them.
inline constexpr Text kMediaNotQuoted{"「%1」後面的檔名要放在引號裡，寫成「%1 %2」。",
                                      "The file name after “%1” goes in quotes: “%1 %2”."};
// The first and last characters are dropped as if they were quotes: a variable called song would
// be taken for a file called "on".
inline constexpr Text kMediaVariable{
    "「%1」不會去看變數「%2」裡的東西，它把後面寫的字去掉頭尾當成檔名。請直接寫出檔名，像「%1 \"我的音樂.mid\"」。",
    "“%1” does not look inside the variable “%2”: it takes what is written after it, without its first and last "
    "character, as the file name. Write the file name itself, like “%1 \"my song.mid\"”."};
inline constexpr Text kMouseName{
    "滑鼠要知道把位置放進哪兩個變數，它們的名字要用引號包起來：「%1」。沒有引號，電腦會去找變數裡面放的東西。",
    "The mouse needs to know which two variables get its position, so put their names in quotes: “%1”. Without quotes "
    "the computer looks at what the variables hold."};
// Before a statement the Tab makes the whole line do nothing; before a name, as in the next text,
// a value is stored, but under a name that begins with the Tab.
inline constexpr Text kTabBeforeWord{
    "這一行前面是用 Tab 鍵空的，電腦會把 Tab 當成字的一部分，看不懂「%1」，這一行不會做任何事。請改用空白鍵空格。",
    "This line starts with the Tab key, and the computer reads the Tab as part of the word, so it does not know “%1” "
    "and this line does nothing. Use the space bar instead."};
inline constexpr Text kTabBeforeName{
    "這一行前面是用 Tab 鍵空的，電腦會把 Tab 當成名字的一部分，值會放進另一個變數，不會放進「%1」。請改用空白鍵空格。",
    "This line starts with the Tab key, and the computer reads the Tab as part of the name, so the value goes into "
    "another variable, not into “%1”. Use the space bar instead."};
// %21 and %22 are not places of their own but place 2 followed by 1 or 2: with score as %2 they
// come out as score1 and score2. %2 must therefore be the name without its &.
inline constexpr Text kAmpersandName{
    "電腦只有在讀變數的時候才會把 & 換掉。放東西的時候，它會放進一個名字就叫「%1」的變數，「%21」、「%2"
    "2」都拿不到。請寫出完整的名字，像「%21 = …」。",
    "The computer changes & only where it reads a variable. When it puts a value in, it puts it into a variable called "
    "just “%1”, and “%21” or “%22” never get it. Write the whole name, like “%21 = …”."};
inline constexpr Text kComparisonSpelling{"這個語言沒有「%1」，電腦會把它拆開來比。請寫成「%2」。",
                                          "This language has no “%1”, so the computer splits it apart. Write “%2”."};
// %1 is the joined word, %2 the word for Else and %3 the If line to write below it. kElseThenIf is
// for the two words written on one line.
inline constexpr Text kElseIf{
    "這個語言沒有「%1」。請在「%2」下面另起一行寫「%3」，它的「結束如果」也要另外加一行。",
    "This language has no “%1”. Write “%3” on a new line under “%2”, and give it its own Endif line too."};
inline constexpr Text kNotQuoted{
    "「%1」要放在引號裡，電腦才會把它當成文字：「%2」。沒有引號，電腦會去找叫「%1」的變數，跳出「找不到變數」。",
    "Put “%1” in quotes so the computer takes it as a text: “%2”. Without quotes the computer looks for a variable "
    "called “%1” and shows a message that it is not found."};
// The Chinese literal is broken inside a %1 here too; joined, both versions use places 1 and 2.
inline constexpr Text kElseThenIf{
    "「%1」後面的字電腦不會看，所以「%2」不會被檢查。請把「%2」寫在「%"
    "1」下面的另一行，它的「結束如果」也要另外加一行。",
    "The computer does not read anything after “%1”, so “%2” is never checked. Write “%2” on a new line under “%1”, "
    "and give it its own Endif line too."};
// The test is the reverse of what many languages do: a bare value holds when it is 0, so the
// advice is to write the comparison out.
inline constexpr Text kBareCondition{
    "條件只寫了「%1」，沒有比較：電腦會拿它和 0 比，只有「%1」是 0 的時候才成立。請寫出要比的東西，像「%1 = 1」。",
    "The condition is just “%1”, with nothing to compare: the computer compares it with 0 and it holds only when “%1” "
    "is 0. Write what to compare, like “%1 = 1”."};
// Unlike kColourName, the run does find a colour here: %2 is the one it takes and %3 the full name
// to write.
inline constexpr Text kPartColourName{
    "「%1」不是完整的顏色名字，電腦會用第一個有「%1」的顏色「%2」。請寫完整：「%3」。",
    "“%1” is not a whole colour name, so the computer takes the first colour that has “%1” in it, “%2”. Write the "
    "whole name: “%3”."};
// The run gives no message for such a file, so this warning is the learner's only sign of the
// cause.
inline constexpr Text kPictureEnding{
    "顯示圖形只認得最後是 "
    "bmp、jpg、gif（全部小寫或全部大寫）的檔名，「%1」不會畫出來，也不會有提醒。請把圖片存成這幾種，再寫它的新名字。",
    "ShowPic draws only files ending in bmp, jpg or gif (all small or all capital letters): “%1” will not show, and "
    "nothing says so. Save the picture as one of these and write its new name."};
// For ranges that may overlap, and so without a corrected line. The next text is for an earlier
// case that implies this one: score > 80 before score > 60 runs both for 90, and %3 is the
// narrower condition.
inline constexpr Text kCaseOverlap{
    "選擇裡每一個成立的條件都會做：第 %1 "
    "行的「%2」成立時，這一個也可能成立，兩段都會做。只要做一段的話，請把範圍分開。",
    "Select runs every case that holds: when “%2” on line %1 holds, this one may hold too, and both parts run. To run "
    "only one, make the ranges apart."};
inline constexpr Text kCaseOverlapMeant{
    "選擇裡每一個成立的條件都會做：第 %1 行的「%2」成立時，這一個也成立，兩段都會做。只要做一段的話，請寫成「%3」。",
    "Select runs every case that holds: when “%2” on line %1 holds, this one holds too, and both parts run. To run "
    "only one, write “%3”."};
// Worded with "when", because the start is known only as the program runs; %1 is that start and %2
// the end.
inline constexpr Text kLoopDownFrom{
    "「%1」比 %2 大的時候，這個迴圈一次也不會做：往下數，電腦要知道每次減 1。請在最後加上「%3」。",
    "When “%1” is bigger than %2, this loop never runs: to count down, the computer must be told to take away 1 each "
    "time. Add “%3” at the end."};
// The sample question has blanks and signs in it to show that quotes keep it in one piece.
inline constexpr Text kInputQuestion{
    "輸入會把後面的每一個名字都當成要放答案的變數，所以「%"
    "1」也會被問一次，它裡面的問題不會出現。問題要寫在引號裡，像「輸入 \"3 x 4 = ?\" 回答」。",
    "Input takes every name after it as a variable for an answer, so “%1” is asked for too, and the question in it "
    "does not show. Write the question in quotes, like “Input \"3 x 4 = ?\" answer”."};

// Why a name has no value where a line reads it: the causes told in the
// explanation of 找不到變數 and in the program's warnings.
inline constexpr Text kCauseQuotes{
    "「%1」本來是文字吧？這一行的引號沒有配好，電腦把「%1」當成了變數。每一段文字的前後都要有一個 \"。",
    "Was “%1” meant to be text? The quotes on this line do not pair up, so the computer took “%1” for a variable. Each "
    "text needs a \" before and after it."};
// Says "was taken for a variable" where kCommaInQuotes says "is cut in two": this one explains the
// variable that was not found, the other the cut itself.
inline constexpr Text kCauseQuoteComma{
    "電腦會在每一個逗號把參數切開，引號裡的逗號也一樣，所以「%1」跑到了引號外面，被當成變數。"
    "請把文字裡的逗號改成全形的「，」。",
    "The computer cuts the values apart at every comma, even one inside quotes, so “%1” ended up outside the quotes "
    "and was taken for a variable. In the text, use the comma of the Chinese keyboard."};
// The quotes are part of the template, so %1 is the bare colour name.
inline constexpr Text kCauseColourQuotes{
    "顏色的名字要用引號包起來，寫成 \"%1\"。沒有引號，電腦會把「%1」當成變數來找。",
    "Put a colour name in quotes: \"%1\". Without quotes the computer looks for a variable called “%1”."};
inline constexpr Text kCauseNotAColour{"「%1」不是這個語言的顏色，電腦把它當成變數來找，找不到。可以用的顏色有：%2。",
                                       "“%1” is not a colour of this language, so the computer looks for a variable "
                                       "with that name and finds none. The colours are: %2."};
inline constexpr Text kCauseFunctionBrackets{"「%1」是函數，名字後面要緊接著括號，電腦才會去算它。請寫成「%2」。",
                                             "“%1” is a function: the bracket must come right after its name, or the "
                                             "computer does not work it out. Write “%2”."};
// The places are, in order: the name, the number of the line meant to store it, that line's text,
// the listed word found, the statement run and a new name.
inline constexpr Text kCauseStoredAsStatement{
    "第 %2 行「%3」沒有把值放進「%1」：電腦在指令表裡找到「%4」，把那一行當成了指令「%5」。請把「%1」換成「%6」。",
    "Line %2 “%3” puts nothing into “%1”: the computer found “%4” in its list of statements and ran that line as the "
    "statement %5. Change “%1” to “%6”."};
// Leaves out the reason and only points to the other line, whose own warning can tell more.
inline constexpr Text kCauseLineMeantToStore{
    "第 %2 行本來要把值放進「%1」，可是電腦不是這樣讀那一行的，所以「%1」沒有放進東西。請先改好第 %2 行。",
    "Line %2 was meant to put a value into “%1”, but the computer reads that line another way, so “%1” gets nothing. "
    "Fix line %2 first."};
// %3 is the name for a copy of the loop's variable, of the kind madeName builds. The copy has to
// be made inside the loop, because the variable is gone once the loop ends.
inline constexpr Text kCauseLoopRemoved{
    "「%1」是第 %2 行迴圈的變數，迴圈做完時電腦就把它拿掉了，所以這裡讀不到它。要用它最後的值，請在迴圈裡加一行「%3 = "
    "%1」，在這裡改用「%3」。",
    "“%1” is the variable of the loop on line %2. When the loop is done, the computer takes it away, so it is not "
    "there any more. To use its last value, add a line “%3 = %1” inside the loop and use “%3” here."};
// The starting value %3 goes before the loop, since inside it would be set again on every pass.
// The next text is for a line outside such a loop, so its starting value is %2.
inline constexpr Text kCauseFirstPassInLoop{
    "第一次做到這一行時，「%1」裡面還沒有東西，電腦找不到它。請在第 %2 行的迴圈前面加一行「%1 = %3」。",
    "The first time this line runs, “%1” holds nothing yet, so the computer cannot find it. Add a line “%1 = %3” "
    "before the loop on line %2."};
inline constexpr Text kCauseFirstPass{
    "做到這一行時，「%1」裡面還沒有東西，電腦找不到它。請在這一行前面加一行「%1 = %2」。",
    "When this line runs, “%1” holds nothing yet, so the computer cannot find it. Add a line “%1 = %2” before this "
    "line."};
inline constexpr Text kCauseSpelling{
    "「%1」沒有放進過東西，可是「%2」有。你是不是要寫「%2」？",
    "Nothing was ever put into “%1”, but something was put into “%2”. Did you mean “%2”?"};
// Here the variable has no value yet, in the next text it holds an empty one; the run shows the
// same message for both, and starting with the text helps in both.
inline constexpr Text kCauseFirstPassText{
    "第一次做到這一行時，「%1」裡面還沒有東西，電腦找不到它。從文字開始接就不會這樣，請寫成「%2」。",
    "The first time this line runs, “%1” holds nothing yet, so the computer cannot find it. Start with the text and it "
    "works: “%2”."};
inline constexpr Text kCauseEmptyText{
    "「%1」裡放的是空的文字 \"\"，電腦把空的當成沒有東西，做到這一行會跳出「找不到變數」。從文字開始接就不會這樣，"
    "請寫成「%2」。",
    "“%1” holds the empty text \"\", and the computer counts empty as nothing, so this line shows a message that the "
    "variable is not found. Start with the text and it works: “%2”."};
// Told at the line that reads the name: %2 is the line that stores and %3 the name it stores into.
// The next text is told at the storing line, so there %2 is the line that reads and %3 the name it
// reads.
inline constexpr Text kCauseStoredElsewhere{
    "第一次做到這一行時，「%1」裡面還沒有東西：第 %2 行放進東西的是「%3」。你是不是要在第 %2 行寫「%1」？",
    "The first time this line runs, “%1” holds nothing yet: line %2 puts a value into “%3”. Did you mean to write “%1” "
    "on line %2?"};
inline constexpr Text kSpeltOtherwise{
    "「%1」放進了東西，可是後面都沒有用到它；第 %2 行用的是「%3」，那時「%3」還是空的。你是不是要寫「%3」？",
    "A value is put into “%1”, but nothing uses it; line %2 uses “%3”, which is still empty then. Did you mean “%3”?"};

}  // namespace tolvik::reading::texts
