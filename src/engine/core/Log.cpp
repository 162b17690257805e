/*
 * Wraps each message in a LogEntry and sends it through Emit, which may print it to stderr and
 * then calls the listeners in the order they were added.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

int Log::AddListener(Listener l) {
  listeners_.push_back({++lastId_, std::move(l)});
  return lastId_;
}

void Log::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Slot& s) { return s.id == id; });
}

void Log::Info(std::string_view message) {
  Emit({LogLevel::Info, std::string(message), {}});
}

void Log::Warning(std::string_view message) {
  Emit({LogLevel::Warning, std::string(message), {}});
}

void Log::Error(std::string_view message) {
  Emit({LogLevel::Error, std::string(message), {}});
}

void Log::Exception(std::string_view message, std::string_view trace) {
  Emit({LogLevel::Exception, std::string(message), std::string(trace)});
}

void Log::Emit(LogEntry entry) {
  bool isInfo = entry.level == LogLevel::Info;
  // Info lines need echo to reach stderr; warnings and errors also go there when no listener
  // exists.
  if (echo_ || (!isInfo && listeners_.empty())) {
    const char* prefix = isInfo ? "" : entry.level == LogLevel::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%s%s%s\n", prefix, entry.message.c_str(),
                 entry.trace.empty() ? "" : "\n  at ", entry.trace.c_str());
  }
  auto copy = listeners_;  // a listener may remove itself
  // The copy also means that a listener removed by an earlier one still gets this entry.
  for (auto& s : copy) s.fn(entry);
}

}  // namespace engine
