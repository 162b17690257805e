#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event. Handlers may subscribe or unsubscribe while the event is raised:
// a handler removed during Invoke is not called afterwards, one added is called next time.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint32_t;

  Id Subscribe(Handler h) {
    handlers_.push_back({++lastId_, std::move(h)});
    return lastId_;
  }

  void Unsubscribe(Id id) {
    for (auto& e : handlers_) {
      if (e.id == id) e.id = 0;
    }
    if (depth_ == 0) Compact();
  }

  void Clear() {
    for (auto& e : handlers_) e.id = 0;
    if (depth_ == 0) handlers_.clear();
  }

  void Invoke(Args... args) {
    ++depth_;
    size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].id != 0) {
        // Copy: the handler may subscribe and grow the list under us.
        Handler h = handlers_[i].fn;
        h(args...);
      }
    }
    if (--depth_ == 0) Compact();
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : handlers_) n += e.id != 0;
    return n;
  }

 private:
  struct Entry {
    Id id;
    Handler fn;
  };
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
