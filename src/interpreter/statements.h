// The statements of the language, each named once in TOLVIK_STATEMENTS: its kind,
// its keyword list and the Interpreter method that runs it. The enum, the table
// read by the editor and the help pages, the handler declarations and the run
// loop's dispatch are all expanded from that list, so adding a statement is one
// line there plus its handler.
//
// A keyword list holds every accepted spelling, each followed by one blank. A line
// is read by its first word with one blank appended, searched byte-wise (in Big5)
// in the lists in the order below: the first list that holds it decides. The order
// matters, since a word may occur in several lists ("示" in the show list, "e" in
// the line list, "A" in the media list). What no list holds is an assignment.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// X(kind, keyword list in UTF-8, handler)
#define TOLVIK_STATEMENTS(X)                                                                 \
    X(Comment, "備註 Rem rem REM // ", runComment)                                           \
    X(Input, "輸入 Input input INPUT InputBox inputbox INPUTBOX ", runInput)                 \
    X(Show, "顯示 Show show SHOW MsgBox MSGBOX msgbox ", runShow)                            \
    X(Beep, "嗶一聲 Beep beep BEEP ", runBeep)                                               \
    X(Internet, "上網 Internet internet INTERNET ", runInternet)                             \
    X(RunSoft, "執行軟體 RunSoft runsoft RUNSOFT ", runSoftware)                             \
    X(BackGround, "背景 背景顏色 BackGround background BACKGROUND ", runBackground)          \
    X(PlayMedia, "播放媒體 PlayMedia playmedia PLAYMEDIA ", runPlayMedia)                    \
    X(ShowPicture, "顯示圖形 顯示圖片 ShowPic showpic SHOWPIC ", runShowPicture)             \
    X(Line, "畫線 Line line LINE ", runLine)                                                 \
    X(SetFont, "設定字型 設定字形 SetFont setfont SETFONT ", runSetFont)                     \
    X(TextOut, "螢幕輸出 TextOut textout TEXTOUT ", runTextOut)                              \
    X(Circle, "畫圓 Circle circle CIRCLE ", runCircle)                                       \
    X(Rect, "畫方 Rect rect RECT ", runRect)                                                 \
    X(Refresh, "更新畫面 Refresh refresh REFRESH ", runRefresh)                              \
    X(Paint, "填色 Paint paint PAINT ", runPaint)                                            \
    X(ShowMousePos, "顯示滑鼠座標 ShowMousePos showmousepos SHOWMOUSEPOS ", runShowMousePos) \
    X(SaveScreen, "儲存畫面 SaveBG savebg SAVEBG ", runSaveScreen)                           \
    X(Pause, "暫停 Pause pause PAUSE ", runPause)                                            \
    X(LoadScreen, "載入畫面 LoadBG loadbg LOADBG ", runLoadScreen)                           \
    X(While, "當 While while WHILE ", runWhile)                                              \
    X(EndWhile, "結束當 EndWhile Endwhile endwhile ENDWHILE ", runEndWhile)                  \
    X(Next, "下一個 Next next NEXT ", runNext)                                               \
    X(For, "從 For for FOR ", runFor)                                                        \
    X(If, "如果 if IF If ", runIf)                                                           \
    X(EndIf, "結束如果 Endif ENDIF endif ", runEndIf)                                        \
    X(Else, "要不然 else Else ELSE ", runElse)                                               \
    X(Case, "條件 Case case CASE ", runCase)                                                 \
    X(Select, "選擇 Select select SELECT ", runSelect)                                       \
    X(EndSelect, "結束選擇 EndCase endcase Endcase ENDCASE ", runEndSelect)                  \
    X(Quit, "結束程式 QUIT quit Quit ", runQuit)                                             \
    X(Call, "執行 run RUN Run ", runCall)                                                    \
    X(EndSub, "結束副程式 EndSub Endsub ENDSUB endsub ", runEndSub)                          \
    X(Assignment, "", runAssignment) /* no list: what no list above holds */

namespace tolvik {

enum class Statement {
#define TOLVIK_STATEMENT_KIND(kind, keywords, handler) kind,
    TOLVIK_STATEMENTS(TOLVIK_STATEMENT_KIND)
#undef TOLVIK_STATEMENT_KIND
};

inline constexpr size_t kStatementCount = static_cast<size_t>(Statement::Assignment) + 1;

// The Chinese name of the assignment, which has no keyword of its own.
inline constexpr std::string_view kAssignmentName = "指定";

struct StatementEntry {
    Statement kind;
    std::string_view name;         // short English name: "Show"
    std::string_view displayName;  // Chinese name (UTF-8): the first keyword, "顯示"
    std::string_view keywords;     // the keyword list in UTF-8, as written above
    std::string keywordsBig5;      // the same in Big5, as lines are matched
};

// Every statement in the order the run loop tests their lists, the assignment last.
const std::array<StatementEntry, kStatementCount>& statementTable();

inline const StatementEntry& statementEntry(Statement statement) {
    return statementTable()[static_cast<size_t>(statement)];
}

// How the run loop reads a program line.
struct LineReading {
    Statement statement = Statement::Comment;
    size_t wordStart = 0;   // byte offset of the first word, after the leading blanks
    size_t wordLength = 0;  // its length in bytes
};

// The statement a program line (Big5) runs as, and where its first word stands.
// The word "執行副程式" of the editor's call snippet, which no list holds, runs as
// a call.
LineReading readLine(std::string_view line);

// What a line that no list holds does, read from what follows its first word:
// "= expression" (or "＝ expression") stores a value; any other text with a "(" in
// it is a function written as a statement; anything else does nothing.
enum class AssignmentForm { Store, Call, Nothing };
struct AssignmentReading {
    AssignmentForm form = AssignmentForm::Nothing;
    std::string_view text;  // Store: after the equals sign; Call: the rest from its first non-blank
};
AssignmentReading readAssignment(std::string_view rest);

}  // namespace tolvik
