// The snippets and their texts. The hints show the statement's format (s for a
// text, i for a whole number) and an example.
#include "editor/commands/snippets.h"

#include <array>
#include <string>

#include "editor/document/text_formats.h"
#include "encoding/big5_qstring.h"
#include "interpreter/colors.h"
#include "interpreter/keywords.h"

namespace tolvik::editor {

namespace {

using K = SnippetKind;
using S = Statement;

// Rows of the menu itself, in menu order: item name, caption, kind, text, hint and, where there is
// one, the statement it stands for. A Command row has no text because its handler in SnippetMenu
// builds it; Fixed and Variable rows need one. QT_TRANSLATE_NOOP only marks the captions and hints
// for translation and leaves the source text in the table, so they are translated when shown. The
// inserted texts are not marked: they are the language's own words.
const Snippet kTop[] = {
    {"ppInput", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "輸入(接收一個變數)"), K::Command, nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:輸入+s提示訊息+變數名稱。範例:輸入  \"請輸入您的身高\"  身高")},
    {"ppShow", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "顯示(顯示一段訊息)"), K::Fixed, "顯示 \"你好\"",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:顯示+s提示訊息。範例:顯示  \"你是一個大帥哥\" "), S::Show},
    {"ppIf", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "如果...結束如果(進行判斷)"), K::Fixed,
     "如果 \n\n結束如果",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式: 如果+條件+就 <換行> 敘述 ...<結束如果> "), S::If},
    {"ppElse", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "要不然"), K::Fixed, "要不然 ", nullptr, S::Else},
};

// The colour names menu: its items in their order, each inserting its colour's
// name between quotes. The names are the language's own (namedColors()).
struct ColourItem {
    // The menu item's objectName, by which findSnippet() finds it too.
    const char* item;
    // Serves as the caption, as the quoted text inserted and as the key into namedColors(), so it
    // must match the language's spelling exactly.
    const char* name;
};
constexpr ColourItem kColourItems[] = {
    {"N32", "白色"},   {"N33", "黑色"},   {"N34", "紅色"}, {"N35", "黃色"},   {"N36", "藍色"},   {"N43", "深藍色"},
    {"N44", "淺藍色"}, {"N48", "天藍色"}, {"N37", "綠色"}, {"N38", "紫色"},   {"N39", "粉紅色"}, {"N40", "銀色"},
    {"N41", "咖啡色"}, {"N42", "橄欖色"}, {"N45", "灰色"}, {"N47", "淺綠色"},
};
// Compares the counts only; the names are matched one by one in namedColor(). A colour added to
// the language stops the build here until the menu has a row for it.
static_assert(std::size(kColourItems) == kNamedColorCount, "the menu lists every named colour");

// The language's colour of that name.
const NamedColor& namedColor(std::string_view name) {
    // The names are compared byte by byte, so both tables must write them in the same encoding.
    for (const NamedColor& colour : namedColors())
        if (colour.name == name) return colour;
    return namedColors().front();  // not reached: a test checks every menu name
}

// The Command rows here need a picked colour, file, font or place, and their item names must stand
// in SnippetMenu::commandFor() as well. The Fixed rows need nothing from the learner. Some of
// their texts end in a space, which is inserted too.
const Snippet kUsual[] = {
    {"pcBack", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "背景顏色(清除螢幕並設定背景顏色)"), K::Command,
     nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式: 背景顏色+s顏色名稱, 或者:背景顏色+i顏色值。範例:背景顏色 \"紅色\", 或:背景顏色 255。"),
     S::BackGround},
    {"pcShowPic", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "顯示圖形(顯示BMP、GIF、JPG三種圖形)"), K::Command,
     nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:顯示圖形+i左上角X軸,i左上角Y軸,s檔名,s靜態。範例:顯示圖形 50,50,\"我的相片.jpg\""),
     S::ShowPicture},
    {"pcMedia", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "播放媒體(播放WAV、MID、AVI等檔案)"), K::Command,
     nullptr, QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:播放媒體  s檔名。範例:播放媒體 \"我的音樂.MID\""),
     S::PlayMedia},
    {"pcSetFont", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "設定字型(設定螢幕輸出時的字型屬性)"), K::Command,
     nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:設定字型  s字型名稱+i大小+s顏色+s粗體+s斜體+s底線+s刪除線。範例:設定字型 "
                       "\"標楷體\",24,\"紅色\",\"粗體\",,,\"刪除線\""),
     S::SetFont},
    {"pcTextOut", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "螢幕輸出(在螢幕上顯示文字)"), K::Command, nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:螢幕輸出  i位置X+i位置Y,s要顯示的文字。範例:螢幕輸出 20,25,\"你是我的偶像!\""),
     S::TextOut},
    {"pcPause", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "暫停(等使用者按了任意鍵之後,程式才繼續)"), K::Fixed,
     "暫停", nullptr, S::Pause},
    {"pcQuit", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "結束程式(結束整個程式的執行)"), K::Fixed, "結束程式 ",
     nullptr, S::Quit},
    {"N28", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "嗶一聲(發出嗶聲)"), K::Fixed, "嗶一聲", nullptr, S::Beep},
    {"N29", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "上網(啟動瀏覽器, 並到某個網址)"), K::Fixed,
     "上網 \"https://www.wikipedia.org/\"",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:上網+s網址。範例:上網 \"https://zh.wikipedia.org/\""),
     S::Internet},
    {"N30", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "執行軟體(執行其他的軟體)"), K::Command, nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:執行軟體+s檔名。範例:執行軟體 \"c:\\Program Files\\Microsoft Office\\Word.exe\""),
     S::RunSoft},
    {"N57", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "顯示滑鼠座標"), K::Fixed, "顯示滑鼠座標 ",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "顯示滑鼠座標可以在執行程式時, 讓設計者計算位置"),
     S::ShowMousePos},
};

// The line, rectangle and ellipse are dragged out on the sheet, so their rows carry no text and
// SnippetMenu adds the colours and the width. The other rows are inserted as they stand, 填色 with a
// sample place and colour for the learner to change.
const Snippet kDraw[] = {
    {"pcLine", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "畫線(畫直線)"), K::Command, nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "畫線 i起點X,i起點Y,i終點X,i終點Y,s顏色,i寬度。範例:畫線 5,5,250,300,\"紅色\",3"),
     S::Line},
    {"pcRect", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "畫方(畫一個方形)"), K::Command, nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:畫方  i左上角X,i左上角Y,i右下角X,i右下角Y,s顏色,s填在裡面的顏色,i寬度。範例:畫方 "
                       "5,5,50,50,\"藍色\",\"綠色\",3"),
     S::Rect},
    {"pcCircle", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "畫圓(畫一個圓形)"), K::Command, nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:畫圓  i左上角X,i左上角Y,i右下角X,i右下角Y,s顏色,s填在裡面的顏色,i寬度。範例:畫圓 "
                       "5,5,50,50,\"藍色\",\"綠色\",3"),
     S::Circle},
    {"pcPaint", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "填色(在某一塊封閉區域填色)"), K::Fixed,
     "填色 50,50,\"黃色\"",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:填色  i位置X,i位置Y,s顏色。範例:填色  25,25,\"粉紅色\""),
     S::Paint},
    {"pcSave", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "儲存畫面(將目前的螢幕畫面存起來)"), K::Fixed,
     "儲存畫面", nullptr, S::SaveScreen},
    {"pcLoad", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "載入畫面(將儲存的畫面叫回來)"), K::Fixed, "載入畫面",
     nullptr, S::LoadScreen},
    {"pcRefresh", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "更新畫面(讓螢幕顯示最新的畫圖動作)"), K::Fixed,
     "更新畫面", nullptr, S::Refresh},
};

// The block statements go in as a frame with its closing words, so that the learner need not
// remember them. "當 \n\n結束當" makes three lines, the middle one empty for the body; 選擇 makes four,
// with two 條件 lines between its ends. The 副程式 row names no statement and leaves that field at its
// default.
const Snippet kControl[] = {
    {"pcWhile",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "當...結束當(條件成立時,執行'當'至'結束當'之間的程式)"), K::Fixed,
     "當 \n\n結束當", nullptr, S::While},
    {"pcFor", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "從  到  累加...下一個(計次執行程式)"), K::Fixed,
     "從       到     累加 \n\n下一個", nullptr, S::For},
    {"pcSelect", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "選擇...條件...結束選擇(依各種條件來執行程式)"),
     K::Fixed, "選擇\n條件\n條件\n結束選擇", nullptr, S::Select},
    {"pcRun", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "執行副程式(執行一個副程式)"), K::Fixed, "執行副程式 ",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:執行副程式 副程式名稱。範例:執行副程式 歡呼"), S::Call},
    {"pcSub", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "副程式(代表副程式的開始)"), K::Fixed,
     "副程式 \n結束副程式", nullptr},
};

// The texts of the Variable rows begin with " = " because choose() puts the new variable's name
// straight in front: with the number 1, 年 becomes 變數1 = 年(). A text without that beginning would
// run into the name. The Fixed rows go in without a variable, and 詢問是否 is a Command because its
// question is asked first. These are functions, so no row names a statement.
const Snippet kFunctions[] = {
    {"pcAskYN", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "詢問是否(出現一段訊息,使用者可選是否)"), K::Command,
     nullptr,
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:詢問是否(s詢問文字)-->傳回 \"是\" 或 \"否\"。範例:詢問是否(\"你要繼續玩嗎?\")")},
    {"pcChoice", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "選擇(出現多個選擇,讓使用者選)"), K::Variable,
     " = 選擇(\"請選擇你喜歡的...\",3,\"項目1\",\"項目2\",\"項目3\")",
     QT_TRANSLATE_NOOP(
         "tolvik::editor::SnippetMenu",
         "格式:選擇(s詢問文字,i選項個數,s選項一,s選項二,....)-->傳回其中一個選項。範例:選擇(\"請問你是?\",2,\"男生\","
         "\"女生\")")},
    {"N25", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "按鍵(傳回使用者所按的按鍵)"), K::Variable, " = 按鍵(0)",
     QT_TRANSLATE_NOOP(
         "tolvik::editor::SnippetMenu",
         "格式:按鍵(i時間)->傳回按鍵,1秒=1000,若參數為0,則表一直等到使用者按鍵為止,例:按鍵(500)->代表等待0.5秒")},
    {"BMP1", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "存成檔案(將某區塊存成 BMP 圖檔)"), K::Fixed,
     "存成檔案()",
     QT_TRANSLATE_NOOP(
         "tolvik::editor::SnippetMenu",
         "格式:存成檔案(i左上角X,i左上角Y,i右下角X,i右下角Y,s檔名)。範例: 存成檔案(5,5,100,100,\"我的作品.bmp\")")},
    {"N26", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "儲存區塊(將某區塊暫存起來, 有 1~3 塊)"), K::Fixed,
     "儲存區塊()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:儲存區塊(i左上角X,i左上角Y,i右下角X,i右下角Y,i區塊代號)。範例: 儲存區塊(5,5,100,100,1)")},
    {"N27", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "取回區塊(將儲存的區塊取回)"), K::Fixed, "取回區塊()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:取回區塊(i左上角X,i左上角Y,i區塊代號)。範例: 取回區塊(5,5,1)")},
    {"pcYear", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "年(傳回今年的西元年份)"), K::Variable, " = 年()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:年()-->傳回 i年")},
    {"N8", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "月(傳回今年的月份)"), K::Variable, " = 月()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:月()-->傳回 i月")},
    {"N10", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "日(傳回今年的日期)"), K::Variable, " = 日()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:日()-->傳回 i日")},
    {"N11", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "時(傳回目前的時)"), K::Variable, " = 時()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:時()-->傳回 i時")},
    {"N12", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "分(傳回目前的分)"), K::Variable, " = 分()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:分()-->傳回 i分")},
    {"N13", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "秒(傳回目前的秒)"), K::Variable, " = 秒()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:秒()-->傳回 i秒")},
    {"N56", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "滑鼠(把滑鼠的座標放入指定的兩個參數裡)"), K::Fixed,
     "滑鼠(\"XX\",\"YY\")",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "滑鼠函數可以將點中的滑鼠座標放入指定的變數裡")},
};

// Each of these returns a value, so all rows are of kind Variable. Most bring sample arguments
// that run as they are: with the number 3, 取亂數 becomes 變數3 = 取亂數(10). The four angle functions
// come with empty brackets for the learner to fill, and their hints show a sample value.
const Snippet kMaths[] = {
    {"N14", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "取亂數(由電腦隨機取一個數)"), K::Variable,
     " = 取亂數(10)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:取亂數(i數字)-->傳回 0~i數字 間的任一整數。範例:取亂數(10)")},
    {"N15", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "取整數(把傳入的參數轉為整數)"), K::Variable,
     " = 取整數(120/7)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:取整數(i數值)-->傳回四捨五入過的整數。範例:取整數(23/45)")},
    {"N16", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "取餘數(傳回兩參數相除後的餘數)"), K::Variable,
     " = 取餘數(10,3)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:取餘數(i被除數,i除數)-->傳回餘數。取餘數(14,3)-->傳回2")},
    {"N17", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "開根號(將參數開根號)"), K::Variable, " = 開根號(4)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:開根號(i數值)-->傳回根號值。範例:開根號(16)-->傳回4")},
    {"N18", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "次方(將參數做任意次方的運算)"), K::Variable,
     " = 次方(2,3)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:次方(i數值,i次方數)-->傳數值。範例:次方(2,3)-->傳回8")},
    {"Log1", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "取對數(取 Log 值)"), K::Variable, " = 取對數(2,8)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:取對數(i底,i數值)-->傳回 log 值。範例:取對數(2,8)-->傳回3")},
    {"Sin1", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "正弦(取 Sin 值)"), K::Variable, " = 正弦()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:正弦(i數值)-->傳回 Sin 值。範例:正弦(1.2345)")},
    {"Cos1", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "餘弦(取 Cos 值)"), K::Variable, " = 餘弦()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:餘弦(i數值)-->傳回 Cos 值。範例:餘弦(1.2345)")},
    {"Tan1", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "正割(取 Tan 值)"), K::Variable, " = 正割()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:正割(i數值)-->傳回 Tan 值。範例:正割(1.2345)")},
    {"Cotan1", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "餘割(取 Cotan 值)"), K::Variable, " = 餘割()",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:餘割(i數值)-->傳回 Cotan 值。範例:餘割(1.2345)")},
};

// All of kind Variable, with a sample string in place. By their hints the functions count in two
// ways. 包含 gives a position where a Chinese character takes two places: in "你是王先生" the first two
// fill places 1 to 4, so 王 is at 5. 取字串 counts whole characters: in "你要找張先生嗎?" the fourth is 張,
// and three from there are 張先生. Keep the two apart when changing a sample or a hint.
const Snippet kStrings[] = {
    {"N20", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "長度(傳回字串的字數)"), K::Variable,
     " = 長度(\"這裡有幾個字呢?\")",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "格式:長度(s字串)-->傳回字數。範例:長度(\"您好嗎?\")-->傳回4")},
    {"N21", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "包含(傳回子字串的位置)"), K::Variable,
     " = 包含(\"今天\",\"你和他今天出去玩嗎?\")",
     QT_TRANSLATE_NOOP(
         "tolvik::editor::SnippetMenu",
         "格式:包含(s子字串,s母字串)-->傳回子字串在母字串的位置。範例:包含(\"王\",\"你是王先生\")-->傳回5 "
         ",一個中文字佔兩個位置")},
    {"N22", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "左(從字串左邊取幾個字)"), K::Variable,
     " = 左(\"這是主字串\",3)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:左(s字串,i字數)-->傳回所需的字串。範例:左(\"張先生\",1)-->傳回\"張\"")},
    {"N23", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "右(從字串右邊取幾個字)"), K::Variable,
     " = 右(\"這是主字串\",3)",
     QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu",
                       "格式:右(s字串,i字數)-->傳回所需的字串。範例:右(\"張先生\",2)-->傳回\"先生\"")},
    {"N24", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "取字串(從指定的位置取幾個字)"), K::Variable,
     " = 取字串(\"這是主字串\",3,2)",
     QT_TRANSLATE_NOOP(
         "tolvik::editor::SnippetMenu",
         "格式:取字串(s字串,i起始位置,i字數)-->傳回所需的字串。範例:取字串(\"你要找張先生嗎?\",4,3)-->傳回\"張先生\"")},
};

// The submenus in menu order. SnippetMenu builds its items from this list and findSnippet()
// searches it, so a table that is not named here is neither shown nor found.
const SnippetSubmenu kStatementMenus[] = {
    {"ppUsual", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "一般指令"), kUsual},
    {"ppDraw", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "繪圖指令"), kDraw},
    {"ppControl", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "程式控制指令"), kControl},
    {"ppFunction", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "函數集"), kFunctions},
    {"ppMath", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "數學函數"), kMaths},
    {"N19", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "字串函數"), kStrings},
};

// The symbol bar's characters by their Big5 codes, the way the learner's text
// stores them.
struct SignCode {
    // Handed on unchanged as the name in the SignButton.
    const char* name;
    // The lead byte in the upper half and the trail byte in the lower. signButtons() splits each
    // code into exactly two bytes, so a one-byte character has no place in this table.
    unsigned big5;
};
constexpr SignCode kSignCodes[] = {
    {"ToolButton3", 0xA1CF},  {"ToolButton5", 0xA1D0},  {"ToolButton6", 0xA1D1},  {"ToolButton7", 0xA1D2},
    {"ToolButton8", 0xA1D7},  {"ToolButton9", 0xA141},  {"ToolButton10", 0xA143}, {"ToolButton11", 0xA142},
    {"ToolButton12", 0xA146}, {"ToolButton13", 0xA147}, {"ToolButton14", 0xA1B0}, {"ToolButton15", 0xA1B7},
    {"ToolButton16", 0xA1F6}, {"ToolButton17", 0xA1F7}, {"ToolButton18", 0xA1F5}, {"ToolButton19", 0xA1F4},
    {"ToolButton20", 0xA175}, {"ToolButton21", 0xA176}, {"ToolButton22", 0xA179}, {"ToolButton23", 0xA17A},
};

}  // namespace

// A view of the static table, not a copy. The rows stay at the same address for the whole run of
// the program, which the menu's click handlers rely on.
std::span<const Snippet> topSnippets() {
    return kTop;
}

// Built at the first call and kept until the program ends. The three statics depend on each other
// in their order: the rows point into the quoted texts, and the submenu refers to the rows. Moving
// one above what it uses would break the chain.
const SnippetSubmenu& colourMenu() {
    // Each item inserts its name between quotes; the items point into these texts.
    static const std::array<std::string, std::size(kColourItems)> texts = [] {
        std::array<std::string, std::size(kColourItems)> quoted;
        // The quotes make the name a text of the language: 紅色 goes in as "紅色".
        for (size_t i = 0; i < quoted.size(); ++i) quoted[i] = '"' + std::string(kColourItems[i].name) + '"';
        return quoted;
    }();
    static const std::array<Snippet, std::size(kColourItems)> snippets = [] {
        std::array<Snippet, std::size(kColourItems)> items;
        // The pointers are taken from the finished static `texts`, not while the strings are being
        // built. A short string may keep its characters inside itself, so a pointer into a
        // temporary one would be lost when that goes.
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = {kColourItems[i].item, kColourItems[i].name, SnippetKind::Fixed, texts[i].c_str(), nullptr};
        return items;
    }();
    // The submenu has a name of its own besides those of its rows, and findSnippet() does not look
    // for it.
    static const SnippetSubmenu menu{"N31", QT_TRANSLATE_NOOP("tolvik::editor::SnippetMenu", "顏色文字"), snippets};
    return menu;
}

std::span<const SnippetSubmenu> statementMenus() {
    return kStatementMenus;
}

// Searches the top rows, then the colours, then the submenus in their order, and returns the first
// match, so an item name used twice would hide the later row. The comparison is exact, with upper
// and lower case apart. Names of submenus, such as ppUsual, are not found. The returned row is
// static and may be kept; nullptr means no row has that name.
const Snippet* findSnippet(const QString& item) {
    auto inList = [&item](std::span<const Snippet> list) -> const Snippet* {
        for (const Snippet& snippet : list)
            if (item == QLatin1String(snippet.item)) return &snippet;
        return nullptr;
    };
    if (const Snippet* found = inList(kTop)) return found;
    if (const Snippet* found = inList(colourMenu().snippets)) return found;
    for (const SnippetSubmenu& menu : kStatementMenus)
        if (const Snippet* found = inList(menu.snippets)) return found;
    return nullptr;
}

// Writes the font statement with the colour as a number. For 標楷體 in size 24, pure red, bold and
// struck out, the parts are the name, 24 and 255, then the bold word, two empty places for italic
// and underline, and the strike-out word. That is the example in the 設定字型 hint, with 255 where the
// hint names the colour.
QString setFontSnippet(const QFont& font, const QColor& color) {
    // The font statement reads name, size, colour, then the style words, each in
    // its own place: a style the font lacks leaves its place empty.
    auto style = [](bool has, std::string_view word) {
        // The size is passed along because a string_view need not end in a null character. Each
        // piece brings its own comma in front, so an absent style still moves the next one to its
        // right place.
        return has ? QStringLiteral(",\"%1\"").arg(QString::fromUtf8(word.data(), qsizetype(word.size())))
                   : QStringLiteral(",");
    };
    // Qt tells faces of the same name apart by their foundry, "P052 [UKWN]"; the
    // statement takes the name alone.
    const QString family = font.family().section(QStringLiteral(" ["), 0, 0);
    // The name is quoted while size and colour are bare numbers. No comma follows the colour,
    // since the first style word brings it.
    QString text = QStringLiteral("設定字型 \"") + family + QStringLiteral("\",") + QString::number(pointSizeOf(font)) +
                   QLatin1Char(',') + QString::number(colourNumber(color));
    text += style(font.bold(), words::kBold);
    text += style(font.italic(), words::kItalic);
    text += style(font.underline(), words::kUnderline);
    // The last place needs no comma to hold it open, so it is left out when the font is not struck
    // out. A font without any style ends in three commas, for bold, italic and underline.
    if (font.strikeOut()) text += style(true, words::kStrikeOut);
    return text;
}

// Red is in the lowest byte, then green, then blue, the order 0x00BBGGRR in which the language
// keeps its colours. Pure red is 255, yellow is 255 + 256 * 255 = 65535 and white is 16777215.
// QColor::rgb() has red and blue the other way round, so it cannot stand in here. The alpha value
// is dropped.
int colourNumber(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

// The colours in the order of the colour names menu, each with its name and a QColor. Built at the
// first call; later calls return a view of the same list.
std::span<const MenuColour> menuColours() {
    static const std::array<MenuColour, std::size(kColourItems)> colours = [] {
        std::array<MenuColour, std::size(kColourItems)> list;
        for (size_t i = 0; i < list.size(); ++i) {
            // The value comes from the language's own table, so the menu and a running program
            // agree on what a name looks like.
            const unsigned bgr = namedColor(kColourItems[i].name).value;  // 0x00BBGGRR
            // Undoes colourNumber(): 0x0000FFFF gives red 255, green 255 and blue 0. Blue is
            // shifted without a mask, which holds as long as the top byte is 0; anything there
            // would take it over 255, which QColor does not accept.
            list[i] = {QString::fromUtf8(kColourItems[i].name), QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16)};
        }
        return list;
    }();
    return colours;
}

// Decodes the table at the first call and keeps the result, in the table's order. The view
// returned stays valid until the program ends.
std::span<const SignButton> signButtons() {
    static const std::array<SignButton, std::size(kSignCodes)> buttons = [] {
        std::array<SignButton, std::size(kSignCodes)> decoded;
        for (size_t i = 0; i < decoded.size(); ++i) {
            // Big5 puts the lead byte first, so 0xA141 becomes the bytes A1 and 41. The casts are
            // needed: braces do not allow an unsigned value to be narrowed to char silently.
            const std::string big5{char(kSignCodes[i].big5 >> 8), char(kSignCodes[i].big5 & 0xFF)};
            // The name still points at the table's literal, while the decoded character is a
            // QString held by the button.
            decoded[i] = {kSignCodes[i].name, fromBig5(big5)};
        }
        return decoded;
    }();
    return buttons;
}

}  // namespace tolvik::editor
