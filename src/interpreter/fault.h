// The one exception of the interpreter: a run-time fault that ends the run. Its
// message is the exact text the learner sees (Big5).
#pragma once

#include <stdexcept>
#include <string>

namespace tolvik {

class RunFault : public std::runtime_error {
public:
    explicit RunFault(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tolvik
