/*
 * Writes store messages to the log; without one, errors go to stderr.
 */
#include "engine/store/StoreReport.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void ReportStoreError(Log* log, std::string_view message) {
  if (log) {
    log->Error(message);
    return;
  }
  // A string_view need not end in a null, which %s needs.
  std::string line(message);
  std::fprintf(stderr, "error: %s\n", line.c_str());
}

void ReportStoreInfo(Log* log, std::string_view message) {
  if (log) log->Info(message);
}

}  // namespace engine
