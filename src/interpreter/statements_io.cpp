// The statements that talk to the learner or the system (input, show, pause, beep,
// open an address, start a program), the comment and the assignment.
#include "interpreter/host.h"
#include "interpreter/interpreter.h"
#include "interpreter/messages.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

// The text between the first and the last character: quotes taken off.
std::string_view unquote(std::string_view text) {
    return copyChars(text, 2, charCount(text) - 2);
}

}  // namespace

// 備註 / Rem
void Interpreter::runComment(std::string_view) {}

// 輸入 / Input
void Interpreter::runInput(std::string_view rest) {
    const Messages& m = messages();
    rest = trimRight(rest);
    // A quoted prompt, or the default one from the first name, holds for all the
    // names that follow it in the statement.
    std::string prompt;
    while (!rest.empty()) {
        std::string_view token = takeToken(rest);
        if (token.empty()) break;
        if (token == ",") continue;
        if (token[0] == '"') {
            prompt = std::string(unquote(token));
            continue;
        }
        if (prompt.empty()) prompt = m.defaultPromptPrefix + std::string(token);
        InputAnswer answer = host_.inputBox(m.inputCaption, prompt);
        process_.variables.set(token, answer.accepted ? answer.text : std::string());
    }
}

// 顯示 / Show
void Interpreter::runShow(std::string_view rest) {
    // Nothing after the word shows an empty box (not the "0" of an empty expression).
    if (trim(rest).empty()) {
        host_.showMessage(std::string());
        return;
    }
    host_.showMessage(eval_.evaluate(rest));
}

// 暫停 / Pause
void Interpreter::runPause(std::string_view) {
    host_.pause();
}

// 嗶一聲 / Beep
void Interpreter::runBeep(std::string_view) {
    host_.beep();
}

// 上網 / Internet
void Interpreter::runInternet(std::string_view rest) {
    std::string_view argument = trim(rest);
    if (argument.find('"') != std::string_view::npos)
        host_.openAddress(std::string(unquote(argument)));
    else
        host_.openAddress(process_.variables.get(argument));
}

// 執行軟體 / RunSoft
void Interpreter::runSoftware(std::string_view rest) {
    host_.startProgram(std::string(unquote(trim(rest))));
}

// A line whose first word no list holds: "name = expression", or a function
// written as a statement.
void Interpreter::runAssignment(std::string_view rest) {
    LineInfo& info = lineInfo_[static_cast<size_t>(lineIndex_)];
    if (info.assignment == LineInfo::Assignment::Store) {
        eval_.assign(info.assignName, info.assignText, &info.target, &info.expression);
        return;
    }
    runOtherAssignment(info, rest);
}

// The rest of runAssignment, kept out of the way of the usual store.
void Interpreter::runOtherAssignment(LineInfo& info, std::string_view rest) {
    using Assignment = LineInfo::Assignment;
    if (info.assignment == Assignment::Unknown) {
        // What the line does depends on its text alone: worked out once.
        std::string_view name = firstToken(currentWord());
        info.assignName = name;
        AssignmentReading reading = readAssignment(rest);
        if (reading.form == AssignmentForm::Store) {
            info.assignment = Assignment::Store;
            info.assignText = reading.text;
        } else if (reading.form == AssignmentForm::Call) {
            // A function written as a statement: evaluated for its side effect, the
            // name joined directly to the rest.
            rest = reading.text;
            bool joined = name.data() + name.size() == rest.data();
            info.assignment = joined ? Assignment::CallJoined : Assignment::Call;
            info.assignText = joined ? std::string_view(name.data(), name.size() + rest.size()) : rest;
        } else {
            info.assignment = Assignment::Nothing;
        }
    }
    switch (info.assignment) {
        case Assignment::Store:
            eval_.assign(info.assignName, info.assignText, &info.target, &info.expression);
            break;
        case Assignment::CallJoined:
            eval_.evalValue(info.assignText, info.expression);
            break;
        case Assignment::Call: {
            std::string call(info.assignName);
            call.append(info.assignText);
            eval_.evaluate(call);
            break;
        }
        case Assignment::Nothing:
        case Assignment::Unknown:
            break;
    }
}

}  // namespace tolvik
