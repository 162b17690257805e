#pragma once

#include <string>

namespace engine {
class Engine;
class Templates;
}  // namespace engine

namespace game {

struct PartContext;
class ZephletDatabase;

// The battle's map objects, registered before the maps are built. A "Trainer" names a trainer
// of data/trainers.json by its "trainer" property; the template makes its figure, party,
// exclamation mark and field of view. A "MapMonster" is a species' figure that walks its
// "pattern" ("x,y;x,y...", one step a walk) or, with "random", a random step, pausing
// "pause" seconds between walks. Register throws ContentError on bad trainer content.
class BattleTemplates {
 public:
  static constexpr const char* kTrainer = "Trainer";
  static constexpr const char* kMapMonster = "MapMonster";
  static constexpr const char* kExclaimSprite = "emoji_exclaim_0";
  static constexpr int kWalkFrames = 4;

  static void Register(engine::Engine& engine, const ZephletDatabase& db,
                       const std::string& contentDir);
  // The same types with their keys, made as bare markers: for a world built without the
  // battles (a test's).
  static void Declare(engine::Templates& templates);
};

// The trainers and map monsters of the maps, before the world is built.
bool InstallBattleMapObjects(PartContext& context);

}  // namespace game
