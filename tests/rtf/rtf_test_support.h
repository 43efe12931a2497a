// Shared by the RTF tests: readable printing of the document model, and a model
// normalised the way the reader hands it out (adjacent runs of one format joined).
#pragma once

#include <ostream>

#include "rtf/document.h"

namespace tolvik::rtf {

inline void PrintTo(const CharFormat& f, std::ostream* os) {
    *os << "{font \"" << f.font << "\" " << f.halfPoints << "hp" << (f.bold ? " b" : "") << (f.italic ? " i" : "")
        << (f.underline ? " ul" : "") << (f.strikeOut ? " strike" : "");
    if (f.color) *os << " rgb(" << int(f.color->red) << "," << int(f.color->green) << "," << int(f.color->blue) << ")";
    *os << "}";
}

inline void PrintTo(const Run& r, std::ostream* os) {
    *os << "\"" << r.text << "\" ";
    PrintTo(r.format, os);
}

inline void PrintTo(const Paragraph& p, std::ostream* os) {
    *os << "\n  paragraph li=" << p.format.leftIndent << " fi=" << p.format.firstLineIndent
        << " align=" << static_cast<int>(p.format.alignment) << ":";
    for (const Run& r : p.runs) {
        *os << "\n    ";
        PrintTo(r, os);
    }
}

inline void PrintTo(const Document& d, std::ostream* os) {
    *os << d.paragraphs.size() << " paragraphs";
    for (const Paragraph& p : d.paragraphs) PrintTo(p, os);
}

// The document with empty runs dropped and adjacent runs of one format joined.
inline Document normalised(Document d) {
    for (Paragraph& p : d.paragraphs) {
        std::vector<Run> runs;
        for (Run& r : p.runs) {
            if (r.text.empty()) continue;
            if (!runs.empty() && runs.back().format == r.format)
                runs.back().text += r.text;
            else
                runs.push_back(std::move(r));
        }
        p.runs = std::move(runs);
    }
    return d;
}

}  // namespace tolvik::rtf
