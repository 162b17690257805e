/*
 * Accepts an address by its scheme, its characters and the first character after the scheme; the
 * host itself is not parsed.
 */
#include "engine/app/UrlCheck.h"

#include <cctype>

namespace engine {

namespace {

// The prefix must be given in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  size_t schemeEnd = 0;
  if (StartsWithNoCase(url, "https://")) {
    schemeEnd = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    schemeEnd = 7;
  } else {
    return false;
  }
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // Spaces and control characters could split or disguise the address for the opener.
    if (u <= 0x20 || u == 0x7f) return false;
  }
  std::string_view rest = url.substr(schemeEnd);
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace engine
