#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
class Templates;
}  // namespace engine

namespace game {

class ItemDatabase;
class ZephletDatabase;
struct NpcServices;
struct PartContext;

// The "Townsperson" type from data/townspeople.json; a content error is thrown.
void RegisterNpcObjectTypes(engine::Engine& engine, const ItemDatabase* items,
                            const ZephletDatabase& zephlets, const std::string& contentDir,
                            std::shared_ptr<NpcServices> services);

// The "Townsperson" map object type (its key: "npc", an id of data/townspeople.json), after
// the item database and before the maps are built.
bool InstallNpcMapObjects(PartContext& context);
// The townspeople's manager once the bag, the party and the battle exist: the clock's
// schedule tick, the maps' placing at set-up, the "npcs" save section, the dump's "npcs" and
// "emojis".
bool InstallNpcs(PartContext& context);
// The type alone, for test worlds built without this part.
void DeclareNpcObjectTypes(engine::Templates& templates);

}  // namespace game
