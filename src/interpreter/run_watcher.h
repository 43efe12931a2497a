// What a trace or a debugger sees of a run: each line just before it runs, and each
// change of the variable table. Texts are Big5.
#pragma once

#include <span>
#include <string_view>

namespace tolvik {

class RunWatcher {
public:
    // Before the line at `lineIndex` (0-based) runs. `openCalls` holds the line of
    // each 執行 whose 副程式 has not ended yet, the innermost last (the line after
    // it is where the call returns to). May wait (serving the window system) to
    // pause or step; a stop asked meanwhile ends the run before the line.
    virtual void beforeLine(int lineIndex, std::span<const int> openCalls) = 0;
    // A write that created a variable or changed its text, with its text after it.
    virtual void variableSet(std::string_view name, std::string_view value) = 0;
    // A variable removed (a for loop's end).
    virtual void variableRemoved(std::string_view name) = 0;

protected:
    ~RunWatcher() = default;
};

}  // namespace tolvik
