/*
 * Decodes and encodes UTF-8 one code point at a time. Prefix length and count both step through
 * NextCodepoint, so they agree on how malformed bytes are counted.
 */
#include "engine/ui/Utf8.h"

#include <string>

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(std::string_view text, size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}
}  // namespace

char32_t NextCodepoint(std::string_view text, size_t& pos) {
  // Read without a check, so the caller must keep pos below text.size().
  auto b = static_cast<unsigned char>(text[pos]);
  int extra = b < 0x80             ? 0
              : (b & 0xE0) == 0xC0 ? 1
              : (b & 0xF0) == 0xE0 ? 2
              : (b & 0xF8) == 0xF0 ? 3
                                   : -1;
  if (extra < 0) {
    ++pos;
    return kReplacement;
  }
  // The mask keeps the lead byte's payload. For E2 82 AC extra is 2, the mask is 0x0F and cp
  // starts at 2; the loop then makes 0x82 and 0x20AC.
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if (!Continuation(text, pos + i)) {
      // Only the lead byte is skipped, so a whole character right after a cut-off sequence is
      // still read.
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}

size_t Utf8Prefix(std::string_view text, size_t count) {
  size_t pos = 0;
  for (size_t i = 0; i < count && pos < text.size(); ++i) NextCodepoint(text, pos);
  return pos;
}

size_t CodepointCount(std::string_view text) {
  size_t pos = 0;
  size_t n = 0;
  while (pos < text.size()) {
    NextCodepoint(text, pos);
    ++n;
  }
  return n;
}

void AppendCodepoint(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine
