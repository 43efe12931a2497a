// Reading a program file into the interpreter's Big5 lines: an RTF document as the
// editor saves it, or plain text in UTF-8 or Big5.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvik::cli {

// A program read from disk, or why it could not be read.
struct ProgramFile {
    std::vector<std::string> lines;  // Big5
    std::string error;               // empty when the file was read
    bool ok() const { return error.empty(); }
};

// Reads the file at a UTF-8 path and splits it into lines. An RTF document gives
// the plain text of its paragraphs, its formatting dropped. A file beyond the
// editor's limits (its size, checked before reading, or its lines) and one that is
// no text are refused.
ProgramFile readProgramFile(const std::string& path);

// The program text as the interpreter wants it: a UTF-8 byte order mark is
// dropped; UTF-16 with a byte order mark is converted; valid UTF-8 holding anything beyond ASCII is converted to Big5;
// any other bytes are taken as Big5 already and run as they are.
std::string programTextToBig5(std::string_view bytes);

// Reads a whole file of at most `maxBytes`; false (and an explanation in `error`)
// when it cannot or when it is larger.
bool readWholeFile(const std::string& path, std::string& contents, std::string& error, size_t maxBytes);

}  // namespace tolvik::cli
