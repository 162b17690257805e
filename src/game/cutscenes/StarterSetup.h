#pragma once

#include <memory>

namespace engine {
class Engine;
class Templates;
}  // namespace engine

namespace game {

struct PartContext;
struct StarterLinks;
class ZephletDatabase;

// The starter traps' map type ("FirstMonster": a species and its saveIndex); each trap holds
// a newborn of its species at the starter level.
std::shared_ptr<StarterLinks> RegisterStarterTemplates(
    engine::Engine& engine, std::shared_ptr<const ZephletDatabase> zephlets);
void DeclareStarterObjectTypes(engine::Templates& templates);

// Before the world: the traps' map type.
bool InstallStarterMapObjects(PartContext& context);
// Once the party and its info menu exist: what the traps reach, and the dump's "story".
bool InstallStarters(PartContext& context);

}  // namespace game
