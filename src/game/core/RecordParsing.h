#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

// The shared save-string parsers. Every record reader uses them so that a bad number never
// stops a load: integer parts read as 0.
namespace Helpers {

// "3,x,,7" -> 3, 0, 0, 7; "" -> one 0.
std::vector<int> TryParseSplit(std::string_view text);
// The same with "." as the separator.
std::vector<int> TryParseSplitPeriod(std::string_view text);
// Split at ","; any part that is not a float makes the whole parse fail.
std::optional<std::vector<float>> TryParseSplitFloat(std::string_view text);
// The integer, or 0 with the log line "issue loading mon".
int TryParseInt(std::string_view text, engine::Log& log);

}  // namespace Helpers

}  // namespace game
