// The document model that the RTF reader fills and the writer reads: paragraphs of
// runs of UTF-8 text, each run with its character format. It holds only what a
// program file's editor shows (fonts, sizes, styles, colours, indentation); no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvik::rtf {

// The editor's font size when a document names none: 12 points.
constexpr int kDefaultHalfPoints = 24;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct CharFormat {
    std::string font;                     // family name, UTF-8; empty: the reader's default
    int halfPoints = kDefaultHalfPoints;  // size in half points, as RTF's \fs
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<Rgb> color;  // none: the automatic (window text) colour
    bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Center, Right, Justify };

struct ParagraphFormat {
    int leftIndent = 0;       // twips (1/20 point), as RTF's \li
    int firstLineIndent = 0;  // twips, relative to the left indent, as RTF's \fi
    Alignment alignment = Alignment::Left;
    bool operator==(const ParagraphFormat&) const = default;
};

struct Run {
    std::string text;  // UTF-8; a tab is '\t'; never a line break
    CharFormat format;
    bool operator==(const Run&) const = default;
};

struct Paragraph {
    std::vector<Run> runs;
    ParagraphFormat format;
    bool operator==(const Paragraph&) const = default;

    // The paragraph's text without its formatting.
    std::string text() const;
};

struct Document {
    std::vector<Paragraph> paragraphs;
    bool operator==(const Document&) const = default;

    // One UTF-8 line per paragraph: what the interpreter sees of the document.
    std::vector<std::string> lines() const;
};

}  // namespace tolvik::rtf
