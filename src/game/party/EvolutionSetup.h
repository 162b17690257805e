#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Engine;
class GameObject;
class JsonWriter;
}  // namespace engine

namespace game {

class EvolutionManager;
class GameController;
struct PartContext;
class Zephlet;

struct EvolutionOptions {
  // The player's party; read at each check, so its owner may change.
  std::function<std::vector<Zephlet>*()> party;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> camera;  // the world camera, zoomed and moved
};

// Makes the evolution manager and plugs the party's evolution hooks: the check after a won
// battle and an evolution item used on a member.
EvolutionManager& InstallEvolution(engine::Engine& engine, GameController& controller,
                                   EvolutionOptions options);

// "evolution": {active, species: the evolving monster's species or null}.
void WriteEvolutionDump(const EvolutionManager* manager, engine::JsonWriter& out);

// The evolution manager over the context's party, player and camera, and its dump.
bool InstallEvolution(PartContext& context);

}  // namespace game
