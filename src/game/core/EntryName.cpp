/*
 * Tests names in two ways: a strict list of allowed characters for typed names, and a list of
 * banned ones for stored names.
 */
#include "game/core/EntryName.h"

#include <algorithm>

namespace game {

namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsValidEntryName(std::string_view name) {
  bool allowed = std::all_of(name.begin(), name.end(),
                             [](char c) { return c == ' ' || IsAsciiLetterOrDigit(c); });
  return allowed && std::any_of(name.begin(), name.end(), IsAsciiLetterOrDigit);
}

bool IsRecordSafeName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
    // character.
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || kRecordSeparators.find(c) != std::string_view::npos;
  });
}

}  // namespace game
