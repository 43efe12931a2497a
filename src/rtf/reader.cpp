// The RTF reader: one pass over the bytes with a stack of group states. Text bytes
// collect until the formatting changes and are then decoded in the code page of
// their font (\fcharset) or of the document (\ansicpg); \uN characters go straight
// in. Destinations that hold no visible text are passed over by counting braces.
#include "rtf/reader.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

#include "rtf/code_pages.h"

namespace tolvik::rtf {

namespace {

// Groups deeper than this share the state of the deepest one: real documents nest a
// few dozen levels, and a file of a million "{" must not cost a million states.
constexpr size_t kMaxDepth = 256;
// Limits on the tables and names, so that a file of repeated ";" or of one endless
// font name cannot fill the memory.
constexpr size_t kMaxTableEntries = 4096;
constexpr size_t kMaxFontNameBytes = 256;
// Limits on the numbers taken from a document; larger ones are cut to these.
constexpr int kMaxIndent = 31680;  // twips: 22 inches, the widest page Word allows
constexpr int kMaxHalfPoints = 3276;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxUnicodeSkip = 64;

enum class Destination { Text, FontTable, ColorTable };

// What a group carries: its destination and the formatting in force inside it.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;  // -1: the document's default font (\deffN)
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    int color = -1;       // index into the colour table; -1: automatic
    int unicodeSkip = 1;  // \ucN: fallback characters after each \uN
    ParagraphFormat paragraph;

    void resetCharacter() {
        font = -1;
        halfPoints = kDefaultHalfPoints;
        bold = italic = underline = strikeOut = hidden = false;
        color = -1;
    }
};

enum class Word {
    Charset,  // \ansi \mac \pc \pca: the parameter of the entry is the code page
    AnsiCodePage,
    DefaultFont,
    FontTable,
    ColorTable,
    SkipGroup,  // destinations without visible text
    Font,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    StrikeOut,
    Hidden,
    FontSize,
    Foreground,
    ParagraphDefault,
    LeftIndent,
    FirstLineIndent,
    Align,  // the value is the Alignment
    ParagraphBreak,
    Character,  // the value is the code point
    Unicode,
    UnicodeSkip,
    Binary,
};

struct WordMeaning {
    Word word;
    int value = 0;
};

// Every kind of underline is an underline here.
constexpr std::string_view kUnderlines =
    "ul uld uldash uldashd uldashdd uldb ulhwave ulldash ulth ulthd ulthdash ulthdashd ulthdashdd ulthldash "
    "ululdbwave ulw ulwave";

// Destinations whose text is not the document's: tables the reader does not use,
// pictures, objects, notes, headers and footers, document information, field
// instructions, the numbering text of old-style lists.
constexpr std::string_view kSkippedDestinations =
    "aftncn aftnsep aftnsepc annotation atnauthor atndate atnicn atnid atnparent atnref atntime atrfend atrfstart "
    "author bkmkend bkmkstart buptim category colorschememapping comment company creatim datafield datastore "
    "doccomm docvar fldinst filetbl footer footerf footerl footerr footnote ftncn ftnsep ftnsepc generator header "
    "headerf headerl headerr hlinkbase info keywords latentstyles listoverridetable listpicture listtable listtext "
    "manager mmathPr nonshppict objclass objdata object objname operator pgdsctbl pict pn pntext pntxta pntxtb "
    "printim private protusertbl revtbl revtim rsidtbl rxe shp shpinst stylesheet subject tc template themedata "
    "title txe userprops wgrffmtfilter xe xmlnstbl";

// The blank-separated words of a list.
std::vector<std::string_view> words(std::string_view list) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < list.size();) {
        size_t end = std::min(list.find(' ', at), list.size());
        words.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The control words the reader acts on; all others are passed over.
const std::unordered_map<std::string_view, WordMeaning>& wordTable() {
    static const std::unordered_map<std::string_view, WordMeaning> table = [] {
        std::unordered_map<std::string_view, WordMeaning> t = {
            {"ansi", {Word::Charset, kAnsiCodePage}},
            {"mac", {Word::Charset, 10000}},
            {"pc", {Word::Charset, 437}},
            {"pca", {Word::Charset, 850}},
            {"ansicpg", {Word::AnsiCodePage}},
            {"deff", {Word::DefaultFont}},
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColorTable}},
            {"f", {Word::Font}},
            {"fcharset", {Word::FontCharset}},
            {"cpg", {Word::FontCodePage}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"plain", {Word::Plain}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::StrikeOut}},
            {"striked", {Word::StrikeOut}},
            {"v", {Word::Hidden}},
            {"fs", {Word::FontSize}},
            {"cf", {Word::Foreground}},
            {"pard", {Word::ParagraphDefault}},
            {"li", {Word::LeftIndent}},
            {"fi", {Word::FirstLineIndent}},
            {"ql", {Word::Align, static_cast<int>(Alignment::Left)}},
            {"qc", {Word::Align, static_cast<int>(Alignment::Center)}},
            {"qr", {Word::Align, static_cast<int>(Alignment::Right)}},
            {"qj", {Word::Align, static_cast<int>(Alignment::Justify)}},
            {"par", {Word::ParagraphBreak}},
            {"line", {Word::ParagraphBreak}},
            {"sect", {Word::ParagraphBreak}},
            {"row", {Word::ParagraphBreak}},
            {"tab", {Word::Character, '\t'}},
            {"cell", {Word::Character, '\t'}},
            {"emdash", {Word::Character, 0x2014}},
            {"endash", {Word::Character, 0x2013}},
            {"bullet", {Word::Character, 0x2022}},
            {"lquote", {Word::Character, 0x2018}},
            {"rquote", {Word::Character, 0x2019}},
            {"ldblquote", {Word::Character, 0x201C}},
            {"rdblquote", {Word::Character, 0x201D}},
            {"emspace", {Word::Character, 0x2003}},
            {"enspace", {Word::Character, 0x2002}},
            {"qmspace", {Word::Character, 0x2005}},
            {"u", {Word::Unicode}},
            {"uc", {Word::UnicodeSkip}},
            {"bin", {Word::Binary}},
        };
        for (std::string_view ul : words(kUnderlines)) t.emplace(ul, WordMeaning{Word::Underline});
        for (std::string_view d : words(kSkippedDestinations)) t.emplace(d, WordMeaning{Word::SkipGroup});
        return t;
    }();
    return table;
}

// One control word or control symbol as it stands in the input.
struct Control {
    std::string_view word;  // empty for a control symbol
    char symbol = 0;
    bool hasParam = false;
    int param = 0;
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether a byte can follow a lead byte in the double-byte code pages.
bool isTrailByte(unsigned char c) {
    return c >= 0x40 && c != 0x7F && c != 0xFF;
}

std::string trimmed(const std::string& s) {
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

class Reader {
public:
    explicit Reader(std::string_view input) : in_(input) {}

    Document read() {
        while (pos_ < in_.size() && !finished_) {
            if (skipping_ > 0) {
                skipStep();
                continue;
            }
            char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                closeGroup();
            } else if (c == '\\') {
                control(parseControl());
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                rawText();
            }
        }
        if (!finished_ && !groups_.empty()) {
            flushText();
            finishLastParagraph();
        }
        return std::move(document_);
    }

private:
    struct Font {
        std::string name;
        int codePage = 0;  // 0: the document's
    };

    // The font that a font table entry is defining.
    struct FontEntry {
        bool active = false;
        int index = 0;
        int codePage = 0;
        size_t depth = 0;  // the group that began it
        std::string name;
    };

    // ---- lexing

    Control parseControl() {
        ++pos_;  // the backslash
        Control c;
        if (pos_ >= in_.size()) return c;
        const size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
        if (pos_ == start) {
            c.symbol = in_[pos_++];
            if (c.symbol == '\'') parseHexByte(c);
            return c;
        }
        c.word = in_.substr(start, pos_ - start);
        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        if (pos_ < in_.size() && isDigit(in_[pos_])) {
            // Endless digits are read to their end but saturate.
            long long value = 0;
            for (; pos_ < in_.size() && isDigit(in_[pos_]); ++pos_)
                if (value <= INT_MAX) value = value * 10 + (in_[pos_] - '0');
            if (negative) value = -value;
            c.hasParam = true;
            c.param = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
        return c;
    }

    // \'hh: two hex digits give one byte; anything less gives none.
    void parseHexByte(Control& c) {
        int high = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
        if (high < 0) return;
        ++pos_;
        int low = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
        if (low < 0) return;
        ++pos_;
        c.hasParam = true;
        c.param = high * 16 + low;
    }

    // Inside a skipped group only braces and \bin matter.
    void skipStep() {
        size_t next = in_.find_first_of("{}\\", pos_);
        if (next == std::string_view::npos) {
            pos_ = in_.size();
            return;
        }
        pos_ = next;
        if (in_[pos_] == '{') {
            ++pos_;
            ++skipping_;
        } else if (in_[pos_] == '}') {
            ++pos_;
            --skipping_;
        } else {
            Control c = parseControl();
            if (c.word == "bin") skipBinary(c);
        }
    }

    void skipBinary(const Control& c) {
        if (c.hasParam && c.param > 0) pos_ += std::min(static_cast<size_t>(c.param), in_.size() - pos_);
    }

    // ---- groups

    void openGroup() {
        flushText();
        unicodeSkipLeft_ = 0;
        codePage_ = 0;
        if (groups_.empty()) {
            groups_.emplace_back();
        } else if (groups_.size() >= kMaxDepth) {
            ++overflow_;
        } else {
            groups_.push_back(groups_.back());
        }
    }

    void closeGroup() {
        flushText();
        unicodeSkipLeft_ = 0;
        codePage_ = 0;
        if (groups_.empty()) return;  // a "}" before the document began
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (fontEntry_.active && groups_.size() <= fontEntry_.depth) endFont();
        if (groups_.size() == 1) {
            // The document's own group has ended: what follows is not part of it.
            finishLastParagraph();
            finished_ = true;
        }
        groups_.pop_back();
    }

    // Leaves the current group unread, up to its closing brace. The document's own
    // group is always read.
    void skipCurrentGroup() {
        flushText();
        if (groups_.size() <= 1 && overflow_ == 0) return;
        if (overflow_ > 0)
            --overflow_;
        else
            groups_.pop_back();
        codePage_ = 0;
        skipping_ = 1;
    }

    GroupState& state() { return groups_.back(); }

    // ---- control words and symbols

    void control(const Control& c) {
        if (groups_.empty()) return;  // before the document began
        if (unicodeSkipLeft_ > 0) {
            // A control word or symbol in a \uN fallback counts as one character.
            --unicodeSkipLeft_;
            if (c.word == "bin") skipBinary(c);
            return;
        }
        if (c.word.empty()) {
            symbol(c);
            return;
        }
        flushText();
        codePage_ = 0;
        auto it = wordTable().find(c.word);
        if (it != wordTable().end()) word(it->second, c);
    }

    void symbol(const Control& c) {
        switch (c.symbol) {
            case '\'':
                if (c.hasParam) addByte(static_cast<unsigned char>(c.param));
                break;
            case '\\':
            case '{':
            case '}':
                addByte(static_cast<unsigned char>(c.symbol));
                break;
            case '~':
                addCharacter(0x00A0);
                break;
            case '_':
                addCharacter(0x2011);
                break;
            case '*':
                skipCurrentGroup();
                break;
            case '\r':
            case '\n':
                breakParagraph();
                break;
            default:
                break;  // \- optional hyphen, \| \: index marks and unknown symbols
        }
    }

    void word(WordMeaning meaning, const Control& c) {
        GroupState& g = state();
        const int p = c.param;
        const bool on = !c.hasParam || p != 0;
        switch (meaning.word) {
            case Word::Charset:
                ansiCodePage_ = meaning.value;
                break;
            case Word::AnsiCodePage:
                if (p > 0) ansiCodePage_ = p;
                break;
            case Word::DefaultFont:
                defaultFont_ = p;
                break;
            case Word::FontTable:
                if (groups_.size() > 1) g.destination = Destination::FontTable;
                break;
            case Word::ColorTable:
                if (groups_.size() > 1) g.destination = Destination::ColorTable;
                break;
            case Word::SkipGroup:
                skipCurrentGroup();
                break;
            case Word::Font:
                if (g.destination == Destination::FontTable)
                    beginFont(p);
                else
                    g.font = p;
                break;
            case Word::FontCharset:
                if (fontEntry_.active) fontEntry_.codePage = codePageOfCharset(p);
                break;
            case Word::FontCodePage:
                if (fontEntry_.active && p > 0) fontEntry_.codePage = p;
                break;
            case Word::Red:
                setColorPart(colorEntry_.red, p);
                break;
            case Word::Green:
                setColorPart(colorEntry_.green, p);
                break;
            case Word::Blue:
                setColorPart(colorEntry_.blue, p);
                break;
            case Word::Plain:
                g.resetCharacter();
                break;
            case Word::Bold:
                g.bold = on;
                break;
            case Word::Italic:
                g.italic = on;
                break;
            case Word::Underline:
                g.underline = on;
                break;
            case Word::UnderlineNone:
                g.underline = false;
                break;
            case Word::StrikeOut:
                g.strikeOut = on;
                break;
            case Word::Hidden:
                g.hidden = on;
                break;
            case Word::FontSize:
                g.halfPoints = c.hasParam && p > 0 ? std::clamp(p, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
                break;
            case Word::Foreground:
                g.color = p;
                break;
            case Word::ParagraphDefault:
                g.paragraph = {};
                break;
            case Word::LeftIndent:
                g.paragraph.leftIndent = std::clamp(p, -kMaxIndent, kMaxIndent);
                break;
            case Word::FirstLineIndent:
                g.paragraph.firstLineIndent = std::clamp(p, -kMaxIndent, kMaxIndent);
                break;
            case Word::Align:
                g.paragraph.alignment = static_cast<Alignment>(meaning.value);
                break;
            case Word::ParagraphBreak:
                breakParagraph();
                break;
            case Word::Character:
                addCharacter(static_cast<char32_t>(meaning.value));
                break;
            case Word::Unicode:
                if (c.hasParam) unicodeCharacter(p);
                break;
            case Word::UnicodeSkip:
                g.unicodeSkip = std::clamp(p, 0, kMaxUnicodeSkip);
                break;
            case Word::Binary:
                skipBinary(c);
                break;
        }
    }

    // ---- font and colour tables

    void beginFont(int index) {
        if (fontEntry_.active) endFont();
        fontEntry_ = FontEntry{true, index, 0, groups_.size(), {}};
    }

    void endFont() {
        flushText();
        if (!fontEntry_.active) return;
        fontEntry_.active = false;
        if (fonts_.size() >= kMaxTableEntries && !fonts_.contains(fontEntry_.index)) return;
        std::string& name = fontEntry_.name;
        if (name.size() > kMaxFontNameBytes) {
            size_t cut = kMaxFontNameBytes;
            while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // a whole character
            name.resize(cut);
        }
        std::erase(name, ';');  // only a \u59 puts one there
        fonts_[fontEntry_.index] = Font{trimmed(name), fontEntry_.codePage};
    }

    void setColorPart(std::uint8_t& part, int value) {
        if (state().destination != Destination::ColorTable) return;
        part = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        colorEntrySet_ = true;
    }

    void endColor() {
        if (colors_.size() < kMaxTableEntries)
            colors_.push_back(colorEntrySet_ ? std::optional(colorEntry_) : std::nullopt);
        colorEntry_ = {};
        colorEntrySet_ = false;
    }

    // ---- text

    // The code page that text bytes are in at this point.
    int codePage() {
        if (codePage_ != 0) return codePage_;
        int page = 0;
        const GroupState& g = state();
        if (g.destination == Destination::FontTable && fontEntry_.active) {
            page = fontEntry_.codePage;
        } else if (g.destination == Destination::Text) {
            auto it = fonts_.find(g.font < 0 ? defaultFont_ : g.font);
            if (it != fonts_.end()) page = it->second.codePage;
        }
        codePage_ = page != 0 ? page : ansiCodePage_;
        return codePage_;
    }

    // A byte of text standing as it is in the input.
    void rawText() {
        unsigned char c = static_cast<unsigned char>(in_[pos_++]);
        if (groups_.empty()) return;  // before the document began
        if (unicodeSkipLeft_ > 0) {
            --unicodeSkipLeft_;
            return;
        }
        addByte(c);
        // An unescaped lead byte of a double-byte code page takes the next byte as
        // its second half, even a "\\", "{" or "}".
        if (leadByteOpen_ && pos_ < in_.size() && isTrailByte(static_cast<unsigned char>(in_[pos_])))
            addByte(static_cast<unsigned char>(in_[pos_++]));
    }

    void addByte(unsigned char b) {
        const Destination d = state().destination;
        if (d == Destination::ColorTable) {
            if (b == ';') endColor();
            return;
        }
        if (d == Destination::FontTable && b == ';') {
            endFont();
            return;
        }
        if ((b < 0x20 && b != '\t') || b == 0x7F) return;
        dropHighSurrogate();
        const int page = codePage();
        if (!pending_.empty() && page != pendingCodePage_) flushText();
        pendingCodePage_ = page;
        pending_ += static_cast<char>(b);
        if (leadByteOpen_)
            leadByteOpen_ = false;
        else
            leadByteOpen_ = b >= 0x81 && b <= 0xFE && isDoubleByteCodePage(page);
    }

    // Decodes the text bytes collected so far. Control characters other than the
    // tab are dropped, whatever code page they come from.
    void flushText() {
        if (pending_.empty()) return;
        std::string text = decodeCodePage(pendingCodePage_, pending_);
        pending_.clear();
        leadByteOpen_ = false;
        std::erase_if(text, [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7F; });
        addText(text);
    }

    void addCharacter(char32_t c) {
        dropHighSurrogate();
        emit(c);
    }

    void emit(char32_t c) {
        flushText();
        std::string text;
        appendUtf8(text, c);
        addText(text);
    }

    // \uN: a UTF-16 unit as a signed 16-bit number; a surrogate pair comes as two.
    // Larger numbers are taken as code points.
    void unicodeCharacter(int value) {
        flushText();
        const long unit = value < 0 ? value + 65536L : value;
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_) {
            emit(0x10000 + ((highSurrogate_ - 0xD800) << 10) + static_cast<char32_t>(unit - 0xDC00));
            highSurrogate_ = 0;
        } else {
            dropHighSurrogate();
            if (unit >= 0xD800 && unit <= 0xDBFF)
                highSurrogate_ = static_cast<char32_t>(unit);
            else if (unit >= 0x20 || unit == '\t')
                emit(unit <= 0x10FFFF ? static_cast<char32_t>(unit) : 0xFFFD);
        }
        unicodeSkipLeft_ = state().unicodeSkip;
    }

    // A first half of a surrogate pair that no second half followed.
    void dropHighSurrogate() {
        if (!highSurrogate_) return;
        highSurrogate_ = 0;
        emit(0xFFFD);
    }

    // Decoded text for the current destination.
    void addText(const std::string& text) {
        const GroupState& g = state();
        if (g.destination == Destination::FontTable) {
            // Beyond the limit only to find where the name is cut (endFont).
            if (fontEntry_.active && fontEntry_.name.size() <= kMaxFontNameBytes) fontEntry_.name += text;
            return;
        }
        if (g.destination != Destination::Text || g.hidden) return;
        // The Unicode line and paragraph separators end a line as \line does.
        static constexpr std::string_view kLineSeparator = "\u2028", kParagraphSeparator = "\u2029";
        std::string_view rest = text;
        for (size_t at;
             (at = std::min(rest.find(kLineSeparator), rest.find(kParagraphSeparator))) != std::string_view::npos;) {
            addToRun(rest.substr(0, at));
            breakParagraph();
            rest.remove_prefix(at + kLineSeparator.size());
        }
        addToRun(rest);
    }

    void addToRun(std::string_view text) {
        if (text.empty()) return;
        CharFormat format = currentFormat();
        if (paragraph_.runs.empty() || !(paragraph_.runs.back().format == format))
            paragraph_.runs.push_back(Run{{}, std::move(format)});
        paragraph_.runs.back().text += text;
    }

    CharFormat currentFormat() const {
        const GroupState& g = groups_.back();
        CharFormat f;
        auto font = fonts_.find(g.font < 0 ? defaultFont_ : g.font);
        if (font != fonts_.end()) f.font = font->second.name;
        f.halfPoints = g.halfPoints;
        f.bold = g.bold;
        f.italic = g.italic;
        f.underline = g.underline;
        f.strikeOut = g.strikeOut;
        if (g.color >= 0 && static_cast<size_t>(g.color) < colors_.size()) f.color = colors_[g.color];
        return f;
    }

    void breakParagraph() {
        flushText();
        if (state().destination != Destination::Text) return;
        paragraph_.format = state().paragraph;
        document_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = Paragraph{};
    }

    void finishLastParagraph() {
        if (paragraph_.runs.empty()) return;
        paragraph_.format = state().paragraph;
        document_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = Paragraph{};
    }

    std::string_view in_;
    size_t pos_ = 0;

    std::vector<GroupState> groups_;  // the innermost last; empty before the document
    size_t overflow_ = 0;             // groups open beyond kMaxDepth
    size_t skipping_ = 0;             // depth inside a skipped group; 0 when reading
    bool finished_ = false;

    int ansiCodePage_ = kAnsiCodePage;
    int defaultFont_ = 0;
    std::unordered_map<int, Font> fonts_;
    std::vector<std::optional<Rgb>> colors_;
    FontEntry fontEntry_;
    Rgb colorEntry_;
    bool colorEntrySet_ = false;

    std::string pending_;  // text bytes not yet decoded
    int pendingCodePage_ = 0;
    bool leadByteOpen_ = false;  // pending_ ends in the first half of a character
    int codePage_ = 0;           // the code page at this point; 0: to be found again
    int unicodeSkipLeft_ = 0;    // fallback characters of a \uN still to drop
    char32_t highSurrogate_ = 0;

    Document document_;
    Paragraph paragraph_;
};

}  // namespace

bool isRtf(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    size_t start = bytes.find_first_not_of(" \t\r\n\f\v");
    return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

Document readRtf(std::string_view bytes) {
    return Reader(bytes).read();
}

}  // namespace tolvik::rtf
