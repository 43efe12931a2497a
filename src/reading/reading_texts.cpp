// The templates are converted to Big5 once each and filled in by their places.
#include "reading/reading_texts.h"

#include <unordered_map>
#include <vector>

#include "encoding/big5.h"

namespace tolvik::reading::texts {

std::string word(std::string_view utf8) {
    return utf8ToBig5(utf8);
}

std::string format(std::string_view utf8Template, std::initializer_list<std::string_view> parts) {
    // The catalogue's templates are constants: remembered by their address.
    static std::unordered_map<const char*, std::string> converted;
    auto it = converted.find(utf8Template.data());
    if (it == converted.end()) it = converted.emplace(utf8Template.data(), utf8ToBig5(utf8Template)).first;
    const std::string& big5 = it->second;
    std::vector<std::string_view> filling(parts);
    std::string text;
    // No Big5 byte of a two-byte character is "%" or a digit.
    for (size_t at = 0; at < big5.size(); ++at) {
        if (big5[at] == '%' && at + 1 < big5.size() && big5[at + 1] >= '1' && big5[at + 1] <= '9') {
            size_t index = static_cast<size_t>(big5[at + 1] - '1');
            if (index < filling.size()) text.append(filling[index]);
            ++at;
        } else {
            text += big5[at];
        }
    }
    return text;
}

}  // namespace tolvik::reading::texts
