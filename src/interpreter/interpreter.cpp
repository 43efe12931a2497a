// (being written)
#include "interpreter/interpreter.h"
namespace tolvik {
Interpreter::Interpreter(ProcessState& p, Host& h)
    : process_(p), host_(h), eval_(p.variables, p.args, h), functions_(eval_, workingFolder_), kw_(keywords()) {}
RunResult Interpreter::run(std::vector<std::string>, std::string, RunOptions) { return {}; }
std::vector<std::string> splitProgramLines(std::string_view) { return {}; }
}  // namespace tolvik
