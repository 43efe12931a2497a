// Program files: read the bytes, find out their encoding, hand over Big5 lines.
#include "cli/program_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "cli/runner_texts.h"
#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "rtf/program_text.h"
#include "rtf/reader.h"

namespace tolvik::cli {

namespace {

using texts::say;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
// Files are read in pieces of this size.
constexpr size_t kReadChunk = 64 * 1024;

}  // namespace

// The size is tested twice, before opening and while reading; `contents` is assigned only on
// success, so a failed call leaves the caller's string as it was.
bool readWholeFile(const std::string& path, std::string& contents, std::string& error, size_t maxBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = say(texts::kReadIsFolder, {path});
        return false;
    }
    // The limit is shown in whole MiB: 64 * 1024 * 1024 >> 20 gives 64.
    const std::string tooLarge = say(texts::kReadTooLarge, {path, std::to_string(maxBytes >> 20)});
    // A failing file_size returns the largest possible value, so `ec` has to be tested after the
    // comparison, or the failure would pass for a file too large.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > maxBytes && !ec) {
        error = tooLarge;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Saved at once, since building the message may change errno.
        const int reason = errno;
        error = reason == ENOENT   ? say(texts::kReadMissing, {path})
                : reason == EACCES ? say(texts::kReadForbidden, {path})
                                   : say(texts::kReadBecause, {path, std::strerror(reason)});
        return false;
    }
    // A device or a file still growing may hold more than its size said, so the
    // limit holds while reading too.
    std::string bytes;
    std::vector<char> chunk(kReadChunk);
    // A short last piece makes read() fail yet still counts its bytes: 100,000 bytes come as
    // 65,536 and then 34,464, and without the gcount() test that tail would be lost.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            error = tooLarge;
            return false;
        }
    }
    // Reaching the end sets only eof and fail; bad means the reading itself broke off.
    if (in.bad()) {
        error = say(texts::kReadFailed, {path});
        return false;
    }
    contents = std::move(bytes);
    return true;
}

std::string programTextToBig5(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom))
        return utf8ToBig5(rtf::plainTextToUtf8(bytes));
    // Plain ASCII needs no conversion. Big5 text seldom passes as UTF-8: 中 is A4 A4 in Big5, and
    // A4 cannot begin a UTF-8 character.
    if (hasNonAscii(bytes) && isValidUtf8(bytes)) return utf8ToBig5(bytes);
    return std::string(bytes);
}

ProgramFile readProgramFile(const std::string& path) {
    ProgramFile program;
    std::string bytes;
    if (!readWholeFile(path, bytes, program.error, rtf::kMaxProgramFileBytes)) return program;
    if (rtf::isBinaryData(bytes)) {
        program.error = say(texts::kNotText, {path});
        return program;
    }
    if (rtf::isRtf(bytes)) {
        // The editor's program files: the plain text of each paragraph.
        for (const std::string& line : rtf::readRtf(bytes).lines()) program.lines.push_back(utf8ToBig5(line));
    } else {
        program.lines = splitProgramLines(programTextToBig5(bytes));
    }
    // Counted after either branch; exactly the limit still passes, and a refused program keeps no
    // lines.
    if (program.lines.size() > rtf::kMaxProgramLines) {
        program.error = say(texts::kTooManyLines, {path, std::to_string(rtf::kMaxProgramLines)});
        program.lines.clear();
    }
    return program;
}

}  // namespace tolvik::cli
