// Text for an HTML page written by hand: escaped for the page, and pictures made
// into data: addresses so the page needs no file beside it.
#pragma once

#include <string>
#include <string_view>

namespace tolvik::cli {

// The text with &, <, >, " and ' written as entities: safe as an element's text
// and inside a quoted attribute.
std::string escapeHtml(std::string_view text);

// The bytes in base64 (RFC 4648, with padding).
std::string base64(std::string_view bytes);

// A data: address of a PNG picture.
std::string pngDataAddress(std::string_view png);

}  // namespace tolvik::cli
