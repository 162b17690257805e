#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads one code point of UTF-8 at `pos` and moves past it. A malformed byte reads as
// U+FFFD and is skipped alone, so bad text never stops a layout.
char32_t NextCodepoint(std::string_view text, size_t& pos);
// Byte length of the first `count` code points (all of them when fewer).
size_t Utf8Prefix(std::string_view text, size_t count);
size_t CodepointCount(std::string_view text);
// Appends a code point to UTF-8 text.
void AppendCodepoint(std::string& out, char32_t cp);

}  // namespace engine
