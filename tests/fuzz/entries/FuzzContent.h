#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "game/zephlets/SkillTree.h"
#include "game/zephlets/ZephletDatabase.h"

namespace fuzz {

// The shipped monster content, loaded once: loaders and records that refer to species,
// moves and skill trees read the fuzzed bytes against it.
struct ShippedContent {
  game::ZephletDatabase db;
  std::vector<std::unique_ptr<game::SkillTree>> trees;

  static const ShippedContent& Get();
};

// A log that keeps quiet (without a listener errors would echo to stderr on every input).
engine::Log& QuietLog();

}  // namespace fuzz
