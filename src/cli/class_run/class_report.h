// The class run's report: one HTML page in Chinese for the teacher, a row per
// pupil's program (how its run ended, the fault's line explained, the line
// reading's warnings, the comparison with the model, the time, the final picture),
// sortable by any column, printable, and self-contained (its pictures inside it).
#pragma once

#include <string>

#include "cli/class_run/class_result.h"

namespace tolvik::cli {

std::string classReportPage(const ClassResult& result);

// Writes the page to `path`; false, with `error` saying why, when it cannot.
bool writeClassReport(const ClassResult& result, const std::string& path, std::string& error);

}  // namespace tolvik::cli
