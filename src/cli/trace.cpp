// The trace lines, in the transcript's form.
#include "cli/trace.h"

#include "interpreter/transcript.h"

namespace tolvik::cli {

void TraceWriter::beforeLine(int lineIndex, std::span<const int>) {
    out_ << transcript::line(lineIndex + 1) << '\n';
}

void TraceWriter::variableSet(std::string_view name, std::string_view value) {
    out_ << transcript::set(name, value) << '\n';
}

void TraceWriter::variableRemoved(std::string_view name) {
    // A removal comes without a value, so the name alone is written.
    out_ << transcript::unset(name) << '\n';
}

}  // namespace tolvik::cli
