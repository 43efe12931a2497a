// The keyword tables, converted to Big5 on first use.
#include "interpreter/keywords.h"

#include "encoding/big5.h"

namespace tolvik {

namespace {

Keywords buildKeywords() {
    // In dispatch order; each list ends in one blank.
    static const char* const kStatementLists[kStatementCount] = {
        "備註 Rem rem REM // ",
        "輸入 Input input INPUT InputBox inputbox INPUTBOX ",
        "顯示 Show show SHOW MsgBox MSGBOX msgbox ",
        "嗶一聲 Beep beep BEEP ",
        "上網 Internet internet INTERNET ",
        "執行軟體 RunSoft runsoft RUNSOFT ",
        "背景 背景顏色 BackGround background BACKGROUND ",
        "播放媒體 PlayMedia playmedia PLAYMEDIA ",
        "顯示圖形 顯示圖片 ShowPic showpic SHOWPIC ",
        "畫線 Line line LINE ",
        "設定字型 設定字形 SetFont setfont SETFONT ",
        "螢幕輸出 TextOut textout TEXTOUT ",
        "畫圓 Circle circle CIRCLE ",
        "畫方 Rect rect RECT ",
        "更新畫面 Refresh refresh REFRESH ",
        "填色 Paint paint PAINT ",
        "顯示滑鼠座標 ShowMousePos showmousepos SHOWMOUSEPOS ",
        "儲存畫面 SaveBG savebg SAVEBG ",
        "暫停 Pause pause PAUSE ",
        "載入畫面 LoadBG loadbg LOADBG ",
        "當 While while WHILE ",
        "結束當 EndWhile Endwhile endwhile ENDWHILE ",
        "下一個 Next next NEXT ",
        "從 For for FOR ",
        "如果 if IF If ",
        "結束如果 Endif ENDIF endif ",
        "要不然 else Else ELSE ",
        "條件 Case case CASE ",
        "選擇 Select select SELECT ",
        "結束選擇 EndCase endcase Endcase ENDCASE ",
        "結束程式 QUIT quit Quit ",
        "執行 run RUN Run ",
        "結束副程式 EndSub Endsub ENDSUB endsub ",
    };
    Keywords k;
    for (size_t i = 0; i < kStatementCount; ++i) k.statements[i] = utf8ToBig5(kStatementLists[i]);
    k.ifScan = utf8ToBig5("如果 If if IF ");
    k.caseScan = utf8ToBig5("條件 case CASE Case ");
    k.subHeader = utf8ToBig5("副程式 Sub sub SUB ");
    k.orWords = utf8ToBig5("或者 或 or OR Or ");
    k.andWords = utf8ToBig5("而且 且 and AND And ");
    k.callSnippetWord = utf8ToBig5("執行副程式");
    k.bold = utf8ToBig5("粗體");
    k.italic = utf8ToBig5("斜體");
    k.underline = utf8ToBig5("底線");
    k.strikeOut = utf8ToBig5("刪除線");
    k.transparent = utf8ToBig5("透明");
    k.still = utf8ToBig5("靜態");
    return k;
}

}  // namespace

const Keywords& keywords() {
    static const Keywords k = buildKeywords();
    return k;
}

}  // namespace tolvik
