// The variable table.
#include "interpreter/variables.h"

#include <cstring>
#include <vector>

#include "interpreter/fault.h"
#include "interpreter/messages.h"
#include "interpreter/number_conversions.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"

namespace tolvik {

const std::string& VariableTable::Pair::text() const {
    if (textStale) {
        value = holdsWhole ? integerText(whole) : numberText(number);
        textStale = false;
    }
    return value;
}

int VariableTable::find(std::string_view name) const {
    if (name.empty()) return -1;  // free pairs have the empty name
    // The length first: most names differ in it, and it costs less than comparing bytes.
    for (int i = 0; i < used_; ++i) {
        const std::string& held = pairs_[i].name;
        if (held.size() == name.size() && std::memcmp(held.data(), name.data(), name.size()) == 0) return i;
    }
    return -1;
}

void VariableTable::changeLayout() {
    static uint64_t layouts = 0;
    layout_ = ++layouts;
}

// The pair for the name: the one that holds it, or the first free one; nullptr
// when the table is full.
VariableTable::Pair* VariableTable::claim(std::string_view name, Place* place) {
    if (name.empty()) return nullptr;  // the empty name would look like a free pair
    if (place && place->layout == layout_ && place->index >= 0) return &pairs_[place->index];
    if (int i = find(name); i >= 0) {
        if (place) *place = {i, layout_};
        return &pairs_[i];
    }
    for (int i = 0; i < kPairs; ++i) {
        if (pairs_[i].name.empty()) {
            pairs_[i].name.assign(name);
            if (i >= used_) used_ = i + 1;
            changeLayout();
            if (place) *place = {i, layout_};
            return &pairs_[i];
        }
    }
    return nullptr;
}

void VariableTable::set(std::string_view name, std::string_view value, Place* place) {
    write(name, place, [value](Pair& p) {
        p.value.assign(value);
        p.textStale = false;
        p.hasNumber = false;
        p.holdsWhole = false;
    });
}

void VariableTable::take(std::string_view name, std::string&& value, Place* place) {
    write(name, place, [&value](Pair& p) {
        p.value = std::move(value);
        p.textStale = false;
        p.hasNumber = false;
        p.holdsWhole = false;
    });
}

std::string VariableTable::resolveName(std::string_view name) const {
    // "A&B&C" is "A" followed by the value of "B" followed by the value of C: the
    // parts resolve from the right, without recursion however many "&" there are.
    std::vector<std::string_view>& parts = nameParts_;  // kept, so that a lookup allocates nothing
    parts.clear();
    size_t start = 0;
    for (size_t at = 0; at < name.size(); at += charBytes(name, at)) {
        if (name[at] == '&') {
            parts.push_back(name.substr(start, at - start));
            start = at + 1;
        }
    }
    if (parts.empty()) return std::string(name);
    int i = find(name.substr(start));  // the last part is a plain name
    std::string_view value = i >= 0 ? std::string_view(pairs_[i].text()) : std::string_view();
    std::string inner;
    for (size_t k = parts.size() - 1; k >= 1; --k) {
        inner.assign(parts[k]);
        inner += value;
        i = find(inner);
        value = i >= 0 ? std::string_view(pairs_[i].text()) : std::string_view();
    }
    std::string resolved(parts[0]);
    resolved += value;
    return resolved;
}

int VariableTable::resolve(std::string_view name, Place* place) const {
    // A name with "&" depends on values and is never remembered, so a remembered
    // place is always one of a plain name.
    if (place && place->layout == layout_) return place->index;
    if (name.find('&') != std::string_view::npos) return find(resolveName(name));
    int i = find(name);
    if (place) *place = {i, layout_};
    return i;
}

std::string VariableTable::get(std::string_view name, Place* place) const {
    return text(name, place);
}

const std::string& VariableTable::textOf(std::string_view name, Place* place) const {
    int i = resolve(name, place);
    return i >= 0 ? pairs_[i].text() : noText_;
}

bool VariableTable::wholeValue(std::string_view name, int& whole, Place* place) const {
    int i = resolve(name, place);
    if (i < 0) return false;
    const Pair& p = pairs_[i];
    if (p.holdsWhole) {
        whole = p.whole;
        return true;
    }
    // A single value not yet written: a whole one in the 32-bit range is written as
    // its digits, which read back as it.
    if (p.hasNumber && p.textStale)
        if (auto w = wholeInt32(p.number)) {
            whole = *w;
            return true;
        }
    return false;
}

VariableTable::Operand VariableTable::operandOf(std::string_view name, Place* place) const {
    int i = resolve(name, place);
    if (i < 0) return {Operand::Kind::Empty};
    const Pair& p = pairs_[i];
    if (p.hasNumber) return {Operand::Kind::Number, p.number};
    const std::string& text = p.value;
    if (text.empty()) return {Operand::Kind::Empty};
    if (!startsNumber(text[0])) return {Operand::Kind::Text};
    p.number = toSingle(toNumber(text));  // faults leave nothing remembered
    p.hasNumber = true;
    return {Operand::Kind::Number, p.number};
}

void VariableTable::remove(std::string_view name) {
    if (name.empty()) return;
    for (int i = 0; i < kDeletablePairs && i < used_; ++i) {
        if (pairs_[i].name == name) {
            if (watcher_) watcher_->variableRemoved(pairs_[i].name);
            pairs_[i] = Pair{};
            changeLayout();
            return;
        }
    }
}

void VariableTable::clear() {
    for (Pair& p : pairs_) p = Pair{};
    used_ = 0;
    changeLayout();
}

std::string VariableTable::valueAt(int index) const {
    return pairs_[index].text();
}

}  // namespace tolvik
