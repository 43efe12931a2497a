// The shared argument slots that statements and functions read their arguments
// from, as text or as the numbers they hold.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/number_conversions.h"

namespace tolvik {

// The shared argument slots that every statement and function reads its
// comma-separated arguments from. Twelve as the language has always had; a longer
// list simply grows it. Slots keep their text until overwritten.
//
// A slot may borrow its text from the program being run instead of copying it (a
// number or quoted text as written): the program does not change while it runs, and
// ownTexts() makes the copies before it goes.
class ArgumentArray {
public:
    static constexpr size_t kSlots = 12;
    ArgumentArray() : slots_(kSlots) {}
    const std::string& operator[](size_t i) const { return i < slots_.size() ? slots_[i].text() : empty_; }
    // The slot's text, without copying a borrowed one.
    std::string_view view(size_t i) const {
        if (i >= slots_.size()) return {};
        const Slot& slot = slots_[i];
        return slot.textStale && !slot.hasNumber ? slot.borrowed : std::string_view(slot.text());
    }
    void set(size_t i, std::string value);
    // Stores a text as written, with the whole number it reads as when it is one.
    void setWritten(size_t i, std::string_view text, std::optional<int> whole) {
        Slot& slot = grownTo(i);
        slot.value.assign(text);
        slot.hasNumber = slot.textStale = false;
        slot.holdsInteger = whole.has_value();
        slot.integer = whole.value_or(0);
    }
    // The same for a text that lies in the program being run: borrowed until
    // ownTexts().
    void setBorrowed(size_t i, std::string_view text, std::optional<int> whole) {
        Slot& slot = grownTo(i);
        slot.borrowed = text;
        slot.hasNumber = false;
        slot.textStale = true;
        slot.holdsInteger = whole.has_value();
        slot.integer = whole.value_or(0);
    }
    // Every slot copies the text it borrows: the program it lies in is about to go.
    void ownTexts() {
        for (const Slot& slot : slots_) slot.text();
    }
    // Stores the number text of a single-precision result.
    void setNumber(size_t i, float value) {
        Slot& slot = grownTo(i);
        slot.number = value;
        slot.hasNumber = slot.textStale = true;
        slot.holdsInteger = false;
    }
    void clearSlot(size_t i) {
        if (i < slots_.size()) slots_[i] = Slot{};
    }
    size_t size() const { return slots_.size(); }

    // The slot read as a whole number, or as a number at extended precision, with
    // the conversion faults of its text. A slot that holds a whole single value
    // gives it without reading its text.
    int integerAt(size_t i) const {
        if (i < slots_.size()) {
            const Slot& slot = slots_[i];
            if (slot.holdsInteger) return slot.integer;
            // A whole single value's text is its digits, which convert to the same number.
            if (slot.hasNumber)
                if (auto whole = wholeInt32(slot.number)) return *whole;
        }
        return integerFromText(i);
    }
    long double numberAt(size_t i) const {
        // A whole single value below 1E15 is its own number text.
        if (i < slots_.size() && slots_[i].holdsWholeNumber() && std::fabs(slots_[i].number) < 1e15f)
            return slots_[i].number;
        return numberFromText(i);
    }

private:
    struct Slot {
        // While textStale, the text is the number text of `number` when hasNumber,
        // else `borrowed`.
        mutable std::string value;
        std::string_view borrowed;
        float number = 0;  // when hasNumber
        bool hasNumber = false;
        mutable bool textStale = false;
        bool holdsInteger = false;  // the text as written reads as `integer`
        int integer = 0;
        const std::string& text() const {
            if (textStale) makeText();
            return value;
        }
        void makeText() const;
        // Every single value of 2^23 and beyond is whole; below, the integer
        // conversion is exact.
        bool holdsWholeNumber() const {
            return hasNumber &&
                   (!(std::fabs(number) < 8388608.0f) || number == static_cast<float>(static_cast<int>(number)));
        }
    };
    Slot& grownTo(size_t i) {
        if (i >= slots_.size()) slots_.resize(i + 1);
        return slots_[i];
    }
    int integerFromText(size_t i) const;
    long double numberFromText(size_t i) const;
    std::vector<Slot> slots_;
    std::string empty_;
};

}  // namespace tolvik
