// Each program is read as the runner reads it and checked as a whole; lines are
// counted from 1, as the editor counts its paragraphs.
#include "cli/check_programs.h"

#include <ostream>

#include "cli/options.h"
#include "cli/program_file.h"
#include "encoding/big5.h"
#include "reading/program_check.h"

namespace tolvik::cli {

int checkPrograms(const std::vector<std::string>& programs, std::ostream& out, std::ostream& err) {
    bool unreadable = false, warned = false;
    for (const std::string& path : programs) {
        ProgramFile program = readProgramFile(path);
        if (!program.ok()) {
            err << "tolvik-run: " << program.error << '\n';
            unreadable = true;
            continue;
        }
        for (const reading::Warning& warning : reading::checkProgram(program.lines)) {
            out << path << ':' << warning.line + 1 << ": " << big5ToUtf8(warning.text) << '\n';
            warned = true;
        }
    }
    out << std::flush;
    if (unreadable) return kExitBadInput;
    return warned ? kExitFault : kExitFinished;
}

}  // namespace tolvik::cli
