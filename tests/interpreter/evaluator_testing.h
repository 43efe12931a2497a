// An evaluator of its own for the unit tests of expressions, conditions, colours
// and functions: a variable table, argument slots and a fake host, with texts in
// and out in UTF-8.
#pragma once

#include <string>

#include "encoding/big5.h"
#include "fake_host.h"
#include "interpreter/expression.h"
#include "interpreter/fault.h"
#include "interpreter/variables.h"

namespace tolvik::testing {

// The message (UTF-8) of the fault that `action` raises, or "<no fault>".
template <class Action>
std::string faultOf(Action&& action) {
    try {
        action();
    } catch (const RunFault& fault) {
        return big5ToUtf8(fault.what());
    }
    return "<no fault>";
}

struct TestEvaluator {
    VariableTable vars;
    ArgumentArray args;
    FakeHost host;
    Evaluator eval{vars, args, host};

    void set(const std::string& name, const std::string& value) { vars.set(utf8ToBig5(name), utf8ToBig5(value)); }
    // The value of an expression, as a program sees it.
    std::string value(const std::string& expression) { return big5ToUtf8(eval.evaluate(utf8ToBig5(expression))); }
    // The message of the fault that evaluating the expression raises.
    std::string faultOf(const std::string& expression) {
        return testing::faultOf([&] { eval.evaluate(utf8ToBig5(expression)); });
    }
};

}  // namespace tolvik::testing
