// Option parsing for tolvik-run. Every mistake is reported with a message that
// names the option, and the runner exits with status 2.
#include "cli/options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

namespace tolvik::cli {

namespace {

// The largest surface side we accept: a bigger picture is surely a typing slip.
constexpr long long kMaxSurfaceSide = 16384;

// A whole number of plain decimal digits in [1, max]; nothing else may follow.
std::optional<long long> positiveNumber(const std::string& text, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < 1 || value > max) return std::nullopt;
    return value;
}

// "WxH" with two positive whole numbers.
std::string parseSize(const std::string& text, Options& o) {
    const std::string bad = "--size wants WIDTHxHEIGHT, for example 1024x768, not \"" + text + "\"";
    size_t x = text.find('x');
    if (x == std::string::npos) return bad;
    auto w = positiveNumber(text.substr(0, x), kMaxSurfaceSide);
    auto h = positiveNumber(text.substr(x + 1), kMaxSurfaceSide);
    if (!w || !h) return bad;
    o.surfaceWidth = static_cast<int>(*w);
    o.surfaceHeight = static_cast<int>(*h);
    return {};
}

std::string parseMaxSteps(const std::string& text, Options& o) {
    auto n = positiveNumber(text, std::numeric_limits<long long>::max());
    if (!n) return "--max-steps wants a positive whole number, not \"" + text + "\"";
    o.maxSteps = *n;
    return {};
}

// Seconds as a positive decimal number: "5", "0.5". At most a day.
std::string parseTimeout(const std::string& text, Options& o) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !(value > 0) || value > 86400)
        return "--timeout wants a number of seconds above 0, for example 5 or 0.5, not \"" + text + "\"";
    o.timeoutSeconds = value;
    return {};
}

std::string parseSeed(const std::string& text, Options& o) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || ptr != end)
        return "--seed wants a whole number from 0 to 4294967295, not \"" + text + "\"";
    o.seed = value;
    return {};
}

// The options that take a value; each stores it and gives an error text or "".
using ValueSetter = std::function<std::string(const std::string&, Options&)>;

const std::map<std::string, ValueSetter>& valueOptions() {
    static const std::map<std::string, ValueSetter> table = {
        {"--answers",
         [](const std::string& v, Options& o) {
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
    if (arg.empty()) return "the program's name is empty";
    if (o.program.empty()) o.program = arg;
    o.programs.push_back(arg);
    return {};
}

// --class takes its programs from its folder; --model and --report belong to it.
std::string classOptionsError(const Options& o) {
    if (o.classFolder && !o.programs.empty())
        return "--class runs the programs in its folder: name no program, got \"" + o.programs[0] + "\"";
    if (o.classFolder && (o.check || o.window)) return "--class runs without a window and is no --check";
    if (!o.classFolder && o.modelProgram) return "--model works only with --class";
    if (!o.classFolder && o.reportFile) return "--report works only with --class";
    return {};
}

// One option at args[i]; moves i past its value. Gives an error text or "".
std::string parseOption(const std::vector<std::string>& args, size_t& i, Options& o) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (size_t eq = name.find('='); eq != std::string::npos && name.starts_with("--")) {
        value = name.substr(eq + 1);
        name.resize(eq);
    }
    if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
        if (value) return name + " takes no value";
        o.*(flag->second) = true;
        return {};
    }
    auto setter = valueOptions().find(name);
    if (setter == valueOptions().end()) return "unknown option " + name;
    if (!value) {
        if (i + 1 >= args.size()) return name + " needs a value";
        value = args[++i];
    }
    return setter->second(*value, o);
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && result.ok(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg.size() > 1 && arg[0] == '-')
            result.error = parseOption(args, i, o);
        else
            result.error = takeProgram(arg, o);
    }
    if (result.ok()) result.error = classOptionsError(o);
    if (result.ok() && !o.help && !o.version && !o.classFolder && o.program.empty()) result.error = "no program to run";
    if (result.ok() && !o.check && o.programs.size() > 1)
        result.error = "only one program can be run, got \"" + o.programs[0] + "\" and \"" + o.programs[1] + "\"";
    return result;
}

std::string usageText() {
    return R"(Usage: tolvik-run [options] PROGRAM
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
  --seed N          取亂數 (Random) gives the same numbers in every run with the
                    same N (0 to 4294967295); without it they follow the clock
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

The explanations, the warnings of --check and the report of --class are in
English when LC_ALL, LC_MESSAGES or LANG names an English locale (en_US.UTF-8),
in Traditional Chinese otherwise. What a program says is never translated.
)";
}

}  // namespace tolvik::cli
