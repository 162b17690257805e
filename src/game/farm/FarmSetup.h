#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class JsonWriter;
class Templates;
}  // namespace engine

namespace game {

class BuildMenu;
class FarmManager;
class ItemDatabase;
struct PartContext;

// The build menu's canvas (hidden), one entry per build item of the database.
BuildMenu& BuildBuildMenu(engine::Engine& engine, const ItemDatabase& db);

// farm {plots, breakables, records} and drops, as keys of the object being written.
void WriteFarmDump(const FarmManager& farm, engine::JsonWriter& out);

// A tester's crops or breakables record, through the save's own readers (a bad entry is
// skipped and logged, as a save's would be).
void ApplyTesterFarm(FarmManager& farm, std::string_view crops, std::string_view breakables);

// The farm data and its map objects ("ForageObject", "ForageHelper", "CuttableTree"), after
// the item database and before the maps.
bool InstallFarmMapObjects(PartContext& context);
// The same types with their keys, as bare markers: for a world built without the farm.
void DeclareFarmObjectTypes(engine::Templates& templates);

// After the items: the farm data, its plots and breakables, the drops, the tool beside the
// player, the turn of the day, the dig, the "farm" save section and the dump.
bool InstallFarm(PartContext& context);

}  // namespace game
