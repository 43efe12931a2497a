// The plain text of the document model.
#include "rtf/document.h"

namespace tolvik::rtf {

std::string Paragraph::text() const {
    std::string text;
    for (const Run& r : runs) text += r.text;
    return text;
}

std::vector<std::string> Document::lines() const {
    std::vector<std::string> lines;
    lines.reserve(paragraphs.size());
    for (const Paragraph& p : paragraphs) lines.push_back(p.text());
    return lines;
}

}  // namespace tolvik::rtf
