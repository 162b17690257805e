/*
 * Turns each logged message into an entry, echoes it to stderr when the settings ask for it, and
 * passes it to the listeners in the order they were added. The depth counter tells whether a line
 * is being sent; while it is, removed listeners are only marked, so the loop's indices stay valid.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

int Log::AddListener(Listener l) {
  // Ids start at 1, which leaves 0 free as the mark of a removed slot.
  listeners_.push_back({++lastId_, std::move(l)});
  return lastId_;
}

void Log::RemoveListener(int id) {
  for (Slot& s : listeners_)
    if (s.id == id) s.id = 0;
  if (depth_ == 0) std::erase_if(listeners_, [](const Slot& s) { return s.id == 0; });
}

void Log::Info(std::string_view message) {
  Emit(LogLevel::Info, message, {});
}

void Log::Warning(std::string_view message) {
  Emit(LogLevel::Warning, message, {});
}

void Log::Error(std::string_view message) {
  Emit(LogLevel::Error, message, {});
}

void Log::Exception(std::string_view message, std::string_view trace) {
  Emit(LogLevel::Exception, message, trace);
}

namespace {

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
    case LogLevel::Exception:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Emit(LogLevel level, std::string_view message, std::string_view trace) {
  // A listener is logging: line_ is still being read by the outer Dispatch, so this line gets an
  // entry of its own.
  if (depth_ > 0) {
    Dispatch({level, std::string(message), std::string(trace)});
    return;
  }
  line_.level = level;
  line_.message.assign(message);
  line_.trace.assign(trace);
  ++depth_;
  Dispatch(line_);
  --depth_;
  std::erase_if(listeners_, [](const Slot& s) { return s.id == 0; });
}

void Log::Dispatch(const LogEntry& entry) {
  // With echo on, only the level decides. With it off, a warning is printed only while the
  // listener list is empty.
  const bool echo =
      echo_ ? entry.level >= echoLevel_ : entry.level >= LogLevel::Warning && listeners_.empty();
  if (echo) {
    std::fprintf(stderr, "%s%s%s%s\n", Prefix(entry.level), entry.message.c_str(),
                 entry.trace.empty() ? "" : "\n  at ", entry.trace.c_str());
  }
  // Only the listeners there when the line came; one removed meanwhile is skipped.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i)
    if (listeners_[i].id != 0) listeners_[i].fn(entry);
}

}  // namespace engine
