// The variable table: 100 name/value pairs of text, kept for the whole process.
// Lookups take the first pair whose name matches byte for byte; a new name takes
// the free pair with the lowest number; a full table drops new names silently.
//
// Every value is a text. A pair also remembers the single-precision number its
// text reads as, once arithmetic has read it, and a value stored by arithmetic
// (or a loop's whole count) is kept as its number until something reads it as
// text: the number text of a single value reads back as that same value, so
// nothing a program sees changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/run_watcher.h"

namespace tolvik {

class VariableTable {
public:
    static constexpr int kPairs = 100;
    // A for loop's variable is removed when the loop ends only from these first
    // pairs: programs have long relied on later loop variables keeping their value.
    static constexpr int kDeletablePairs = 15;

    VariableTable() { changeLayout(); }

    // Where a name was last found. A caller that looks the same name up again
    // and again (a word of the program) keeps one, and the lookup is skipped while
    // no pair has been taken or freed since.
    struct Place {
        int index = -1;
        uint64_t layout = 0;
    };

    void set(std::string_view name, std::string_view value, Place* place = nullptr);
    // set, taking over a text made for it.
    void take(std::string_view name, std::string&& value, Place* place = nullptr);
    // Stores the decimal text of a whole number (a loop's count).
    void setWhole(std::string_view name, int value, Place* place = nullptr) {
        write(name, place, [value](Pair& p) {
            p.whole = value;
            p.holdsWhole = true;
            p.number = static_cast<float>(value);  // as arithmetic reads the digits
            p.hasNumber = p.textStale = true;
        });
    }
    // The whole number a word's pair holds as a loop's count, when its place is current.
    bool heldWhole(const Place& place, int& whole) const {
        if (place.layout != layout_ || place.index < 0 || !pairs_[place.index].holdsWhole) return false;
        whole = pairs_[place.index].whole;
        return true;
    }
    // Stores the number text of a single-precision result.
    void setNumber(std::string_view name, float value, Place* place = nullptr) {
        write(name, place, [value](Pair& p) {
            p.number = value;
            p.hasNumber = p.textStale = true;
            p.holdsWhole = false;
        });
    }
    // The value under the name, with "A&I" read as "A" followed by the value of I;
    // the empty text when there is none.
    std::string get(std::string_view name, Place* place = nullptr) const;
    // The same, valid until the table next changes.
    const std::string& text(std::string_view name, Place* place = nullptr) const {
        if (place && place->layout == layout_) {
            if (place->index < 0) return noText_;
            if (!pairs_[place->index].textStale) return pairs_[place->index].value;
        }
        return textOf(name, place);
    }
    // The whole number that toInteger reads from the value's text, when it is
    // known without making or reading the text (a loop's count, a whole result);
    // false when only the text can tell.
    bool wholeValue(std::string_view name, int& whole, Place* place = nullptr) const;

    // How arithmetic sees a variable: no value (unknown or empty), a text that is
    // not a number, or a number. A value that looks like a number but does not
    // convert raises the conversion fault, as it does every time it is read.
    struct Operand {
        enum class Kind { Empty, Text, Number } kind;
        float number = 0;
    };
    // The number a word's pair holds, when its place is current and it holds one.
    bool heldNumber(const Place& place, float& number) const {
        if (place.layout != layout_ || place.index < 0 || !pairs_[place.index].hasNumber) return false;
        number = pairs_[place.index].number;
        return true;
    }
    Operand operand(std::string_view name, Place* place = nullptr) const {
        // A word of the program whose pair is known and holds a number: the common case.
        if (place && place->layout == layout_) {
            if (place->index < 0) return {Operand::Kind::Empty};
            const Pair& p = pairs_[place->index];
            if (p.hasNumber) return {Operand::Kind::Number, p.number};
            // A text that cannot start a number (a pair without a number is never stale).
            if (!p.value.empty() && !startsNumber(p.value[0])) return {Operand::Kind::Text};
        }
        return operandOf(name, place);
    }

    // Frees the pair if it is among the first kDeletablePairs.
    void remove(std::string_view name);
    void clear();

    // Told of every change from now on (nullptr: nobody).
    void setWatcher(RunWatcher* watcher) { watcher_ = watcher; }

    // The name and value of pair `index` (0-based), for tests and inspection.
    const std::string& nameAt(int index) const { return pairs_[index].name; }
    std::string valueAt(int index) const;

private:
    struct Pair {
        std::string name;
        mutable std::string value;  // stale while textStale
        mutable float number = 0;   // valid while hasNumber
        mutable bool hasNumber = false;
        mutable bool textStale = false;
        bool holdsWhole = false;  // the value is the decimal text of `whole`
        int whole = 0;
        const std::string& text() const;
    };
    // Stores into the pair of the name (taken when new); a watcher hears of it when
    // the pair is new or its text changed.
    template <class Store>
    void write(std::string_view name, Place* place, Store store) {
        if (watcher_) [[unlikely]] {
            watchedWrite(name, place, store);
            return;
        }
        Pair* p = place && place->layout == layout_ && place->index >= 0 ? &pairs_[place->index] : claim(name, place);
        if (p) store(*p);
    }
    template <class Store>
    void watchedWrite(std::string_view name, Place* place, Store& store) {
        const uint64_t layout = layout_;
        Pair* p = claim(name, place);
        if (!p) return;  // a full table stores nothing
        const bool created = layout != layout_;
        const std::string before = created ? std::string() : p->text();
        store(*p);
        if (created || p->text() != before) watcher_->variableSet(p->name, p->text());
    }
    // Whether arithmetic reads a text starting with c as a number.
    static bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }
    Operand operandOf(std::string_view name, Place* place) const;
    const std::string& textOf(std::string_view name, Place* place) const;
    int find(std::string_view name) const;  // index of the pair, -1 when none
    int resolve(std::string_view name, Place* place) const;
    Pair* claim(std::string_view name, Place* place);
    void changeLayout();
    std::string resolveName(std::string_view name) const;

    std::array<Pair, kPairs> pairs_;
    mutable std::vector<std::string_view> nameParts_;  // resolveName's parts
    static inline const std::string noText_;           // the value of a name no pair holds
    // One past the highest pair in use: lookups never look further.
    int used_ = 0;
    RunWatcher* watcher_ = nullptr;
    // Changes whenever a pair is taken or freed, unique among all tables.
    uint64_t layout_ = 0;
};

}  // namespace tolvik
