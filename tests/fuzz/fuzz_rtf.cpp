// libFuzzer target: arbitrary bytes through the RTF reader and the plain-text
// detection of program files, as the editor and the runner read them; the
// document read is written and read again, and must come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/program_file.h"
#include "rtf/program_text.h"
#include "rtf/reader.h"
#include "rtf/writer.h"

namespace {

using namespace tolvik::rtf;

// The document as a second reading must give it: a run without a font is written
// in the default face, and runs that then look alike join.
Document comparable(Document d) {
    for (Paragraph& p : d.paragraphs) {
        std::vector<Run> runs;
        for (Run& r : p.runs) {
            if (r.format.font.empty()) r.format.font = kDefaultFontName;
            if (!runs.empty() && runs.back().format == r.format)
                runs.back().text += r.text;
            else
                runs.push_back(std::move(r));
        }
        p.runs = std::move(runs);
    }
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    programFileLines(input);
    if (!isBinaryData(input)) tolvik::cli::programTextToBig5(input);
    const Document first = readRtf(input);
    const Document second = readRtf(writeRtf(first));
    if (comparable(second) != comparable(first)) std::abort();
    return 0;
}
