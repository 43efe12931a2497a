// The pop-up menu popCom, chosen with the mouse after a right click on the
// program text: every snippet's caption, inserted text and status-bar hint, the
// shared variable counter, the point and drag picks on the sheet over the editor,
// the input boxes and the font dialog, cancelled dialogs, and the clipboard items.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <functional>
#include <optional>
#include <set>

#include "editor/commands/snippet_menu.h"
#include "editor/commands/snippets.h"
#include "editor/dialogs/font_dialog.h"
#include "editor_testing.h"
#include "encoding/big5_qstring.h"
#include "interpreter/colors.h"
#include "interpreter/statements.h"
#include "run_window_testing.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

// What the learner answers while a snippet asks: the places picked on the sheet
// (a press, or a press and a release), the text typed into the input box, the
// file, the colour and the font chosen. What is not given is cancelled.
struct Script {
    // One point stands for a press, two for a press and a release. An empty list means the row
    // expects no sheet, so everySnippetInsertsItsText schedules no pick for it.
    QList<QPoint> gesture;
    // Optional, so that an empty text which was typed and accepted stays distinct from a box that
    // was cancelled.
    std::optional<QString> typed;
    // An empty path counts as no file chosen, so prepare queues nothing for it.
    QString file;
    // A default QColor is invalid, and prepare goes by that: black is valid and would count as a
    // choice, an untouched field does not.
    QColor colour;
    std::optional<FontChoice> font;

    // Each setter returns the object itself, so a table row can build its whole script in one
    // expression, such as Script().pick({{20, 25}}).type("你是我的偶像!"). The temporary lives until the
    // row has copied it.
    Script& pick(const QList<QPoint>& points) {
        gesture = points;
        return *this;
    }
    Script& type(const QString& text) {
        typed = text;
        return *this;
    }
    Script& chooseFile(const QString& path) {
        file = path;
        return *this;
    }
    Script& chooseColour(QColor chosen) {
        colour = chosen;
        return *this;
    }
    Script& chooseFont(const FontChoice& chosen) {
        font = chosen;
        return *this;
    }
};

// Put in the status bar before a snippet is chosen. Finding it there afterwards proves that the
// snippet left the bar alone, which an empty bar could not show.
const QString kEarlierHint = QStringLiteral("前一個提示");

QMenu* snippetMenu(const MainWindow& window) {
    return child<QMenu>(&window, "popCom");
}

// Opens popCom with a right click on the program text.
void rightClick(MainWindow& window, QPoint at = {60, 20}) {
    // The event goes to the viewport, the widget inside the editor that shows the text, and
    // carries both the local and the global position. sendEvent delivers it before returning, so
    // callers can check at once whether the menu is visible.
    QWidget* viewport = window.editor().viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
}

// The item at the end of `path` (submenus first) in popCom.
QAction* itemAt(MainWindow& window, const QStringList& path) {
    // Goes down the object names without opening anything. For {"ppUsual", "pcBack"} the loop runs
    // once, to find the submenu ppUsual, and the last name is then looked up as an action in it. A
    // path of one name skips the loop. A name that is not a direct child gives nullptr; the path
    // itself must not be empty.
    QMenu* menu = snippetMenu(window);
    for (int i = 0; i + 1 < path.size() && menu; ++i)
        menu = menu->findChild<QMenu*>(path[i], Qt::FindDirectChildrenOnly);
    return menu ? menu->findChild<QAction*>(path.last(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Right-clicks the program text and chooses the item at `path` with the mouse,
// opening the submenus on the way.
bool choose(MainWindow& window, const QStringList& path) {
    // The clicked item does its work inside the last mouse click, dialogs and sheet included.
    // Whatever has to answer during the snippet (queued answers, timers, pickWhenShown) must
    // therefore be set up before this call. The result is false when a menu did not open, a name
    // was not found, or popCom is still open at the end.
    rightClick(window);
    QMenu* menu = snippetMenu(window);
    if (!menu->isVisible()) return false;
    for (int i = 0; i + 1 < path.size(); ++i) {
        QMenu* submenu = menu->findChild<QMenu*>(path[i], Qt::FindDirectChildrenOnly);
        if (!submenu) return false;
        // actionGeometry is in the menu's own coordinates, the ones mouseClick expects, so the
        // click lands in the middle of the entry.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu->menuAction()).center());
        QTest::keyClick(menu, Qt::Key_Right);  // opens the submenu at once
        if (!submenu->isVisible()) return false;
        // From here the search and the clicks go to the submenu just opened, so each name in the
        // path is looked up one level deeper.
        menu = submenu;
    }
    QAction* item = menu->findChild<QAction*>(path.last(), Qt::FindDirectChildrenOnly);
    if (!item) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Asks about popCom itself, not the innermost submenu: choosing an item has to close the whole
    // chain of menus.
    return !snippetMenu(window)->isVisible();
}

// Appends to the answer lists of the test dialogs, and skips what the script leaves out. A missing
// answer is how a row says that the learner cancels that dialog. Call it before choose, which uses
// the answers up.
void prepare(Editor& e, const Script& script) {
    if (script.typed) e.dialogs->inputs.push_back(script.typed);
    if (!script.file.isEmpty()) e.dialogs->files.push_back(script.file);
    if (script.colour.isValid()) e.dialogs->colors.push_back(script.colour);
    if (script.font) e.dialogs->fonts.push_back(script.font);
}

FontChoice fontChoice(const QString& family, int points, bool bold, bool italic, bool underline, bool strikeOut,
                      QColor colour) {
    QFont font(family, points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return {font, colour};
}

}  // namespace

// Lets Script be the type of a test data column, read back with QFETCH. The macro has to stand
// outside every namespace and after the struct is complete.
Q_DECLARE_METATYPE(Script)

class SnippetsTest : public QObject {
    Q_OBJECT

    // One row of the snippet table.
    static void snippet(const char* row, const QStringList& path, const QString& caption, const QString& inserted,
                        const QString& hint, const Script& script = {}, const QStringList& inputBoxes = {}) {
        // The values must go in the order of the addColumn calls, which differs from the order of
        // the parameters: script is the third column. Caption, inserted text and hint are all
        // QString, so Qt's type check would not notice two of them swapped.
        QTest::newRow(row) << path << caption << script << inserted << hint << inputBoxes;
    }

private slots:
    void initTestCase() {
        // The tests close and destroy windows again and again. Without this, closing the last
        // visible one would ask the application to quit in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        quietOffscreenWarnings();
    }

    // Every item of popCom: its caption, the text it inserts into an empty program,
    // and the hint it leaves in the status bar (a null hint leaves the earlier one).
    // A variable snippet chosen first names its variable 變數1.
    void everySnippetInsertsItsText_data() {
        // Qt Test runs this function first and then the test of the same name once for each row.
        // QFETCH finds a column by its name, so a column renamed here must be renamed there too.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("inputBoxes");
        // The form in which the test dialogs note an input box: title, question and offered text,
        // with a bar between them. It ends with the bar, so a row adds the text it expects to be
        // offered, as ppInput does with 請輸入; pcAskYN offers nothing and uses it as it is.
        const QString ask = QStringLiteral("輸入提示訊息|請輸入你想要讓使用者看到的提示訊息|");
        const QString askText = QStringLiteral("輸入要顯示的文字|請輸入你想要顯示的文字|");
        // Colour numbers in the inserted text hold red in the lowest byte: red + 256 * green +
        // 65536 * blue. This red becomes 255.
        const QColor red(255, 0, 0);

        snippet("ppShow", {"ppShow"}, "顯示(顯示一段訊息)", "顯示 \"你好\"",
                "格式:顯示+s提示訊息。範例:顯示  \"你是一個大帥哥\" ");
        // The text is nine characters long: three in the first line, two line breaks and four in
        // the last line. The caret is expected at 9, after 結束如果, not in the empty line between.
        snippet("ppIf", {"ppIf"}, "如果...結束如果(進行判斷)", "如果 \n\n結束如果",
                "格式: 如果+條件+就 <換行> 敘述 ...<結束如果> ");
        // QString() is a null string and means that the earlier hint stays. An empty literal "" is
        // not null and would instead expect the status bar to be empty.
        snippet("ppElse", {"ppElse"}, "要不然", "要不然 ", QString());
        // The path holds object names: N31 is the submenu, N32 the item in it. Colour names are
        // inserted with their quotes, ready to stand as an argument.
        snippet("N32", {"N31", "N32"}, "白色", "\"白色\"", QString());
        snippet("N33", {"N31", "N33"}, "黑色", "\"黑色\"", QString());
        snippet("N34", {"N31", "N34"}, "紅色", "\"紅色\"", QString());
        snippet("N35", {"N31", "N35"}, "黃色", "\"黃色\"", QString());
        snippet("N36", {"N31", "N36"}, "藍色", "\"藍色\"", QString());
        snippet("N43", {"N31", "N43"}, "深藍色", "\"深藍色\"", QString());
        snippet("N44", {"N31", "N44"}, "淺藍色", "\"淺藍色\"", QString());
        snippet("N48", {"N31", "N48"}, "天藍色", "\"天藍色\"", QString());
        snippet("N37", {"N31", "N37"}, "綠色", "\"綠色\"", QString());
        snippet("N38", {"N31", "N38"}, "紫色", "\"紫色\"", QString());
        snippet("N39", {"N31", "N39"}, "粉紅色", "\"粉紅色\"", QString());
        snippet("N40", {"N31", "N40"}, "銀色", "\"銀色\"", QString());
        snippet("N41", {"N31", "N41"}, "咖啡色", "\"咖啡色\"", QString());
        snippet("N42", {"N31", "N42"}, "橄欖色", "\"橄欖色\"", QString());
        snippet("N45", {"N31", "N45"}, "灰色", "\"灰色\"", QString());
        snippet("N47", {"N31", "N47"}, "淺綠色", "\"淺綠色\"", QString());
        snippet("pcPause", {"ppUsual", "pcPause"}, "暫停(等使用者按了任意鍵之後,程式才繼續)", "暫停", QString());
        snippet("pcQuit", {"ppUsual", "pcQuit"}, "結束程式(結束整個程式的執行)", "結束程式 ", QString());
        snippet("N28", {"ppUsual", "N28"}, "嗶一聲(發出嗶聲)", "嗶一聲", QString());
        snippet("N57", {"ppUsual", "N57"}, "顯示滑鼠座標", "顯示滑鼠座標 ",
                "顯示滑鼠座標可以在執行程式時, 讓設計者計算位置");
        snippet("pcPaint", {"ppDraw", "pcPaint"}, "填色(在某一塊封閉區域填色)", "填色 50,50,\"黃色\"",
                "格式:填色  i位置X,i位置Y,s顏色。範例:填色  25,25,\"粉紅色\"");
        snippet("pcSave", {"ppDraw", "pcSave"}, "儲存畫面(將目前的螢幕畫面存起來)", "儲存畫面", QString());
        snippet("pcLoad", {"ppDraw", "pcLoad"}, "載入畫面(將儲存的畫面叫回來)", "載入畫面", QString());
        snippet("pcRefresh", {"ppDraw", "pcRefresh"}, "更新畫面(讓螢幕顯示最新的畫圖動作)", "更新畫面", QString());
        snippet("pcWhile", {"ppControl", "pcWhile"}, "當...結束當(條件成立時,執行'當'至'結束當'之間的程式)",
                "當 \n\n結束當", QString());
        snippet("pcFor", {"ppControl", "pcFor"}, "從  到  累加...下一個(計次執行程式)",
                "從       到     累加 \n\n下一個", QString());
        snippet("pcSelect", {"ppControl", "pcSelect"}, "選擇...條件...結束選擇(依各種條件來執行程式)",
                "選擇\n條件\n條件\n結束選擇", QString());
        snippet("pcRun", {"ppControl", "pcRun"}, "執行副程式(執行一個副程式)", "執行副程式 ",
                "格式:執行副程式 副程式名稱。範例:執行副程式 歡呼");
        snippet("pcSub", {"ppControl", "pcSub"}, "副程式(代表副程式的開始)", "副程式 \n結束副程式", QString());
        snippet("pcChoice", {"ppFunction", "pcChoice"}, "選擇(出現多個選擇,讓使用者選)",
                "變數1 = 選擇(\"請選擇你喜歡的...\",3,\"項目1\",\"項目2\",\"項目3\")",
                "格式:選擇(s詢問文字,i選項個數,s選項一,s選項二,....)-->傳回其中一個選項。範例:選擇(\"請問你是?\",2,"
                "\"男生\",\"女生\")");
        snippet("N25", {"ppFunction", "N25"}, "按鍵(傳回使用者所按的按鍵)", "變數1 = 按鍵(0)",
                "格式:按鍵(i時間)->傳回按鍵,1秒=1000,若參數為0,則表一直等到使用者按鍵為止,例:按鍵(500)->代表等待0.5秒");
        snippet(
            "BMP1", {"ppFunction", "BMP1"}, "存成檔案(將某區塊存成 BMP 圖檔)", "存成檔案()",
            "格式:存成檔案(i左上角X,i左上角Y,i右下角X,i右下角Y,s檔名)。範例: 存成檔案(5,5,100,100,\"我的作品.bmp\")");
        snippet("N26", {"ppFunction", "N26"}, "儲存區塊(將某區塊暫存起來, 有 1~3 塊)", "儲存區塊()",
                "格式:儲存區塊(i左上角X,i左上角Y,i右下角X,i右下角Y,i區塊代號)。範例: 儲存區塊(5,5,100,100,1)");
        snippet("N27", {"ppFunction", "N27"}, "取回區塊(將儲存的區塊取回)", "取回區塊()",
                "格式:取回區塊(i左上角X,i左上角Y,i區塊代號)。範例: 取回區塊(5,5,1)");
        snippet("pcYear", {"ppFunction", "pcYear"}, "年(傳回今年的西元年份)", "變數1 = 年()", "格式:年()-->傳回 i年");
        snippet("N8", {"ppFunction", "N8"}, "月(傳回今年的月份)", "變數1 = 月()", "格式:月()-->傳回 i月");
        snippet("N10", {"ppFunction", "N10"}, "日(傳回今年的日期)", "變數1 = 日()", "格式:日()-->傳回 i日");
        snippet("N11", {"ppFunction", "N11"}, "時(傳回目前的時)", "變數1 = 時()", "格式:時()-->傳回 i時");
        snippet("N12", {"ppFunction", "N12"}, "分(傳回目前的分)", "變數1 = 分()", "格式:分()-->傳回 i分");
        snippet("N13", {"ppFunction", "N13"}, "秒(傳回目前的秒)", "變數1 = 秒()", "格式:秒()-->傳回 i秒");
        snippet("N56", {"ppFunction", "N56"}, "滑鼠(把滑鼠的座標放入指定的兩個參數裡)", "滑鼠(\"XX\",\"YY\")",
                "滑鼠函數可以將點中的滑鼠座標放入指定的變數裡");
        snippet("N14", {"ppMath", "N14"}, "取亂數(由電腦隨機取一個數)", "變數1 = 取亂數(10)",
                "格式:取亂數(i數字)-->傳回 0~i數字 間的任一整數。範例:取亂數(10)");
        snippet("N15", {"ppMath", "N15"}, "取整數(把傳入的參數轉為整數)", "變數1 = 取整數(120/7)",
                "格式:取整數(i數值)-->傳回四捨五入過的整數。範例:取整數(23/45)");
        snippet("N16", {"ppMath", "N16"}, "取餘數(傳回兩參數相除後的餘數)", "變數1 = 取餘數(10,3)",
                "格式:取餘數(i被除數,i除數)-->傳回餘數。取餘數(14,3)-->傳回2");
        snippet("N17", {"ppMath", "N17"}, "開根號(將參數開根號)", "變數1 = 開根號(4)",
                "格式:開根號(i數值)-->傳回根號值。範例:開根號(16)-->傳回4");
        snippet("N18", {"ppMath", "N18"}, "次方(將參數做任意次方的運算)", "變數1 = 次方(2,3)",
                "格式:次方(i數值,i次方數)-->傳數值。範例:次方(2,3)-->傳回8");
        snippet("Log1", {"ppMath", "Log1"}, "取對數(取 Log 值)", "變數1 = 取對數(2,8)",
                "格式:取對數(i底,i數值)-->傳回 log 值。範例:取對數(2,8)-->傳回3");
        snippet("Sin1", {"ppMath", "Sin1"}, "正弦(取 Sin 值)", "變數1 = 正弦()",
                "格式:正弦(i數值)-->傳回 Sin 值。範例:正弦(1.2345)");
        snippet("Cos1", {"ppMath", "Cos1"}, "餘弦(取 Cos 值)", "變數1 = 餘弦()",
                "格式:餘弦(i數值)-->傳回 Cos 值。範例:餘弦(1.2345)");
        snippet("Cotan1", {"ppMath", "Cotan1"}, "餘割(取 Cotan 值)", "變數1 = 餘割()",
                "格式:餘割(i數值)-->傳回 Cotan 值。範例:餘割(1.2345)");
        snippet("N20", {"N19", "N20"}, "長度(傳回字串的字數)", "變數1 = 長度(\"這裡有幾個字呢?\")",
                "格式:長度(s字串)-->傳回字數。範例:長度(\"您好嗎?\")-->傳回4");
        snippet("N21", {"N19", "N21"}, "包含(傳回子字串的位置)", "變數1 = 包含(\"今天\",\"你和他今天出去玩嗎?\")",
                "格式:包含(s子字串,s母字串)-->傳回子字串在母字串的位置。範例:包含(\"王\",\"你是王先生\")-->傳回5 "
                ",一個中文字佔兩個位置");
        snippet("N22", {"N19", "N22"}, "左(從字串左邊取幾個字)", "變數1 = 左(\"這是主字串\",3)",
                "格式:左(s字串,i字數)-->傳回所需的字串。範例:左(\"張先生\",1)-->傳回\"張\"");
        snippet("N23", {"N19", "N23"}, "右(從字串右邊取幾個字)", "變數1 = 右(\"這是主字串\",3)",
                "格式:右(s字串,i字數)-->傳回所需的字串。範例:右(\"張先生\",2)-->傳回\"先生\"");
        snippet("N24", {"N19", "N24"}, "取字串(從指定的位置取幾個字)", "變數1 = 取字串(\"這是主字串\",3,2)",
                "格式:取字串(s字串,i起始位置,i字數)-->傳回所需的字串。範例:取字串(\"你要找張先生嗎?\",4,3)-->"
                "傳回\"張先生\"");

        // The snippets that ask, pick or build their text.
        snippet("ppInput", {"ppInput"}, "輸入(接收一個變數)", "變數1 = 輸入(\"請輸入你的身高\")",
                "格式:輸入+s提示訊息+變數名稱。範例:輸入  \"請輸入您的身高\"  身高", Script().type("請輸入你的身高"),
                {ask + "請輸入"});
        // Cancelling the box does not cancel the snippet: the line is still inserted, with the
        // offered 請輸入 as its text. The box is still expected in the list, because it was shown.
        snippet("ppInput cancelled", {"ppInput"}, "輸入(接收一個變數)", "變數1 = 輸入(\"請輸入\")",
                "格式:輸入+s提示訊息+變數名稱。範例:輸入  \"請輸入您的身高\"  身高", {}, {ask + "請輸入"});
        snippet("pcAskYN", {"ppFunction", "pcAskYN"}, "詢問是否(出現一段訊息,使用者可選是否)",
                "變數1  = 詢問是否(\"你好嗎\")",
                "格式:詢問是否(s詢問文字)-->傳回 \"是\" 或 \"否\"。範例:詢問是否(\"你要繼續玩嗎?\")",
                Script().type("你好嗎"), {ask});
        // The same rule with nothing offered: the cancelled box leaves an empty pair of quotes.
        snippet("pcAskYN cancelled", {"ppFunction", "pcAskYN"}, "詢問是否(出現一段訊息,使用者可選是否)",
                "變數1  = 詢問是否(\"\")",
                "格式:詢問是否(s詢問文字)-->傳回 \"是\" 或 \"否\"。範例:詢問是否(\"你要繼續玩嗎?\")", {}, {ask});
        snippet("pcBack", {"ppUsual", "pcBack"}, "背景顏色(清除螢幕並設定背景顏色)", "背景顏色 255",
                "格式: 背景顏色+s顏色名稱, 或者:背景顏色+i顏色值。範例:背景顏色 \"紅色\", 或:背景顏色 255。",
                Script().chooseColour(red));
        // Without a colour the keyword and its blank are still inserted, so the learner can type
        // the colour after it.
        snippet("pcBack cancelled", {"ppUsual", "pcBack"}, "背景顏色(清除螢幕並設定背景顏色)", "背景顏色 ",
                "格式: 背景顏色+s顏色名稱, 或者:背景顏色+i顏色值。範例:背景顏色 \"紅色\", 或:背景顏色 255。");
        // The picked point gives 50,60. Of the chosen path the file name alone goes into the
        // program, without its folders.
        snippet("pcShowPic", {"ppUsual", "pcShowPic"}, "顯示圖形(顯示BMP、GIF、JPG三種圖形)",
                "顯示圖形 50,60,\"我的相片.jpg\"",
                "格式:顯示圖形+i左上角X軸,i左上角Y軸,s檔名,s靜態。範例:顯示圖形 50,50,\"我的相片.jpg\"",
                Script().pick({{50, 60}}).chooseFile("/home/learner/圖片/我的相片.jpg"));
        // The pick was made before the file dialog was cancelled, so the coordinates and the comma
        // after them stay and the file name is missing.
        snippet("pcShowPic cancelled", {"ppUsual", "pcShowPic"}, "顯示圖形(顯示BMP、GIF、JPG三種圖形)",
                "顯示圖形 50,60,",
                "格式:顯示圖形+i左上角X軸,i左上角Y軸,s檔名,s靜態。範例:顯示圖形 50,50,\"我的相片.jpg\"",
                Script().pick({{50, 60}}));
        snippet("pcMedia", {"ppUsual", "pcMedia"}, "播放媒體(播放WAV、MID、AVI等檔案)", "播放媒體 \"小星星.MID\"",
                "格式:播放媒體  s檔名。範例:播放媒體 \"我的音樂.MID\"", Script().chooseFile("/音樂/小星星.MID"));
        // The styles go by place: bold, italic, underline, strike-out. A style that is off leaves
        // its place empty between the commas, so bold and strike-out give "粗體",,,"刪除線".
        snippet("pcSetFont", {"ppUsual", "pcSetFont"}, "設定字型(設定螢幕輸出時的字型屬性)",
                "設定字型 \"AR PL UKai TW\",24,255,\"粗體\",,,\"刪除線\"",
                "格式:設定字型  s字型名稱+i大小+s顏色+s粗體+s斜體+s底線+s刪除線。範例:設定字型 "
                "\"標楷體\",24,\"紅色\",\"粗體\",,,\"刪除線\"",
                Script().chooseFont(fontChoice("AR PL UKai TW", 24, true, false, false, true, red)));
        // With bold off its place is empty, hence the two commas after the colour. Strike-out is
        // last and, when off, adds not even a comma. The blue 255 sits in the third byte: 255 *
        // 65536 = 16711680.
        snippet("pcSetFont italic underlined", {"ppUsual", "pcSetFont"}, "設定字型(設定螢幕輸出時的字型屬性)",
                "設定字型 \"Serif\",9,16711680,,\"斜體\",\"底線\"",
                "格式:設定字型  s字型名稱+i大小+s顏色+s粗體+s斜體+s底線+s刪除線。範例:設定字型 "
                "\"標楷體\",24,\"紅色\",\"粗體\",,,\"刪除線\"",
                Script().chooseFont(fontChoice("Serif", 9, false, true, true, false, QColor(0, 0, 255))));
        // A cancelled font dialog inserts nothing at all, unlike a cancelled colour or file, yet
        // the hint is still shown.
        snippet("pcSetFont cancelled", {"ppUsual", "pcSetFont"}, "設定字型(設定螢幕輸出時的字型屬性)", "",
                "格式:設定字型  s字型名稱+i大小+s顏色+s粗體+s斜體+s底線+s刪除線。範例:設定字型 "
                "\"標楷體\",24,\"紅色\",\"粗體\",,,\"刪除線\"");
        snippet("pcTextOut", {"ppUsual", "pcTextOut"}, "螢幕輸出(在螢幕上顯示文字)", "螢幕輸出 20,25,\"你是我的偶像!\"",
                "格式:螢幕輸出  i位置X+i位置Y,s要顯示的文字。範例:螢幕輸出 20,25,\"你是我的偶像!\"",
                Script().pick({{20, 25}}).type("你是我的偶像!"), {askText});
        // The text box comes after the pick, so cancelling it keeps the point 20,25 and leaves
        // empty quotes for the text.
        snippet("pcTextOut cancelled", {"ppUsual", "pcTextOut"}, "螢幕輸出(在螢幕上顯示文字)", "螢幕輸出 20,25,\"\"",
                "格式:螢幕輸出  i位置X+i位置Y,s要顯示的文字。範例:螢幕輸出 20,25,\"你是我的偶像!\"",
                Script().pick({{20, 25}}), {askText});
        snippet("N29", {"ppUsual", "N29"}, "上網(啟動瀏覽器, 並到某個網址)", "上網 \"https://www.wikipedia.org/\"",
                "格式:上網+s網址。範例:上網 \"https://zh.wikipedia.org/\"");
        snippet("N30", {"ppUsual", "N30"}, "執行軟體(執行其他的軟體)", "執行軟體 \"gedit\"",
                "格式:執行軟體+s檔名。範例:執行軟體 \"c:\\Program Files\\Microsoft Office\\Word.exe\"",
                Script().chooseFile("/usr/bin/gedit"));
        // The press gives the start of the line and the release its end, in that order: 10,20 and
        // then 200,120.
        snippet("pcLine", {"ppDraw", "pcLine"}, "畫線(畫直線)", "畫線 10,20,200,120,\"黑色\",3",
                "畫線 i起點X,i起點Y,i終點X,i終點Y,s顏色,i寬度。範例:畫線 5,5,250,300,\"紅色\",3",
                Script().pick({{10, 20}, {200, 120}}));
        snippet("pcRect", {"ppDraw", "pcRect"}, "畫方(畫一個方形)", "畫方 10,10,60,40,\"黑色\",\"黃色\",3",
                "格式:畫方  i左上角X,i左上角Y,i右下角X,i右下角Y,s顏色,s填在裡面的顏色,i寬度。範例:畫方 "
                "5,5,50,50,\"藍色\",\"綠色\",3",
                Script().pick({{10, 10}, {60, 40}}));
        // Press and release on the same spot. It still counts as a pick and gives an area without
        // size, 30,40,30,40; it is not taken for a cancelled one.
        snippet("pcCircle", {"ppDraw", "pcCircle"}, "畫圓(畫一個圓形)", "畫圓 30,40,30,40,\"黑色\",\"黃色\",3",
                "格式:畫圓  i左上角X,i左上角Y,i右下角X,i右下角Y,s顏色,s填在裡面的顏色,i寬度。範例:畫圓 "
                "5,5,50,50,\"藍色\",\"綠色\",3",
                Script().pick({{30, 40}, {30, 40}}));
        snippet("Tan1", {"ppMath", "Tan1"}, "正割(取 Tan 值)", "變數1 = 正割()",
                "格式:正割(i數值)-->傳回 Tan 值。範例:正割(1.2345)");
    }
    void everySnippetInsertsItsText() {
        QFETCH(QStringList, path);
        QFETCH(QString, caption);
        QFETCH(Script, script);
        QFETCH(QString, inserted);
        QFETCH(QString, hint);
        QFETCH(QStringList, inputBoxes);
        // A new editor for each row: the program is empty and the variable counter begins again,
        // so every variable snippet in the table can expect 變數1.
        Editor e;
        e.window->statusBar()->showMessage(kEarlierHint);
        prepare(e, script);
        // Has to come before choose, which does not return until the sheet has been answered.
        if (!script.gesture.isEmpty()) pickWhenShown(this, script.gesture);

        QAction* item = itemAt(*e.window, path);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QVERIFY(choose(*e.window, path));
        QCOMPARE(e.text(), inserted);
        // Document positions and QString sizes both count UTF-16 units, and a line break takes one
        // in each, so the two numbers can be compared directly even for snippets of several lines.
        QCOMPARE(e.edit()->textCursor().position(), inserted.size());  // the caret after the text
        QCOMPARE(e.window->statusBar()->currentMessage(), hint.isNull() ? kEarlierHint : hint);
        // Rows without input boxes expect an empty list, so a snippet that asks something
        // unexpectedly fails here as well.
        QCOMPARE(e.dialogs->inputBoxes, inputBoxes);
        // A statement's snippet inserts a line that the interpreter reads as that statement.
        const Snippet* snippet = findSnippet(path.last());
        QVERIFY(snippet);
        // The first line alone is read: for ppIf that is "如果 ", without the closing 結束如果. The row
        // with the cancelled font dialog inserts nothing and so has no line to read.
        if (snippet->statement && !inserted.isEmpty())
            QCOMPARE(readLine(toBig5(inserted.section(QLatin1Char('\n'), 0, 0))).statement, *snippet->statement);
    }

    // The snippet menu offers every statement of the language, read as the run loop
    // reads it; only 備註 and the input statement have no snippet. The colour names
    // menu lists the language's named colours.
    void snippetsCoverTheLanguage() {
        std::set<Statement> offered;
        // Adds the statements that one snippet offers: the one named in its table entry, and those
        // the interpreter finds in its text. Snippets of the kind Command count by their table
        // entry alone.
        auto read = [&offered](const Snippet& snippet) {
            if (snippet.statement) offered.insert(*snippet.statement);
            if (snippet.kind == SnippetKind::Command) return;
            // The text of a variable snippet begins after the variable's name. A name has to be
            // put in front, or the line would not read as the learner's program has it.
            const QString prefix = snippet.kind == SnippetKind::Variable ? QStringLiteral("變數1") : QString();
            // Each line is read by itself, so the later lines count too, such as 條件 and 結束選擇 in
            // the snippet for 選擇. Empty lines are places for the learner to fill in and are
            // skipped.
            for (const QString& line : (prefix + QString::fromUtf8(snippet.text)).split(QLatin1Char('\n')))
                if (!line.isEmpty()) offered.insert(readLine(toBig5(line)).statement);
        };
        for (const Snippet& snippet : topSnippets()) read(snippet);
        for (const SnippetSubmenu& menu : statementMenus())
            for (const Snippet& snippet : menu.snippets) read(snippet);
        for (const StatementEntry& entry : statementTable()) {
            // count is 0 or 1, so the check below passes when exactly one of the two holds: the
            // statement is offered, or it is on this short list. It fails for a statement without
            // a snippet, and also when one of these two gains one.
            const bool withoutSnippet = entry.kind == Statement::Comment || entry.kind == Statement::Input;
            QVERIFY2(offered.count(entry.kind) != withoutSnippet, entry.keywords.data());
        }

        // Both lists are sorted before they are compared, so the order of the menu is free, but a
        // missing, extra or repeated name fails.
        QStringList menuNames, languageNames;
        for (const Snippet& snippet : colourMenu().snippets) menuNames << QString::fromUtf8(snippet.caption);
        for (const NamedColor& colour : namedColors()) languageNames << QString::fromUtf8(colour.name);
        menuNames.sort();
        languageNames.sort();
        QCOMPARE(menuNames, languageNames);
    }

    // One counter for every variable snippet, whatever function it is for; a
    // cancelled input box still uses up its number. The start-up work sets it to 0.
    void variableSnippetsShareOneCounter() {
        // startUp is not called yet, so the numbers start from the state of a newly made window.
        // The four snippets come from four different menus, to show that the counter belongs to
        // none of them.
        Editor e;
        QVERIFY(choose(*e.window, {"ppFunction", "pcYear"}));
        // The snippet leaves the caret right behind its text, so the line break puts the next one
        // on its own line.
        e.type("\n");
        QVERIFY(choose(*e.window, {"ppMath", "N14"}));
        e.type("\n");
        QVERIFY(choose(*e.window, {"ppInput"}));  // cancelled
        e.type("\n");
        QVERIFY(choose(*e.window, {"N19", "N20"}));
        QCOMPARE(e.text(), QStringLiteral("變數1 = 年()\n變數2 = 取亂數(10)\n變數3 = 輸入(\"請輸入\")\n"
                                          "變數4 = 長度(\"這裡有幾個字呢?\")"));
        QCOMPARE(e.window->snippetMenu().lastVariableNumber(), 4);

        e.window->startUp();
        QCOMPARE(e.window->snippetMenu().lastVariableNumber(), 0);
        // Done after startUp, so the text holds just the next snippet. Emptying the text is not
        // what sets the number back: the counter was already seen to be 0 above.
        e.edit()->clear();
        QVERIFY(choose(*e.window, {"ppMath", "N18"}));
        QCOMPARE(e.text(), QStringLiteral("變數1 = 次方(2,3)"));
    }

    // A snippet replaces the selection, and its line breaks make program lines.
    void snippetsReplaceTheSelection() {
        Editor e;
        e.type("甲 舊的 乙");
        // Selects from position 2 up to, but not including, 4: the two characters 舊的. The blanks
        // on both sides stay.
        select(e.edit(), 2, 4);
        QVERIFY(choose(*e.window, {"ppIf"}));
        QCOMPARE(e.text(), QStringLiteral("甲 如果 \n\n結束如果 乙"));
        QCOMPARE(e.edit()->document()->blockCount(), 3);
        // Two characters before the snippet and nine in it put the caret at 11, in front of the "
        // 乙" that followed the selection.
        QCOMPARE(e.edit()->textCursor().position(), QStringLiteral("甲 如果 \n\n結束如果").size());

        // A cancelled font dialog takes the selection away and puts nothing there.
        select(e.edit(), 0, 1);
        QVERIFY(choose(*e.window, {"ppUsual", "pcSetFont"}));
        // The selected 甲 is gone, so the program now begins with the blank that stood after it.
        QVERIFY(e.text().startsWith(QStringLiteral(" 如果")));
    }

    // The sheet covers the editor window with the snippet's hint.
    void picksShowTheSheetOverTheEditor_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QList<QPoint>>("gesture");
        const QString drag = QStringLiteral("請按著滑鼠左鍵不放, 拉出你所要的範圍");
        // The snippets that need one place are given one point, those that need an area two, to
        // match the hint each shows.
        QTest::newRow("picture") << QStringList{"ppUsual", "pcShowPic"} << "請在你想出現圖形的地方點一下"
                                 << QList<QPoint>{{5, 5}};
        QTest::newRow("text") << QStringList{"ppUsual", "pcTextOut"} << "請在你想出現文字的地方點一下"
                              << QList<QPoint>{{5, 5}};
        QTest::newRow("line") << QStringList{"ppDraw", "pcLine"} << drag << QList<QPoint>{{5, 5}, {9, 9}};
        QTest::newRow("rectangle") << QStringList{"ppDraw", "pcRect"} << drag << QList<QPoint>{{5, 5}, {9, 9}};
        QTest::newRow("ellipse") << QStringList{"ppDraw", "pcCircle"} << drag << QList<QPoint>{{5, 5}, {9, 9}};
    }
    void picksShowTheSheetOverTheEditor() {
        QFETCH(QStringList, path);
        QFETCH(QString, hint);
        QFETCH(QList<QPoint>, gesture);
        Editor e;
        // A known place and size, so that the sheet can be compared with the window below.
        e.window->setGeometry(30, 40, 500, 300);
        SheetView seen;
        // The function copies what the sheet looks like while it is up. By the time choose returns
        // the sheet is gone, and the checks below can use just this copy.
        pickWhenShown(this, gesture, [&seen](const SheetView& sheet) { seen = sheet; });
        QVERIFY(choose(*e.window, path));
        QCOMPARE(seen.hint, hint);
        QVERIFY(seen.hintShown);
        // frameGeometry includes the window's title bar and borders, so the sheet has to cover
        // these too, not just the contents.
        QCOMPARE(seen.place, e.window->frameGeometry());
        QVERIFY(!sheetVisible());
    }

    // A sheet closed by the window system instead of a pick inserts nothing and asks
    // nothing more.
    void aSheetClosedWithoutAPickInsertsNothing() {
        // One snippet that takes a point and one that takes a drag. The first would go on to ask
        // for a text, which is why the input boxes are checked as well.
        for (const QStringList& path : {QStringList{"ppUsual", "pcTextOut"}, QStringList{"ppDraw", "pcRect"}}) {
            Editor e;
            e.type(QStringLiteral("顯示 1"));
            // choose is busy while the sheet is up, so the closing has to come from a timer
            // running inside it. The timer looks for the sheet every millisecond and gives itself
            // up once it has found it.
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, timer, [timer] {
                if (runwindow::MousePickWindow* sheet = shownSheet()) {
                    timer->deleteLater();
                    sheet->close();
                }
            });
            timer->start(1);
            // Still true although the snippet is given up: choose reports that the item was
            // clicked and the menu closed, not that something was inserted.
            QVERIFY(choose(*e.window, path));
            QCOMPARE(e.text(), QStringLiteral("顯示 1"));
            QVERIFY(e.dialogs->inputBoxes.isEmpty());
        }
    }

    // The Qt dialogs themselves: the input box typed into, and the font dialog,
    // which opens again with the font chosen last.
    void qtDialogsAnswerTheSnippets() {
        Editor e;
        // Replaces the test dialogs, so the answer lists no longer count: from here on each dialog
        // must be worked through its own widgets.
        e.window->setDialogs(std::make_unique<QtEditorDialogs>(e.window.get()));
        QString title, label, offered;
        // The snippet waits inside the modal box, and the box's own event loop runs this function.
        // It must be set before choose; the strings are copied out because the box is closed when
        // they are compared.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            label = box->labelText();
            offered = box->textValue();
            auto* field = box->findChild<QLineEdit*>();
            // Without this the typing would be added to the offered 請輸入 instead of replacing it.
            field->selectAll();
            typeText(field, QStringLiteral("你幾歲"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QVERIFY(choose(*e.window, {"ppInput"}));
        QCOMPARE(title, QStringLiteral("輸入提示訊息"));
        QCOMPARE(label, QStringLiteral("請輸入你想要讓使用者看到的提示訊息"));
        QCOMPARE(offered, QStringLiteral("請輸入"));
        QCOMPARE(e.text(), QStringLiteral("變數1 = 輸入(\"你幾歲\")"));

        QString boldFamily;  // an installed face that has a bold style
        // The last family that fits is kept. Names with a bracket are passed over, because the
        // snippet drops a foundry in brackets and the name would then differ from the one the
        // dialog reports.
        for (const QString& family : QFontDatabase::families())
            if (QFontDatabase::styles(family).contains(QStringLiteral("Bold")) && !family.contains('['))
                boldFamily = family;
        // The input box has been checked by now; the font part needs a real bold style and cannot
        // be tested without one.
        if (boldFamily.isEmpty()) QSKIP("no installed font has a bold style");
        QFont chosen(boldFamily, 20);
        chosen.setBold(true);
        QString family;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* fonts = child<QFontDialog>(dialog, "fontChooser");
            fonts->setCurrentFont(chosen);
            family = fonts->currentFont().family();                                  // the installed face it found
            typeText(child<QComboBox>(dialog, "cmbColor"), QStringLiteral("紅色"));  // picks the colour by its name
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        e.edit()->clear();
        QVERIFY(choose(*e.window, {"ppUsual", "pcSetFont"}));
        // Size 20, red as 255, bold, then empty places for italic and underline. Strike-out is off
        // and adds nothing.
        QCOMPARE(e.text(), "設定字型 \"" + family + "\",20,255,\"粗體\",,");

        // Filled while the second dialog is open and compared after it is rejected: the size and
        // the bold style must have been kept from the first dialog.
        QFont reopened;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            reopened = child<QFontDialog>(dialog, "fontChooser")->currentFont();
            dialog->reject();
        });
        QVERIFY(choose(*e.window, {"ppUsual", "pcSetFont"}));
        QCOMPARE(reopened.pointSize(), 20);
        QVERIFY(reopened.bold());
    }

    // The font statement names a face as the learner would write it: a foundry that
    // tells two faces of the same name apart is left out.
    void fontSnippetLeavesOutTheFoundry() {
        QFont font(QStringLiteral("P052 [UKWN]"), 11);
        font.setUnderline(true);
        // The bracketed part goes, with the blank before it. The green 128 sits in the second
        // byte: 128 * 256 = 32768. Bold and italic are off, so their two places are empty before
        // "底線".
        QCOMPARE(setFontSnippet(font, QColor(0, 128, 0)), QStringLiteral("設定字型 \"P052\",11,32768,,,\"底線\""));
    }

    // The clipboard items at the top of popCom, with the keys the main menu has.
    void clipboardItemsCutCopyAndPaste() {
        Editor e;
        const std::pair<const char*, const char*> items[] = {
            {"C2", "複製(&C)|Ctrl+C"}, {"N55", "貼上(&P)|Ctrl+V"}, {"X2", "剪下(&X)|Ctrl+X"}};
        for (const auto& [name, shown] : items) {
            // toString gives the portable form of the keys by default, so "Ctrl+C" is expected on
            // every platform and in every language.
            const QAction* item = action(snippetMenu(*e.window), name);
            QCOMPARE(item->text() + "|" + item->shortcut().toString(), QString::fromUtf8(shown));
        }
        e.type("顯示 \"你好\"");
        e.edit()->selectAll();
        QVERIFY(choose(*e.window, {"X2"}));
        QCOMPARE(e.text(), QString());
        // Pasting twice shows that the clipboard keeps the text and that the caret moves behind
        // what was pasted.
        QVERIFY(choose(*e.window, {"N55"}));
        QVERIFY(choose(*e.window, {"N55"}));
        QCOMPARE(e.text(), QStringLiteral("顯示 \"你好\"顯示 \"你好\""));
        e.edit()->selectAll();
        QVERIFY(choose(*e.window, {"C2"}));
        // The clipboard held the line once after the cut; the program now holds it twice. Equal
        // texts therefore prove that the copy took place, not that the old contents are still
        // there.
        QCOMPARE(QApplication::clipboard()->text(), e.text());
    }

    // The menu opens with its top-right corner at the pointer, in this order.
    void popComOpensBesideThePointer() {
        Editor e;
        e.window->setGeometry(100, 100, 600, 400);
        e.window->show();
        rightClick(*e.window, {300, 50});
        const QPoint pointer = e.edit()->viewport()->mapToGlobal(QPoint(300, 50));
        QVERIFY(snippetMenu(*e.window)->isVisible());
        // QRect::right() is left + width - 1, the last column inside the menu. One more is its
        // outer edge: a menu at 100 that is 300 wide has right() 399 and touches a pointer at 400.
        QCOMPARE(snippetMenu(*e.window)->geometry().right() + 1, pointer.x());
        QCOMPARE(snippetMenu(*e.window)->geometry().top(), pointer.y());
        QStringList captions;
        // Separators have no caption and are noted as "-", so the grouping is compared along with
        // the order. Submenus appear in the list by their titles.
        for (QAction* action : snippetMenu(*e.window)->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        snippetMenu(*e.window)->hide();
        QCOMPARE(captions, QStringList({"複製(&C)", "貼上(&P)", "剪下(&X)", "-", "輸入(接收一個變數)",
                                        "顯示(顯示一段訊息)", "如果...結束如果(進行判斷)", "要不然", "顏色文字", "-",
                                        "一般指令", "繪圖指令", "程式控制指令", "函數集", "數學函數", "字串函數"}));
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(SnippetsTest)
#include "test_snippets.moc"
