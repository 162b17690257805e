/*
 * Turns separated save text into numbers: both integer lists go through one lenient parser, while
 * the float list is all or nothing.
 */
#include "game/core/RecordParsing.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace game {

namespace Helpers {

namespace {

std::vector<int> ParseInts(std::string_view text, char separator) {
  std::vector<int> values;
  for (std::string_view part : engine::SplitView(text, separator)) {
    int v = 0;
    // Sets v again, so a bad part adds 0 whatever the failed parse left in it, and later parts
    // keep their index.
    if (!engine::TryParseInt(part, v)) v = 0;
    values.push_back(v);
  }
  return values;
}

}  // namespace

std::vector<int> TryParseSplit(std::string_view text) {
  return ParseInts(text, ',');
}

std::vector<int> TryParseSplitPeriod(std::string_view text) {
  return ParseInts(text, '.');
}

std::optional<std::vector<float>> TryParseSplitFloat(std::string_view text) {
  std::vector<float> values;
  for (std::string_view part : engine::SplitView(text, ',')) {
    float v = 0;
    // The values parsed so far are dropped too: "1.5,x" gives no list, not a list of one.
    if (!engine::TryParseFloat(part, v)) return std::nullopt;
    values.push_back(v);
  }
  return values;
}

int TryParseInt(std::string_view text, engine::Log& log) {
  int v = 0;
  if (engine::TryParseInt(text, v)) return v;
  log.Info("issue loading mon");
  return 0;
}

}  // namespace Helpers

}  // namespace game
