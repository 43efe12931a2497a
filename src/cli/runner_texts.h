// The catalogue of tolvik-run's own messages: option mistakes, files it cannot
// read or write, the prompts it adds at the terminal and the lines of a class
// run, each in Traditional Chinese and in English side by side. They are given
// out in UTF-8 in the interface language of the moment; file names, option names
// and the system's own reasons are put in as they are.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "reading/reading_texts.h"

namespace tolvik::cli::texts {

using reading::texts::Text;

// The text in the interface language, UTF-8, with its places filled (UTF-8).
inline std::string say(const Text& text, std::initializer_list<std::string_view> parts = {}) {
    return reading::texts::formatUtf8(text, parts);
}

// Options.
inline constexpr Text kSizeWants{"--size 要寫成 寬x高，例如 1024x768，不能寫「%1」",
                                 "--size wants WIDTHxHEIGHT, for example 1024x768, not \"%1\""};
inline constexpr Text kMaxStepsWants{"--max-steps 要寫大於 0 的整數，不能寫「%1」",
                                     "--max-steps wants a positive whole number, not \"%1\""};
inline constexpr Text kTimeoutWants{"--timeout 要寫大於 0 的秒數，例如 5 或 0.5，不能寫「%1」",
                                    "--timeout wants a number of seconds above 0, for example 5 or 0.5, not \"%1\""};
inline constexpr Text kSeedWants{"--seed 要寫 0 到 4294967295 的整數，不能寫「%1」",
                                 "--seed wants a whole number from 0 to 4294967295, not \"%1\""};
inline constexpr Text kEmptyProgramName{"程式的檔名是空的", "the program's name is empty"};
inline constexpr Text kClassNamesNoProgram{"--class 會執行它資料夾裡的程式，不用再寫程式的檔名，可是這裡寫了「%1」",
                                           "--class runs the programs in its folder: name no program, got \"%1\""};
inline constexpr Text kClassNoWindow{"--class 不開視窗執行，不能和 --window 或 --check 一起用",
                                     "--class runs without a window and is no --check"};
inline constexpr Text kOnlyWithClass{"%1 只能和 --class 一起用", "%1 works only with --class"};
inline constexpr Text kTakesNoValue{"%1 後面不用寫值", "%1 takes no value"};
inline constexpr Text kUnknownOption{"沒有 %1 這個選項", "unknown option %1"};
inline constexpr Text kNeedsValue{"%1 後面要寫一個值", "%1 needs a value"};
inline constexpr Text kNoProgram{"沒有要執行的程式：請寫出程式的檔名", "no program to run"};
inline constexpr Text kOnlyOneProgram{"一次只能執行一個程式，這裡寫了「%1」和「%2」",
                                      "only one program can be run, got \"%1\" and \"%2\""};
inline constexpr Text kTryHelp{"用法請看 'tolvik-run --help'。", "Try 'tolvik-run --help'."};

// Files. The reason after a colon is the system's own, as it gives it.
inline constexpr Text kReadIsFolder{"讀不到 %1：它是一個資料夾", "cannot read %1: it is a folder"};
inline constexpr Text kReadTooLarge{"讀不到 %1：它比 %2 MB 還大", "cannot read %1: it is larger than %2 MB"};
inline constexpr Text kReadBecause{"讀不到 %1：%2", "cannot read %1: %2"};
// The two reasons a teacher meets most, said in the interface language.
inline constexpr Text kReadMissing{"讀不到 %1：沒有這個檔案，請看看檔名和資料夾對不對",
                                   "cannot read %1: No such file or directory"};
inline constexpr Text kReadForbidden{"讀不到 %1：沒有讀它的權限", "cannot read %1: Permission denied"};
inline constexpr Text kReadFailed{"讀不到 %1：讀檔的時候出了錯", "cannot read %1: read error"};
inline constexpr Text kNotText{"不能執行 %1：它不是文字檔，裡面沒有程式",
                               "cannot run %1: it is not a text file, so it holds no program"};
inline constexpr Text kTooManyLines{"不能執行 %1：它超過 %2 行，程式不會這麼長",
                                    "cannot run %1: it has more than %2 lines, too many for a program"};
inline constexpr Text kWorkdirNotFolder{"找不到工作資料夾 %1", "the working folder %1 is not a folder"};

// The run and its parts.
inline constexpr Text kCannotWriteSurface{"沒辦法把畫布寫進 %1", "cannot write the surface to %1"};
inline constexpr Text kCannotStartWindow{"沒辦法開啟執行視窗：%1：%2", "cannot start the run window: %1: %2"};
inline constexpr Text kCannotLoadSurface{"沒辦法載入畫布：%1", "cannot load the drawing surface: %1"};
// Why a run stopped, on standard error (the transcript keeps its own tags).
inline constexpr Text kStoppedStepLimit{"停下來了：超過步數", "stopped: step limit"};
inline constexpr Text kStoppedTimeLimit{"停下來了：超過時間", "stopped: time limit"};
inline constexpr Text kStoppedInterrupted{"停下來了：被中斷", "stopped: interrupted"};

// The prompts at the terminal, before the program's question is answered.
inline constexpr Text kKeyPrompt{"按鍵（Enter、A、空白……，沒有按就打「沒有」）",
                                 "key (Enter, A, Esc... or an empty line for none)"};
inline constexpr Text kMousePrompt{"滑鼠點的位置 X,Y", "mouse X,Y"};

// The class run: its mistakes.
inline constexpr Text kClassNotFolder{"找不到全班的資料夾 %1", "the class folder %1 is not a folder"};
inline constexpr Text kClassFolderUnreadable{"讀不到全班的資料夾 %1：%2", "cannot read the class folder %1: %2"};
inline constexpr Text kClassHoldsNoProgram{"全班的資料夾 %1 裡沒有程式（.rtf、.txt 或 .tlv）",
                                           "the class folder %1 holds no program (.rtf, .txt or .tlv)"};
inline constexpr Text kTheModel{"範例程式：%1", "the model: %1"};
inline constexpr Text kReportFolder{"找不到報告要存的資料夾 %1", "the report's folder %1 is not a folder"};
inline constexpr Text kCannotWriteReport{"沒辦法寫報告 %1：%2", "cannot write the report %1: %2"};
inline constexpr Text kCannotMakeTemporary{"沒辦法在 %1 建立暫時的資料夾", "cannot make a temporary folder in %1"};
inline constexpr Text kCannotMakeWorkFolder{"沒辦法建立工作資料夾 %1", "cannot make the working folder %1"};
inline constexpr Text kCannotMakeWorkFolderBecause{"沒辦法建立工作資料夾 %1：%2",
                                                   "cannot make the working folder %1: %2"};
inline constexpr Text kCannotCopy{"沒辦法複製 %1：%2", "cannot copy %1: %2"};
inline constexpr Text kCannotMakePipe{"沒辦法建立管線：%1", "cannot make a pipe: %1"};
inline constexpr Text kCannotStart{"沒辦法啟動 %1：%2", "cannot start %1: %2"};
inline constexpr Text kClassInterrupted{"停下來了（被中斷）", "stopped (interrupted)"};
inline constexpr Text kModelEnded{"範例 %1 沒有跑完：%2", "the model %1 ended: %2"};
inline constexpr Text kModelWithAnswersEnded{"範例 %1（答案 %2）沒有跑完：%3", "the model %1 (answers %2) ended: %3"};

// The class run: one line per program, and the closing count.
inline constexpr Text kPupilLine{"%1：%2", "%1: %2"};
inline constexpr Text kAndThen{"；%1", "; %1"};
inline constexpr Text kFinished{"完成", "finished"};
inline constexpr Text kFaultOnLine{"第 %1 行出錯（%2）", "error line %1 (%2)"};
inline constexpr Text kStepLimit{"超過步數", "step limit"};
inline constexpr Text kTimeLimit{"超過時間", "time limit"};
inline constexpr Text kUnreadable{"讀不到（%1）", "unreadable (%1)"};
inline constexpr Text kCrashed{"當掉了（%1）", "crashed (%1)"};
inline constexpr Text kNoEndingTold{"沒有說怎麼結束的", "no ending told"};
inline constexpr Text kOneWarning{"1 個提醒", "1 warning"};
inline constexpr Text kWarnings{"%1 個提醒", "%1 warnings"};
inline constexpr Text kSame{"和範例相同", "same"};
inline constexpr Text kDiffersOnLine{"第 %1 行和範例不同", "differs line %1"};
inline constexpr Text kDiffers{"和範例不同", "differs"};
inline constexpr Text kDiffersFile{"存的檔案 %1 和範例不同", "differs file %1"};
inline constexpr Text kDiffersPicture{"畫面和範例不同", "differs picture"};
inline constexpr Text kOneProgram{"共 1 個程式：", "1 program:"};
inline constexpr Text kPrograms{"共 %1 個程式：", "%1 programs:"};
inline constexpr Text kKindCount{"%1 %2 個", "%2 %1"};
inline constexpr Text kListSeparator{"，", ", "};
inline constexpr Text kFirstInList{"", " "};
inline constexpr Text kCountFinished{"完成", "finished"};
inline constexpr Text kCountFaults{"出錯", "error"};
inline constexpr Text kCountTimeLimit{"超過時間", "time limit"};
inline constexpr Text kCountStepLimit{"超過步數", "step limit"};
inline constexpr Text kCountUnreadable{"讀不到", "unreadable"};
inline constexpr Text kCountCrashed{"當掉", "crashed"};
inline constexpr Text kCountWarned{"；有提醒的 %1 個", "; %1 with warnings"};
inline constexpr Text kCountCompared{"；和範例相同 %1 個，不同 %2 個", "; %1 same, %2 differs"};

}  // namespace tolvik::cli::texts
