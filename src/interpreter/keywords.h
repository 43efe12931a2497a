// The language's words beside the statement words (statements.h): the lists the
// block scans look for, the subroutine header, the connectors of conditions, the
// call word of the editor's snippet and the option words of 設定字型 and 顯示圖形.
// Lists hold every accepted spelling, each followed by one blank, matched byte-wise
// and case-sensitively; single words are compared whole.
//
// They are written here in UTF-8 for the reader and held in Big5 at run time.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tolvik {

namespace words {
// What the if and select scans count (the statement lists in another order).
inline constexpr std::string_view kIfScan = "如果 If if IF ";
inline constexpr std::string_view kCaseScan = "條件 case CASE Case ";
// Subroutine header words; searched without an appended blank.
inline constexpr std::string_view kSubHeader = "副程式 Sub sub SUB ";
// Connectors of conditions.
inline constexpr std::string_view kOr = "或者 或 or OR Or ";
inline constexpr std::string_view kAnd = "而且 且 and AND And ";
// The call word of the editor's snippet, accepted as a call.
inline constexpr std::string_view kCallSnippet = "執行副程式";
// Option words of 設定字型, each in its own argument place, and of 顯示圖形.
inline constexpr std::string_view kBold = "粗體";
inline constexpr std::string_view kItalic = "斜體";
inline constexpr std::string_view kUnderline = "底線";
inline constexpr std::string_view kStrikeOut = "刪除線";
inline constexpr std::string_view kTransparent = "透明";
inline constexpr std::string_view kStill = "靜態";

// All of them, for the help pages that must name every spelling.
inline constexpr std::array kAll = {kIfScan, kCaseScan, kSubHeader, kOr,        kAnd,         kCallSnippet,
                                    kBold,   kItalic,   kUnderline, kStrikeOut, kTransparent, kStill};
}  // namespace words

// The same words in Big5.
struct Keywords {
    std::string ifScan, caseScan;
    std::string subHeader;
    std::string orWords, andWords;
    std::string callSnippetWord;
    std::string bold, italic, underline, strikeOut;
    std::string transparent, still;
};

// Built once.
const Keywords& keywords();

}  // namespace tolvik
