// The variable table.
#include "interpreter/variables.h"

#include <vector>

#include "interpreter/text.h"

namespace tolvik {

int VariableTable::find(std::string_view name) const {
    if (name.empty()) return -1;  // free pairs have the empty name
    for (int i = 0; i < used_; ++i)
        if (pairs_[i].name == name) return i;
    return -1;
}

void VariableTable::set(std::string_view name, std::string_view value) {
    if (name.empty()) return;  // the empty name would look like a free pair
    if (int i = find(name); i >= 0) {
        pairs_[i].value.assign(value);
        return;
    }
    for (int i = 0; i < kPairs; ++i) {
        if (pairs_[i].name.empty()) {
            pairs_[i].name.assign(name);
            pairs_[i].value.assign(value);
            if (i >= used_) used_ = i + 1;
            return;
        }
    }
}

std::string VariableTable::resolveName(std::string_view name) const {
    // "A&B&C" is "A" followed by the value of "B" followed by the value of C: the
    // parts resolve from the right, without recursion however many "&" there are.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = 0; at < name.size(); at += charBytes(name, at)) {
        if (name[at] == '&') {
            parts.push_back(name.substr(start, at - start));
            start = at + 1;
        }
    }
    if (parts.empty()) return std::string(name);
    std::string value(name.substr(start));  // the last part is a plain name
    int i = find(value);
    value = i >= 0 ? pairs_[i].value : std::string();
    for (size_t k = parts.size() - 1; k >= 1; --k) {
        std::string inner(parts[k]);
        inner += value;
        i = find(inner);
        value = i >= 0 ? pairs_[i].value : std::string();
    }
    std::string resolved(parts[0]);
    resolved += value;
    return resolved;
}

std::string VariableTable::get(std::string_view name) const {
    int i = name.find('&') == std::string_view::npos ? find(name) : find(resolveName(name));
    return i >= 0 ? pairs_[i].value : std::string();
}

void VariableTable::remove(std::string_view name) {
    if (name.empty()) return;
    for (int i = 0; i < kDeletablePairs; ++i) {
        if (pairs_[i].name == name) {
            pairs_[i].name.clear();
            pairs_[i].value.clear();
            return;
        }
    }
}

void VariableTable::clear() {
    for (Pair& p : pairs_) p.name.clear(), p.value.clear();
    used_ = 0;
}

}  // namespace tolvik
