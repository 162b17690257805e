#include "game/battle/BattleLines.h"

namespace game {

// Room for a long battle made once, so that no battle after the first grows a line.
BattleLines::BattleLines() : lines_(kKeptLines) {
  for (std::string& line : lines_) line.reserve(kLineLength);
}

const std::string& BattleLines::Add(std::initializer_list<std::string_view> parts) {
  if (count_ == lines_.size()) lines_.emplace_back();
  std::string& line = lines_[count_++];
  line.clear();
  for (std::string_view p : parts) line.append(p);
  return line;
}

}  // namespace game
