// Runs a small program (UTF-8 lines) through the interpreter with a FakeHost.
#pragma once

#include <string>
#include <vector>

#include "fake_host.h"
#include "interpreter/interpreter.h"
#include "interpreter/transcript.h"

namespace tolvik::testing {

struct ProgramRun {
    ProcessState process;
    FakeHost host;
    RunResult result;

    // Runs `program` (UTF-8, lines separated by "\n") and returns the host's events,
    // with "fault: MESSAGE" appended when a fault ended the run.
    std::vector<std::string> run(const std::string& program, RunOptions options = {}) {
        Interpreter interpreter(process, host);
        host.events.clear();
        result = interpreter.run(splitProgramLines(utf8ToBig5(program)), "/work/", options);
        if (result.end == RunEnd::Fault) host.events.push_back(transcript::fault(result.faultMessage));
        return host.events;
    }

    std::string var(const std::string& utf8Name) const {
        return big5ToUtf8(process.variables.get(utf8ToBig5(utf8Name)));
    }
};

}  // namespace tolvik::testing
