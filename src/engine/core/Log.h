#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// In rising order of weight.
enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string trace;  // where an exception came from; empty for plain lines
};

// The program's log. Listeners see every line; the error window and the headless dump
// are listeners. Without listeners, warnings and errors still go to stderr so nothing is
// lost. A line costs no allocation once the line buffer has grown to it.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  int AddListener(Listener l);
  void RemoveListener(int id);

  void Info(std::string_view message);
  void Warning(std::string_view message);
  void Error(std::string_view message);
  void Exception(std::string_view message, std::string_view trace);

  // Writes lines of at least the echo level to stderr as well (the console of a desktop
  // build); the level starts at Warning, so info lines stay quiet unless asked for.
  void SetEcho(bool echo) { echo_ = echo; }
  void SetEchoLevel(LogLevel level) { echoLevel_ = level; }

 private:
  void Emit(LogLevel level, std::string_view message, std::string_view trace);
  void Dispatch(const LogEntry& entry);
  struct Slot {
    int id;  // 0 once removed while a line is sent; erased after it
    Listener fn;
  };
  // A deque: a listener added while a line is sent leaves the running one in place.
  std::deque<Slot> listeners_;
  LogEntry line_;  // reused by every line but one logged from inside a listener
  int depth_ = 0;
  int lastId_ = 0;
  bool echo_ = false;
  LogLevel echoLevel_ = LogLevel::Warning;
};

}  // namespace engine
