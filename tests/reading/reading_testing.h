// Programs written in UTF-8 for the tests, as the Big5 lines the reading takes.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "encoding/big5.h"

namespace tolvik::reading::testing {

inline std::vector<std::string> program(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines) lines.push_back(utf8ToBig5(line));
    return lines;
}

}  // namespace tolvik::reading::testing
