// The RTF writer: a font and a colour table gathered from the runs, then the
// paragraphs, each run preceded by the control words that change the character
// format from the previous run's.
#include "rtf/writer.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "encoding/big5.h"
#include "rtf/code_pages.h"

namespace tolvik::rtf {

namespace {

constexpr int kBig5Charset = 136;
constexpr int kAnsiCharset = 0;

// Whether a face is meant for Chinese text: a name beyond ASCII, or one of the
// Latin names that Chinese faces go by.
bool isChineseFace(const std::string& name) {
    if (hasNonAscii(name)) return true;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view part : {"ming", "kai", "cjk", "hei", "song", "big5", "dfkai"})
        if (lower.find(part) != std::string::npos) return true;
    return false;
}

struct FontEntry {
    std::string name;
    bool chinese = false;  // a Chinese face, or text beyond ASCII set in it
};

// The fonts and colours of a document, numbered as the tables will number them.
struct Tables {
    std::vector<FontEntry> fonts;
    std::map<std::string, int> fontIndex;
    std::vector<Rgb> colors;  // \cf1 is colors[0]; \cf0 is the automatic colour

    explicit Tables(const Document& document) {
        for (const Paragraph& p : document.paragraphs)
            for (const Run& r : p.runs) {
                int f = font(r.format.font);
                fonts[f].chinese = fonts[f].chinese || hasNonAscii(r.text);
                if (r.format.color && std::find(colors.begin(), colors.end(), *r.format.color) == colors.end())
                    colors.push_back(*r.format.color);
            }
        if (fonts.empty()) font({});
    }

    int font(const std::string& name) {
        const std::string& face = name.empty() ? std::string(kDefaultFontName) : name;
        auto [it, added] = fontIndex.try_emplace(face, static_cast<int>(fonts.size()));
        if (added) fonts.push_back({face, isChineseFace(face)});
        return it->second;
    }

    int color(const std::optional<Rgb>& c) const {
        if (!c) return 0;
        return static_cast<int>(std::find(colors.begin(), colors.end(), *c) - colors.begin()) + 1;
    }
};

// The RTF text being written. A control word is followed by a space only when
// literal text comes next, where the space is the word's delimiter.
class Output {
public:
    void raw(std::string_view s) {
        out_ += s;
        delimit_ = false;
    }

    void word(std::string_view name) {
        out_ += '\\';
        out_ += name;
        delimit_ = true;
    }

    void word(std::string_view name, int value) {
        word(name);
        out_ += std::to_string(value);
    }

    // UTF-8 text, escaped.
    void text(std::string_view utf8) {
        for (size_t at = 0; at < utf8.size();) {
            char32_t c = nextUtf8(utf8, at);
            if (c == '\\' || c == '{' || c == '}') {
                literal('\\');
                literal(static_cast<char>(c));
            } else if (c == '\t') {
                word("tab");
            } else if (c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029) {
                word("line");
            } else if (c < 0x20) {
                continue;
            } else if (c < 0x80) {
                literal(static_cast<char>(c));
            } else {
                unicode(c);
            }
        }
    }

    std::string take() { return std::move(out_); }

private:
    void literal(char c) {
        if (delimit_) out_ += ' ';
        delimit_ = false;
        out_ += c;
    }

    // \uN with the character's Big5 bytes, or "??", as the two fallback characters.
    void unicode(char32_t c) {
        if (c > 0xFFFF) {  // beyond the 16-bit \uN: a surrogate pair
            c -= 0x10000;
            unicodeUnit(0xD800 + (c >> 10), "??");
            unicodeUnit(0xDC00 + (c & 0x3FF), "??");
            return;
        }
        std::string utf8;
        appendUtf8(utf8, c);
        std::string big5 = utf8ToBig5(utf8);
        if (big5 == "?") big5 = "??";
        big5.resize(2, '?');
        unicodeUnit(c, big5);
    }

    void unicodeUnit(char32_t unit, std::string_view fallback) {
        word("u", unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit));
        // Every byte as \'hh, ASCII ones too: some readers (pandoc) take a stretch of
        // literal text as a single character when they skip a fallback.
        for (char b : fallback) {
            static constexpr char kHex[] = "0123456789abcdef";
            unsigned char u = static_cast<unsigned char>(b);
            out_ += "\\'";
            out_ += kHex[u >> 4];
            out_ += kHex[u & 15];
            delimit_ = false;
        }
    }

    std::string out_;
    bool delimit_ = false;
};

void writeHeader(Output& out, const Tables& tables) {
    out.raw("{");
    out.word("rtf", 1);
    out.word("ansi");
    out.word("ansicpg", kBig5CodePage);
    out.word("uc", 2);
    out.word("deff", 0);
    out.raw("{");
    out.word("fonttbl");
    for (size_t i = 0; i < tables.fonts.size(); ++i) {
        out.raw("{");
        out.word("f", static_cast<int>(i));
        out.word("fnil");
        out.word("fcharset", tables.fonts[i].chinese ? kBig5Charset : kAnsiCharset);
        std::string name = tables.fonts[i].name;
        std::erase(name, ';');  // the end of a table entry
        out.text(name);
        out.raw(";}");
    }
    out.raw("}");
    if (!tables.colors.empty()) {
        out.raw("{");
        out.word("colortbl");
        out.raw(";");
        for (const Rgb& c : tables.colors) {
            out.word("red", c.red);
            out.word("green", c.green);
            out.word("blue", c.blue);
            out.raw(";");
        }
        out.raw("}");
    }
    out.raw("{");
    out.word("*");
    out.word("generator");
    out.text("Tolvik 4.0;");
    out.raw("}\r\n");
}

void writeParagraphFormat(Output& out, const ParagraphFormat& format) {
    out.word("pard");
    if (format.leftIndent != 0) out.word("li", format.leftIndent);
    if (format.firstLineIndent != 0) out.word("fi", format.firstLineIndent);
    switch (format.alignment) {
        case Alignment::Left:
            break;
        case Alignment::Center:
            out.word("qc");
            break;
        case Alignment::Right:
            out.word("qr");
            break;
        case Alignment::Justify:
            out.word("qj");
            break;
    }
    // Some readers (pandoc) forget \uc at each \pard.
    out.word("uc", 2);
}

// The character format as the reader will hold it after the header: font 0, 12
// points, nothing else.
struct WrittenFormat {
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    int color = 0;
};

void writeCharFormatChange(Output& out, WrittenFormat& now, const CharFormat& want, Tables& tables) {
    const int font = tables.font(want.font);
    if (font != now.font) out.word("f", now.font = font);
    if (want.halfPoints != now.halfPoints) out.word("fs", now.halfPoints = want.halfPoints);
    if (want.bold != now.bold) out.word((now.bold = want.bold) ? "b" : "b0");
    if (want.italic != now.italic) out.word((now.italic = want.italic) ? "i" : "i0");
    if (want.underline != now.underline) out.word((now.underline = want.underline) ? "ul" : "ulnone");
    if (want.strikeOut != now.strikeOut) out.word((now.strikeOut = want.strikeOut) ? "strike" : "strike0");
    const int color = tables.color(want.color);
    if (color != now.color) out.word("cf", now.color = color);
}

}  // namespace

std::string writeRtf(const Document& document) {
    Tables tables(document);
    Output out;
    writeHeader(out, tables);
    WrittenFormat now;
    for (const Paragraph& p : document.paragraphs) {
        writeParagraphFormat(out, p.format);
        for (const Run& r : p.runs) {
            writeCharFormatChange(out, now, r.format, tables);
            out.text(r.text);
        }
        out.word("par");
        out.raw("\r\n");
    }
    out.raw("}\r\n");
    return out.take();
}

}  // namespace tolvik::rtf
