// The run loop: walks the program's lines, reads each line's first word by the
// statement table (statements.h) and runs the statement's handler. The handlers
// live in statements_*.cpp as methods of Interpreter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/condition.h"
#include "interpreter/expression.h"
#include "interpreter/functions.h"
#include "interpreter/keywords.h"
#include "interpreter/statements.h"
#include "interpreter/variables.h"

namespace tolvik {

class Host;

// What lives for the whole process, across runs: the variable table and the
// argument slots. A run finds what earlier runs left in them.
struct ProcessState {
    VariableTable variables;
    ArgumentArray args;
};

struct RunOptions {
    // End the run after this many executed lines; 0 for no limit.
    long long maxSteps = 0;
    // 取亂數 draws from this seed onwards instead of the clock, the same numbers
    // in every run (a class marked against a model answer).
    std::optional<unsigned> randomSeed;
};

enum class RunEnd {
    Finished,   // after the last line or a quit
    Fault,      // a run-time fault ended it
    StepLimit,  // maxSteps lines were executed
    Stopped,    // the host asked to stop (the learner pressed Ctrl+C)
};

struct RunResult {
    RunEnd end = RunEnd::Finished;
    std::string faultMessage;  // Big5, exact
    int faultLine = -1;        // 0-based index of the line being executed (or, stopped, about to be)
    long long steps = 0;       // lines executed
};

// The program's lines split as a text control splits them: at CR LF, LF or CR.
std::vector<std::string> splitProgramLines(std::string_view text);

class Interpreter {
public:
    Interpreter(ProcessState& process, Host& host);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Runs the whole program. `workingFolder` is where pictures, media and saved
    // files are looked up (Big5, ending in a separator).
    RunResult run(std::vector<std::string> lines, std::string workingFolder, RunOptions options = {});

    Evaluator& evaluator() { return eval_; }
    // What a debugger shows while the run is paused: the variables, and the open
    // 執行 calls (the line index of each call, the oldest first).
    const VariableTable& variables() const { return process_.variables; }
    const std::vector<int>& openCalls() const { return returnStack_; }
    // The index of the line being run (0-based): where a message box of the
    // language came from. A statement that jumps moves it only after its own work.
    int runningLine() const { return lineIndex_; }

    // How the block statements read their lines, shared with the line reading
    // that explains a program (src/reading).
    // The parts of a for head line, read by their positions.
    struct ForHead {
        std::string_view name, start, end, step;
        bool hasStep = false;
        mutable VariableTable::Place place;            // of the loop variable
        std::optional<int> endConstant, stepConstant;  // bounds written as whole numbers
        // The end and any step written as whole numbers, and a variable not named "1".
        bool countsByConstants = false;
    };
    static ForHead forHead(std::string_view rest);
    // The condition of an if line: the rest without its then-word.
    static std::string_view ifCondition(std::string_view rest);

private:
    // --- run loop and block scan (interpreter.cpp)
    template <bool kWatched>
    RunResult runLines(const RunOptions& options, RunWatcher* watcher);
    std::string_view lineAt(int index) const;
    // The first word of the line being run.
    std::string_view currentWord();
    // Runs the statement's handler with what follows the line's first word.
    void execute(Statement statement, std::string_view rest);
    enum class Scan { IfSkip, ElseSkip, CaseSkip, WhileSkip, ForSkip };
    // Where a block scan from `start` takes the run (the line index it leaves),
    // or -1 when it runs into the end of the program.
    int scanFrom(int start, Scan kind);
    // Runs the scan of the current line's block (worked out once per line).
    void skipBlock(Scan kind);
    void jumpTo(int lineIndex) { lineIndex_ = lineIndex; }

    // --- the statement handlers, one for each line of TOLVIK_STATEMENTS, in
    // statements_io.cpp, statements_screen.cpp and statements_blocks.cpp; each takes
    // what follows the line's first word.
#define TOLVIK_DECLARE_HANDLER(kind, keywords, handler) void handler(std::string_view rest);
    TOLVIK_STATEMENTS(TOLVIK_DECLARE_HANDLER)
#undef TOLVIK_DECLARE_HANDLER

    // --- helpers of the block statements (statements_blocks.cpp)
    // One pass of a for head line: whether the body runs.
    bool forPass(const ForHead& head, bool firstPass);
    // The usual pass of a loop that counts by constants with a count it set: false
    // when the count is not known that way and forPass decides.
    bool countOn(const ForHead& head, bool& more);
    bool ifConditionHolds(std::string_view rest);
    // The index of the first header line naming the subroutine, -1 for none.
    int findSubroutine(std::string_view name);

    // --- helpers of the drawing statements (statements_screen.cpp)
    void drawFigure(std::string_view rest, bool ellipse);

    ProcessState& process_;
    Host& host_;
    Evaluator eval_;
    Functions functions_;
    const Keywords& kw_;

    // How a line reads and what its statement worked out, the first time the line
    // runs: the program does not change during a run.
    struct LineInfo {
        static constexpr int kUnknown = -2;
        bool known = false;
        Statement statement = Statement::Comment;
        uint32_t wordStart = 0;  // after the leading blanks
        uint32_t wordLength = 0;
        std::string_view rest;        // what follows the first word
        int scanEnd = kUnknown;       // where the line's block scan leads (scanFrom)
        int callTarget = kUnknown;    // a call line's subroutine header, -1 for none
        int forHead = -1;             // index into forHeads_ of a for line's parts
        VariableTable::Place target;  // an assignment's variable
        bool conditionKnown = false;
        std::string_view condition;                         // an if line's condition, then-word removed
        const CompiledCondition* conditionParts = nullptr;  // of an if, while or case line
        // An assignment line: what it does, the variable's name and the expression
        // (or the function call written as a statement).
        enum class Assignment : char { Unknown, Store, Call, CallJoined, Nothing };
        Assignment assignment = Assignment::Unknown;
        std::string_view assignName, assignText;
        const ExpressionPlan* expression = nullptr;
    };
    const LineInfo& lineInfo(int index) {
        // One unsigned comparison also tells a negative index.
        if (static_cast<unsigned>(index) < static_cast<unsigned>(lineCount_) &&
            lineInfo_[static_cast<size_t>(index)].known)
            return lineInfo_[static_cast<size_t>(index)];
        return readLineInfo(index);
    }
    const LineInfo& readLineInfo(int index);
    void runOtherAssignment(LineInfo& info, std::string_view rest);
    void runForHead(LineInfo& info, std::string_view rest);
    // The first word of a line, as its LineInfo places it.
    std::string_view wordOf(int index);

    // The run state, afresh for every run.
    std::string program_;                  // all lines, one after the other
    std::vector<std::string_view> lines_;  // into program_
    std::vector<LineInfo> lineInfo_;
    std::vector<ForHead> forHeads_;
    std::string workingFolder_;
    int lineIndex_ = 0;
    int lineCount_ = 0;
    bool running_ = false;
    // The loops and calls that are open, by the line index of their head or call
    // line, newest last.
    std::vector<int> whileStack_;
    std::vector<int> forStack_;
    std::vector<int> returnStack_;
    // Open calls beyond this end the run: only a runaway recursion gets there.
    static constexpr size_t kMaxOpenCalls = 100000;
};

}  // namespace tolvik
