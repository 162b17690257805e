#pragma once

#include <string_view>

namespace engine {

class Log;

// Store messages go to the engine log; with no log (early start-up) they still reach stderr.
void ReportStoreError(Log* log, std::string_view message);
void ReportStoreInfo(Log* log, std::string_view message);

}  // namespace engine
