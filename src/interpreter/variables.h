// The variable table: 100 name/value pairs of text, kept for the whole process.
// Lookups take the first pair whose name matches byte for byte; a new name takes
// the free pair with the lowest number; a full table drops new names silently.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tolvik {

class VariableTable {
public:
    static constexpr int kPairs = 100;
    // A for loop's variable is removed when the loop ends only from these first
    // pairs: programs have long relied on later loop variables keeping their value.
    static constexpr int kDeletablePairs = 15;

    void set(std::string_view name, std::string_view value);
    // The value under the name, with "A&I" read as "A" followed by the value of I;
    // the empty text when there is none.
    std::string get(std::string_view name) const;
    // Frees the pair if it is among the first kDeletablePairs.
    void remove(std::string_view name);
    void clear();

    // The name and value of pair `index` (0-based), for tests and inspection.
    const std::string& nameAt(int index) const { return pairs_[index].name; }
    const std::string& valueAt(int index) const { return pairs_[index].value; }

private:
    struct Pair {
        std::string name;
        std::string value;
    };
    int find(std::string_view name) const;  // index of the pair, -1 when none
    std::string resolveName(std::string_view name) const;

    std::array<Pair, kPairs> pairs_;
    // One past the highest pair in use: lookups never look further.
    int used_ = 0;
};

}  // namespace tolvik
