#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string trace;  // where an exception came from; empty for plain lines
};

// The program's log. Listeners see every line; the error window and the headless dump
// are listeners. Without listeners, errors still go to stderr so nothing is lost.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  int AddListener(Listener l);
  void RemoveListener(int id);

  void Info(std::string_view message);
  // Something the player should know that does not stop the game (no sound device).
  void Warning(std::string_view message);
  void Error(std::string_view message);
  void Exception(std::string_view message, std::string_view trace);

  // Writes lines to stderr as well (the platform log of a desktop build).
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  void Emit(LogEntry entry);
  struct Slot {
    int id;
    Listener fn;
  };
  std::vector<Slot> listeners_;
  int lastId_ = 0;
  bool echo_ = false;
};

}  // namespace engine
