#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"

namespace zephtest {

// The small species, move and tree set in this folder's data/.
inline game::ZephletDatabase LoadTestDb() {
  return game::ZephletDatabase::Load(game::ZephletDatabase::Files{
      ZEPH_TEST_DATA_DIR "/species.json", ZEPH_TEST_DATA_DIR "/moves.json",
      ZEPH_TEST_DATA_DIR "/skilltrees.json"});
}

// Every line the log received.
struct LogCapture {
  engine::Log log;
  std::vector<std::string> lines;
  LogCapture() {
    log.AddListener([this](const engine::LogEntry& e) { lines.push_back(e.message); });
  }
  bool Saw(const std::string& part) const {
    for (auto& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// A monster with fixed aptitudes and no draws: species at a level, Init'ed.
inline game::Zephlet MakeMon(const game::ZephletBase& base, int level,
                             game::Zephlet::Aptitudes apt = {0, 0, 0, 0, 0, 0}) {
  game::Zephlet mon(base, level);
  mon.AddAptitudeStats(apt);
  engine::ScriptedRandom none;  // Init must not draw once aptitudes are set
  mon.Init(none);
  return mon;
}

inline std::vector<std::string> Messages(const game::Zephlet& mon) {
  return {mon.StatusChanges.begin(), mon.StatusChanges.end()};
}

}  // namespace zephtest
