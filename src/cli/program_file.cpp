// Program files: read the bytes, find out their encoding, hand over Big5 lines.
#include "cli/program_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "rtf/reader.h"

namespace tolvik::cli {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

bool readWholeFile(const std::string& path, std::string& contents, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read " + path + ": it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path + ": read error";
        return false;
    }
    contents = std::move(buffer).str();
    return true;
}

std::string programTextToBig5(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    if (hasNonAscii(bytes) && isValidUtf8(bytes)) return utf8ToBig5(bytes);
    return std::string(bytes);
}

ProgramFile readProgramFile(const std::string& path) {
    ProgramFile program;
    std::string bytes;
    if (!readWholeFile(path, bytes, program.error)) return program;
    if (rtf::isRtf(bytes)) {
        // The editor's program files: the plain text of each paragraph.
        for (const std::string& line : rtf::readRtf(bytes).lines()) program.lines.push_back(utf8ToBig5(line));
        return program;
    }
    program.lines = splitProgramLines(programTextToBig5(bytes));
    return program;
}

}  // namespace tolvik::cli
