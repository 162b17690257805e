#include "game/zephlets/StatusLines.h"

namespace game {

namespace {
// The queue grows a few lines at a time, each with room for a long status line, so a turn
// busier than those of the first battles (or a first stat change) finds its line waiting.
constexpr size_t kLineRoom = 128;
constexpr size_t kLinesAtOnce = 4;
}  // namespace

void StatusLines::Reserve() {
  if (lines_.size() >= kLinesAtOnce) return;
  lines_.reserve(kLinesAtOnce);
  while (lines_.size() < kLinesAtOnce) lines_.emplace_back().reserve(kLineRoom);
}

void StatusLines::Join(std::initializer_list<std::string_view> parts) {
  if (end_ == lines_.size()) {
    lines_.reserve(lines_.size() + kLinesAtOnce);
    for (size_t i = 0; i < kLinesAtOnce; ++i) lines_.emplace_back().reserve(kLineRoom);
  }
  std::string& line = lines_[end_++];
  line.clear();
  for (std::string_view p : parts) line.append(p);
}

void StatusLines::pop_front() {
  if (empty()) return;
  if (++head_ == end_) clear();
}

}  // namespace game
