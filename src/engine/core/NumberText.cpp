/*
 * Converts numbers to and from text without regard to locale, and cuts text at a separator. The
 * parse functions share ParseWhole, and Split copies the views that SplitView finds.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

std::string FormatInt(long long value) {
  return std::to_string(value);
}

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  char buf[64];
  // Without a precision, to_chars writes the fewest digits that read back exactly; a float needs
  // far less than 64 characters, so res.ec is not checked.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general);
  return std::string(buf, res.ptr);
}

template <typename T>
static bool ParseWhole(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;  // from_chars refuses a leading plus
  T value{};
  auto res = std::from_chars(first, last, value);
  // Stopping before the end means trailing junk, so "12x" fails, and out keeps its old value.
  if (res.ec != std::errc() || res.ptr != last) return false;
  out = value;
  return true;
}

bool TryParseInt(std::string_view text, int& out) {
  return ParseWhole(text, out);
}
bool TryParseInt64(std::string_view text, long long& out) {
  return ParseWhole(text, out);
}

bool TryParseFloat(std::string_view text, float& out) {
  if (!ParseWhole(text, out)) return false;
  // from_chars accepts "inf" and "nan"; they are refused here, after out has been written.
  return std::isfinite(out);
}

std::vector<std::string_view> SplitView(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // i runs one past the last character to flush the final field, so "a," gives "a" and "".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (auto v : SplitView(text, separator)) parts.emplace_back(v);
  return parts;
}

}  // namespace engine
