#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numbers as text for save records and content: "." as the decimal point, no locale,
// no thousands separators, the same bytes on every machine.
std::string FormatInt(long long value);
// Shortest text that reads back to the same float ("44.5", "0.1", "3").
std::string FormatFloat(float value);

// Whole-string parses; leading/trailing spaces or any junk make them fail.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, long long& out);
bool TryParseFloat(std::string_view text, float& out);

// Splits on one separator and keeps empty fields: "a,,b" -> {"a", "", "b"}, "" -> {""}.
std::vector<std::string> Split(std::string_view text, char separator);
// Same, into views over the caller's text (no copies).
std::vector<std::string_view> SplitView(std::string_view text, char separator);

}  // namespace engine
