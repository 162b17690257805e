#include "engine/app/LocalDate.h"

#include <ctime>

namespace engine {

LocalDate SystemLocalDate() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  // The reentrant form: std::localtime shares one buffer between threads.
  if (!localtime_r(&now, &parts)) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace engine
