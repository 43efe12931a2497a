// Converting through glibc's iconv in chunks.
#include "encoding/iconv_converter.h"

#include <cerrno>

namespace tolvik {

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
    if (valid()) iconv_close(cd_);
}

size_t IconvConverter::convert(std::string_view in, std::string& out) {
    if (!valid()) return 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[4096];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    // Some converters (the Hebrew and Vietnamese code pages) hold back a character
    // that a combining mark could still join; it belongs before whatever comes next.
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return in.size() - srcLeft;
}

}  // namespace tolvik
