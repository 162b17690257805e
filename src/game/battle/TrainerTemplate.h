#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class ZephletDatabase;

// Registers the "Trainer" template before the maps are built: a map's Trainer object names a
// trainer of data/trainers.json by its "trainer" property, and the template makes its figure,
// party, exclamation mark and field of view. Throws ContentError on bad content.
class TrainerTemplate {
 public:
  static constexpr const char* kName = "Trainer";
  static constexpr const char* kExclaimSprite = "emoji_exclaim_0";
  static constexpr int kWalkFrames = 4;

  static void Register(engine::Engine& engine, const ZephletDatabase& db,
                       const std::string& contentDir);
};

}  // namespace game
