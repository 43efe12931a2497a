// The language's words: one table per kind of keyword (statements, block words,
// connectors), each entry a keyword list of every accepted spelling followed by one
// blank, matched byte-wise and case-sensitively. The editor's snippet menu reads
// the same tables.
//
// The lists are written here in UTF-8 for the reader and held in Big5 at run time.
#pragma once

#include <array>
#include <string>

namespace tolvik {

// Statements in the order the run loop tests their lists: the first list that
// holds a line's first word decides. The order matters, since a word may occur in
// several lists ("示" in the show list, "e" in the line list).
enum class Statement {
    Comment,
    Input,
    Show,
    Beep,
    Internet,
    RunSoft,
    BackGround,
    PlayMedia,
    ShowPicture,
    Line,
    SetFont,
    TextOut,
    Circle,
    Rect,
    Refresh,
    Paint,
    ShowMousePos,
    SaveScreen,
    Pause,
    LoadScreen,
    While,
    EndWhile,
    Next,
    For,
    If,
    EndIf,
    Else,
    Case,
    Select,
    EndSelect,
    Quit,
    Call,
    EndSub,
    Assignment  // no list holds the word
};

inline constexpr size_t kStatementCount = static_cast<size_t>(Statement::Assignment);

struct Keywords {
    // The dispatch table, indexed by Statement.
    std::array<std::string, kStatementCount> statements;
    // Lists the block scans use (same spellings as the dispatch, another order).
    std::string ifScan, caseScan;
    // Subroutine header words; searched without an appended blank.
    std::string subHeader;
    // Connectors of conditions.
    std::string orWords, andWords;
    // The call word of the editor's snippet, accepted as a call.
    std::string callSnippetWord;
    // Option words of 設定字型 (each in its own argument place) and 顯示圖形.
    std::string bold, italic, underline, strikeOut;
    std::string transparent, still;

    const std::string& of(Statement s) const { return statements[static_cast<size_t>(s)]; }
};

// The tables in Big5, built once.
const Keywords& keywords();

}  // namespace tolvik
