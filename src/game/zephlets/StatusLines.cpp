#include "game/zephlets/StatusLines.h"

namespace game {

void StatusLines::Join(std::initializer_list<std::string_view> parts) {
  if (end_ == lines_.size()) lines_.emplace_back();
  std::string& line = lines_[end_++];
  line.clear();
  for (std::string_view p : parts) line.append(p);
}

void StatusLines::pop_front() {
  if (empty()) return;
  if (++head_ == end_) clear();
}

}  // namespace game
