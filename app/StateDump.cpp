/*
 * Gathers log entries of level Error and above from construction on, and writes them as JSON
 * together with the frame count, the time and the registered sections, in the order they were
 * added.
 */
#include "app/StateDump.h"

#include <fstream>

namespace app {

StateDump::StateDump(engine::Engine& engine) : engine_(engine) {
  listener_ = engine_.log().AddListener([this](const engine::LogEntry& e) {
    if (e.level < engine::LogLevel::Error) return;
    errors_.push_back(e.trace.empty() ? e.message : e.message + " (" + e.trace + ")");
  });
}

StateDump::~StateDump() {
  // The listener captures this, so it must go before the object does.
  engine_.log().RemoveListener(listener_);
}

std::string StateDump::Write() const {
  engine::JsonWriter w;
  w.BeginObject();
  w.Field("frame", static_cast<long long>(engine_.time().frameCount));
  w.Field("time", static_cast<float>(engine_.time().time));
  w.Key("log").BeginArray();
  for (auto& e : errors_) w.String(e);
  w.EndArray();
  // Sections write into the still open root object.
  for (auto& s : sections_) s(w);
  w.EndObject();
  return w.str();
}

bool StateDump::WriteFile(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << Write();
  if (!out) {
    error = "cannot write the state dump to \"" + path + "\"";
    return false;
  }
  return true;
}

}  // namespace app
