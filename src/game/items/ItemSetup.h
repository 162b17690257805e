#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class JsonWriter;
class Templates;
}  // namespace engine

namespace game {

class GameController;
class ItemDatabase;
class ItemSystem;
class MoveDatabase;
struct PartContext;
class PlayerController;
class Zephlet;

struct ItemOptions {
  // The monsters items are used on, until a party exists.
  std::function<std::vector<Zephlet>*()> party;
};

// The item database, loaded, in the engine's active scene, and the templates the maps and
// the chests record make (a pickup, a storage chest). Before the maps are built. Throws
// ContentError on bad content.
ItemDatabase& CreateItemDatabase(engine::Engine& engine, const std::string& itemsFile,
                                 const MoveDatabase& moves);
// The map objects of this part with their keys, made as bare markers: for a world built
// without the items (a test's).
void DeclareItemObjectTypes(engine::Templates& templates);

// The bag on the player, the shipping chest, the chests' parent, the bag menu and the hot
// bar, all plugged into the controller's hooks (the bag calls of the core, the game window's
// bag menu) and the player's held-item picture. After the world is made.
ItemSystem& InstallItemHooks(engine::Engine& engine, GameController& controller,
                             PlayerController& player, ItemDatabase& db,
                             const ItemOptions& options);

// The new game's items: the six starting tools on the first hot-bar places and the chest in
// the player's house.
void SetNewGameItems(ItemSystem& items);

// "CODE:N[,CODE:N...]" with codes as the slot record writes them, or item names; false with
// a message naming the entry.
bool FillBag(ItemSystem& items, std::string_view text, std::string& error);

// bag [{code, name, qty, pos}] and hotBar {selected, slots [{place, code}]}, as keys of the
// object being written.
void WriteItemsDump(const ItemSystem& items, engine::JsonWriter& out);

// The item database and its map objects ("Pickup", "StorageChest"), before the world.
bool InstallItemMapObjects(PartContext& context);
// After the world, the party and the battle: the bag and chests on the player, the pop-up,
// the new game's items, the save's records, the battle's bag and the dump.
bool InstallItems(PartContext& context);
// Once the battle exists: its Bag action opens the bag (items sees the battle, not the other
// way round).
bool InstallBattleBag(PartContext& context);

}  // namespace game
