#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A monster's queue of status lines, waiting for the battle to show them. Each line is joined
// into a string kept from earlier lines: once a battle has shown them all the queue starts
// again at its first string, so after the busiest turn a new line allocates nothing.
class StatusLines {
 public:
  using const_iterator = std::vector<std::string>::const_iterator;

  // Joins the parts into a new line at the back.
  template <typename... Parts>
  void Add(const Parts&... parts) {
    Join({std::string_view(parts)...});
  }
  void push_back(std::string_view line) { Join({line}); }
  void pop_front();
  void clear() { head_ = end_ = 0; }
  // Room for a turn's lines now (a monster sent into battle), not at its first line.
  void Reserve();

  bool empty() const { return head_ == end_; }
  size_t size() const { return end_ - head_; }
  const std::string& front() const { return lines_[head_]; }
  const_iterator begin() const { return lines_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const { return lines_.begin() + static_cast<std::ptrdiff_t>(end_); }

 private:
  void Join(std::initializer_list<std::string_view> parts);

  std::vector<std::string> lines_;
  size_t head_ = 0;
  size_t end_ = 0;
};

}  // namespace game
