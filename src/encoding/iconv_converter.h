// One iconv conversion descriptor (glibc), converting as much of a text as it can.
// Not shared between threads.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace tolvik {

class IconvConverter {
public:
    // `to` and `from` are iconv's names ("UTF-8", "CP950"). A pair iconv does not
    // know gives a converter that is not valid() and converts nothing.
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Appends the conversion of `in` to `out` and returns how many bytes of `in` it
    // used: it stops at the first sequence it cannot convert. What the converter
    // held back is written out at the end of each call.
    size_t convert(std::string_view in, std::string& out);

private:
    iconv_t cd_;
};

}  // namespace tolvik
