// Option parsing for tolvik-run. Every mistake is reported with a message that
// names the option, and the runner exits with status 2.
#include "cli/options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

#include "cli/runner_texts.h"

namespace tolvik::cli {

namespace {

using texts::say;

// The largest surface side we accept: a bigger picture is surely a typing slip.
constexpr long long kMaxSurfaceSide = 16384;

// A whole number of plain decimal digits in [1, max]; nothing else may follow.
std::optional<long long> positiveNumber(const std::string& text, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12abc" leaves `ptr` before
    // the end and is refused. A number too big for long long comes back as an error in `ec`, not
    // as a wrapped value.
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < 1 || value > max) return std::nullopt;
    return value;
}

// "WxH" with two positive whole numbers.
std::string parseSize(const std::string& text, Options& o) {
    // Built before the checks because each way out with an error gives the same text, with the
    // whole value as it was typed.
    const std::string bad = say(texts::kSizeWants, {text});
    // The split is at the first small "x". In "800x600x2" the height would be "600x2", which
    // positiveNumber refuses; "x600" fails on its empty width.
    size_t x = text.find('x');
    if (x == std::string::npos) return bad;
    auto w = positiveNumber(text.substr(0, x), kMaxSurfaceSide);
    auto h = positiveNumber(text.substr(x + 1), kMaxSurfaceSide);
    if (!w || !h) return bad;
    // The cast loses nothing: both sides are at most kMaxSurfaceSide, and `o` is changed only
    // after both have passed.
    o.surfaceWidth = static_cast<int>(*w);
    o.surfaceHeight = static_cast<int>(*h);
    return {};
}

// The limit is the type's own maximum, so besides text that is no number only 0 and numbers beyond
// long long are refused.
std::string parseMaxSteps(const std::string& text, Options& o) {
    auto n = positiveNumber(text, std::numeric_limits<long long>::max());
    if (!n) return say(texts::kMaxStepsWants, {text});
    o.maxSteps = *n;
    return {};
}

// Seconds as a positive decimal number: "5", "0.5". At most a day.
std::string parseTimeout(const std::string& text, Options& o) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "nan" and "inf". Every comparison with NaN is false, so the test must
    // be !(value > 0); value <= 0 would let it through. Infinity falls to the upper bound. An
    // exponent is accepted: "1e3" is 1000 seconds. The decimal sign is a point in every locale, so
    // "0,5" stops at the comma and is refused.
    if (text.empty() || ec != std::errc() || ptr != end || !(value > 0) || value > 86400)
        return say(texts::kTimeoutWants, {text});
    o.timeoutSeconds = value;
    return {};
}

// positiveNumber does not serve here, since 0 is a valid seed. Reading straight into an unsigned
// makes from_chars refuse what does not fit: with 32 bits 4294967295 passes and 4294967296 does
// not.
std::string parseSeed(const std::string& text, Options& o) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || ptr != end)
        return say(texts::kSeedWants, {text});
    o.seed = value;
    return {};
}

// The options that take a value; each stores it and gives an error text or "".
using ValueSetter = std::function<std::string(const std::string&, Options&)>;

// The table is made at the first call and then shared. parseOption calls this twice, for find and
// for end, and may compare the two iterators only because both come from the same map.
const std::map<std::string, ValueSetter>& valueOptions() {
    static const std::map<std::string, ValueSetter> table = {
        {"--answers",
         [](const std::string& v, Options& o) {
             // The setters for files and folders take any text, even an empty one, and open
             // nothing, so they give no error. A repeated option overwrites the earlier value: the
             // last one counts.
             o.answersFile = v;
             return std::string();
         }},
        {"--workdir",
         [](const std::string& v, Options& o) {
             o.workdir = v;
             return std::string();
         }},
        {"--surface",
         [](const std::string& v, Options& o) {
             o.surfaceFile = v;
             return std::string();
         }},
        {"--class",
         [](const std::string& v, Options& o) {
             o.classFolder = v;
             return std::string();
         }},
        {"--model",
         [](const std::string& v, Options& o) {
             o.modelProgram = v;
             return std::string();
         }},
        {"--report",
         [](const std::string& v, Options& o) {
             o.reportFile = v;
             return std::string();
         }},
        {"--size", parseSize},
        {"--max-steps", parseMaxSteps},
        {"--timeout", parseTimeout},
        {"--seed", parseSeed},
    };
    return table;
}

// Each flag is a pointer to a bool member of Options, so parseOption can set whichever it finds
// with one statement. "-h" and "--help" point to the same member. A name must not stand in both
// tables: this one is searched first and would hide the other.
const std::map<std::string, bool Options::*>& flagOptions() {
    static const std::map<std::string, bool Options::*> table = {
        {"--transcript", &Options::transcript},
        {"--trace", &Options::trace},
        {"--allow-exec", &Options::allowExec},
        {"--window", &Options::window},
        {"--check", &Options::check},
        {"--help", &Options::help},
        {"-h", &Options::help},
        {"--version", &Options::version},
    };
    return table;
}

std::string takeProgram(const std::string& arg, Options& o) {
    // An empty name must not get in, because an empty `program` is how the next line and
    // parseOptions tell that none was given.
    if (arg.empty()) return say(texts::kEmptyProgramName);
    // `program` keeps the first name, `programs` all of them in order. Whether more than one is
    // allowed is decided in parseOptions, when it is known whether --check was given.
    if (o.program.empty()) o.program = arg;
    o.programs.push_back(arg);
    return {};
}

// --class takes its programs from its folder; --model and --report belong to it.
std::string classOptionsError(const Options& o) {
    // Once this has passed, a class run has an empty `programs`, so the later test for more than
    // one program cannot strike it.
    if (o.classFolder && !o.programs.empty()) return say(texts::kClassNamesNoProgram, {o.programs[0]});
    if (o.classFolder && (o.check || o.window)) return say(texts::kClassNoWindow);
    // These two look at the options alone, whatever their order: "--model a.rtf --class f" passes,
    // "--model a.rtf" without --class does not.
    if (!o.classFolder && o.modelProgram) return say(texts::kOnlyWithClass, {"--model"});
    if (!o.classFolder && o.reportFile) return say(texts::kOnlyWithClass, {"--report"});
    return {};
}

// One option at args[i]; moves i past its value. Gives an error text or "".
std::string parseOption(const std::vector<std::string>& args, size_t& i, Options& o) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only the first "=" divides, so "--answers=a=b.txt" has the value "a=b.txt". A short option
    // is not split: "-h=1" is looked up whole and reported as unknown.
    if (size_t eq = name.find('='); eq != std::string::npos && name.starts_with("--")) {
        value = name.substr(eq + 1);
        // Cut to the bare name, which both tables and the error texts use: "--seed=5" becomes
        // "--seed".
        name.resize(eq);
    }
    if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
        // "--trace=0" is an error; taken silently it would switch on what the user meant to switch
        // off.
        if (value) return say(texts::kTakesNoValue, {name});
        o.*(flag->second) = true;
        return {};
    }
    auto setter = valueOptions().find(name);
    if (setter == valueOptions().end()) return say(texts::kUnknownOption, {name});
    // "--seed=" does have a value, an empty one: it does not take the next argument but goes to
    // parseSeed, which refuses it.
    if (!value) {
        if (i + 1 >= args.size()) return say(texts::kNeedsValue, {name});
        // The next argument is taken whatever it looks like: in "--answers --trace" the file is
        // named "--trace" and tracing stays off. `i` is the caller's own counter, so its loop does
        // not see the value again as a program.
        value = args[++i];
    }
    return setter->second(*value, o);
}

}  // namespace

// The first mistake ends the reading, and each later check runs only while there is no error, so
// one message at most is given. With an error `options` may be half filled; look at the error
// first.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && result.ok(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" ends the options; after it, everything is a program, so "-- -a.txt"
        // runs "-a.txt" and a second "--" is a name too. A single "-" also counts as a program,
        // since an option needs at least two characters.
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg.size() > 1 && arg[0] == '-')
            result.error = parseOption(args, i, o);
        else
            result.error = takeProgram(arg, o);
    }
    // The options are checked against each other only now, since they may come in any order.
    if (result.ok()) result.error = classOptionsError(o);
    // --help and --version need no program, and --class finds its own. A wrong option beside
    // --help is still an error, because the loop has already stopped on it.
    if (result.ok() && !o.help && !o.version && !o.classFolder && o.program.empty())
        result.error = say(texts::kNoProgram);
    // Only --check takes several programs. The message names the first two, which exist when the
    // size is above 1.
    if (result.ok() && !o.check && o.programs.size() > 1)
        result.error = say(texts::kOnlyOneProgram, {o.programs[0], o.programs[1]});
    return result;
}

namespace {

// The text is printed as it stands here, spaces and line breaks included, and would end early at a
// closing bracket directly followed by a double quote. Names, defaults and ranges are written by
// hand: a change in the tables or the parsers above needs one here and in the Chinese text.
const char* const kEnglishUsage = R"(Usage: tolvik-run [options] PROGRAM
       tolvik-run --check PROGRAM...
       tolvik-run --class FOLDER [--model PROGRAM] [--report FILE.html] [options]

Runs a Tolvik program without a window, drawing on an off-screen surface.
PROGRAM is a text file in UTF-8 or Big5.

Options:
  --answers FILE    answers to the program's questions, one per line (UTF-8,
                    UTF-16 or Big5), used in order; without it, questions are asked on the
                    terminal, or with --transcript get the no-answer default
  --workdir DIR     the working folder (default: the folder of PROGRAM)
  --surface FILE    after the run, write the drawing surface to FILE as PNG
  --size WxH        size of the drawing surface (default 1024x768)
  --transcript      print every interaction as one tagged line
  --trace           also print "line: N" before each line the run executes,
                    "set: NAME = VALUE" when a variable is made or its text
                    changes, and "unset: NAME" when a loop removes it (in the
                    transcript, or on standard output)
  --max-steps N     end the run after N executed lines
  --timeout SECONDS end the run after this much time (for example 5 or 0.5)
  --seed N          Random gives the same numbers in every run with the same N
                    (0 to 4294967295); without it they follow the clock
  --allow-exec      really start programs and open addresses; otherwise they
                    are only reported
  --window          run the program in the real run window, full screen
                    (dialogs on the screen; --answers, --transcript, --trace,
                    --surface, --size, --max-steps and --allow-exec do not apply)
  --check           run nothing: for every PROGRAM (text or RTF), print each
                    line whose reading differs from its writing (the traps of
                    the language) as "PROGRAM:LINE: explanation" (UTF-8,
                    lines counted from 1 as the editor counts them)
  --class FOLDER    run every program in FOLDER (.rtf, .txt, .tlv), each in a
                    runner and a copy of the folder of its own, several at once,
                    answered from NAME.answers beside it (or from --answers);
                    one line per program: its file name, how it ended
                    (finished, error line N with the message, time limit or
                    step limit), its warnings as --check counts them and, with
                    --model, same or differs line N (or differs picture,
                    differs file NAME); then a line counting each kind.
                    --timeout (default 5) and --max-steps (default 1000000)
                    hold for each program, --seed for every one (without it,
                    one is drawn and the report tells it)
  --model PROGRAM   with --class: the model answer, run with each program's
                    answers and seed; what the programs show (messages, files
                    they save, the final picture, not the questions they ask)
                    is compared with it
  --report FILE     with --class: write a report for the teacher, one HTML
                    page with its pictures inside
  -h, --help        print this text
  --version         print the version of tolvik-run

Exit status:
  0    the run ended (after the last line or a quit)
  1    a run-time fault ended the run
  2    the program file could not be read, the options are wrong, or the
       surface could not be written to the --surface file
  3    --max-steps ended the run
  4    --timeout ended the run
  130  the run was stopped with Ctrl+C (SIGINT), or in the window by the learner
With --check:
  0    no warning
  1    at least one warning
  2    a program file could not be read, or the options are wrong
With --class:
  0    every program was run (however it ended), the report written
  2    the folder holds no program, the model or the --answers file cannot be
       read, the report cannot be written, or the options are wrong
  130  stopped with Ctrl+C

A run stopped by --max-steps or --timeout says so: "stopped: step limit" or
"stopped: time limit" before "end" in the transcript, on standard error
otherwise.

Standard error names the program file on every line of a run, as compilers do:
"PROGRAM:LINE: MESSAGE" for a run-time fault (its text exact), then, without
--transcript, "PROGRAM:LINE: " and its explanation for the learner.

The explanations, the warnings of --check, the lines and the report of --class
and tolvik-run's own messages are in English when LC_ALL, LC_MESSAGES or LANG
names an English locale (en_US.UTF-8), in Traditional Chinese otherwise. What a
program says is never translated.
)";

// Holds the same options and exit statuses as the English text, in the same order. Option names,
// the transcript's tags and the "stopped: ..." lines stay in English because they are typed or
// printed exactly so. The "x" in the size is the plain letter that parseSize looks for.
const char* const kChineseUsage = R"(用法：tolvik-run [選項] 程式
      tolvik-run --check 程式...
      tolvik-run --class 資料夾 [--model 程式] [--report 檔案.html] [選項]

不開視窗執行 Tolvik 程式，畫在看不見的畫布上。
程式是編輯器存的程式檔（RTF），或 UTF-8、Big5 的純文字檔。

選項：
  --answers 檔案    從檔案回答程式的問題，一行一個答案（UTF-8、UTF-16 或
                    Big5），照順序用；沒有這個選項時，問題會在終端機上問，
                    加上 --transcript 時，就拿什麼都沒打時的答案
  --workdir 資料夾  工作資料夾（沒有指定時是程式所在的資料夾）
  --surface 檔案    執行完以後，把畫布存成 PNG 圖檔
  --size 寬x高      畫布的大小（沒有指定時是 1024x768）
  --transcript      把每一件和人有關的事（訊息、問題、答案、錯誤）印成一行，
                    前面有標籤
  --trace           每一行程式執行以前也印出 "line: N"，變數產生或文字改變時
                    印 "set: 名字 = 值"，迴圈做完、拿掉它的變數時印
                    "unset: 名字"（在 transcript 裡，或在標準輸出）
  --max-steps N     執行了 N 行以後就結束
  --timeout 秒數    過了這麼多秒就結束（例如 5 或 0.5）
  --seed N          讓 取亂數 (Random) 在每一次用同一個 N（0 到 4294967295）
                    執行時都得到一樣的數字；沒有這個選項時，亂數跟著時鐘走
  --allow-exec      真的啟動程式要執行的軟體、打開它要的網址；沒有這個選項
                    時只會報告出來
  --window          在真的執行視窗裡執行程式，佔滿整個螢幕，對話框也在螢幕
                    上（--answers、--transcript、--trace、--surface、--size、
                    --max-steps 和 --allow-exec 都沒有作用）
  --check           不執行任何程式：對每一個程式（RTF 或純文字），把寫法和
                    電腦讀法不一樣的每一行（語言的陷阱）印成
                    "程式:行號: 說明"（UTF-8，行號從 1 開始，和編輯器一樣）
  --class 資料夾    執行資料夾裡的每一個程式（.rtf、.txt、.tlv），每個程式
                    在自己的 tolvik-run 和自己的資料夾複本裡跑，同時跑好幾
                    個，用它旁邊的 名字.answers 回答（沒有的話用 --answers）；
                    每個程式印一行：檔名、怎麼結束的（完成、第 N 行出錯和
                    錯誤訊息、超過時間或超過步數）、--check 會印出幾個提醒，
                    有 --model 時，再印和範例相同，或哪裡和範例不同（第 N
                    行、存的檔案或畫面）；最後一行數每一種有幾個。
                    --timeout（沒有指定時是 5）和 --max-steps（沒有指定時
                    是 1000000）對每一個程式都一樣，--seed 每一個程式都用
                    （沒有指定時隨便選一個，寫在報告裡）
  --model 程式      和 --class 一起用：老師的範例程式，用每個程式的答案和
                    種子執行；程式給人看的東西（訊息、存的檔案、最後的圖，
                    不包括問的問題）都和它比較
  --report 檔案     和 --class 一起用：把給老師看的報告寫成一頁 HTML，
                    圖片也在裡面
  -h, --help        印出這些說明
  --version         印出 tolvik-run 的版本

結束狀態：
  0    程式做完了最後一行，或做到了結束程式
  1    執行時的錯誤讓程式停下來
  2    讀不到程式檔、選項不對，或沒辦法把畫布寫進 --surface 的檔案
  3    --max-steps 讓程式停下來
  4    --timeout 讓程式停下來
  130  被 Ctrl+C (SIGINT) 停下來，或在視窗裡被學生停下來
用 --check 時：
  0    沒有提醒
  1    有程式有提醒
  2    有程式檔讀不到，或選項不對
用 --class 時：
  0    每一個程式都執行過了（不管怎麼結束的），報告也寫好了
  2    資料夾裡沒有程式、讀不到範例或 --answers 的檔案、沒辦法寫報告，
       或選項不對
  130  被 Ctrl+C 停下來

被 --max-steps 或 --timeout 停下來的程式會說出來：在 transcript 裡的 "end"
前面印 "stopped: step limit" 或 "stopped: time limit"；沒有 transcript 時，
在標準錯誤印「停下來了：超過步數」或「停下來了：超過時間」。

執行時寫在標準錯誤的每一行，都和編譯器一樣，用程式檔名開頭：執行時的錯誤
是 "程式:行號: 訊息"（原本的文字）；沒有 --transcript 時，下一行用同樣的
開頭寫給學生看的說明。

說明、--check 的提醒、--class 印的每一行和報告，還有 tolvik-run 自己的
訊息，在 LC_ALL、LC_MESSAGES 或 LANG 是英文（例如 en_US.UTF-8）時是英文，
其他時候是繁體中文。程式自己說的話不會翻譯。
)";

}  // namespace

// Any language other than English gets the Chinese text, the same fallback that both texts
// describe for the messages.
std::string usageText(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? kEnglishUsage : kChineseUsage;
}

}  // namespace tolvik::cli
