#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The lines a battle has shown, in order. Each line is written into a string kept from the
// battles before, so once the longest battle has been met a new line allocates nothing.
class BattleLines {
 public:
  static constexpr size_t kKeptLines = 64;
  static constexpr size_t kLineLength = 96;
  using const_iterator = std::vector<std::string>::const_iterator;

  BattleLines();
  // Joins the parts into the next line and gives it back.
  const std::string& Add(std::initializer_list<std::string_view> parts);
  void clear() { count_ = 0; }

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::string& operator[](size_t i) const { return lines_[i]; }
  const std::string& front() const { return lines_.front(); }
  const std::string& back() const { return lines_[count_ - 1]; }
  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.begin() + static_cast<std::ptrdiff_t>(count_); }
  std::vector<std::string> ToVector() const { return {begin(), end()}; }

 private:
  std::vector<std::string> lines_;
  size_t count_ = 0;
};

}  // namespace game
