// The classroom's trace table: with --trace the runner writes, in order with its
// other lines, each line before it runs and each change of a variable.
#pragma once

#include <ostream>

#include "interpreter/run_watcher.h"

namespace tolvik::cli {

class TraceWriter : public RunWatcher {
public:
    explicit TraceWriter(std::ostream& out) : out_(out) {}
    void beforeLine(int lineIndex, std::span<const int> openCalls) override;
    void variableSet(std::string_view name, std::string_view value) override;
    void variableRemoved(std::string_view name) override;

private:
    std::ostream& out_;
};

}  // namespace tolvik::cli
