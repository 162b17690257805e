#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/items/ItemBase.h"

namespace engine {
class Log;
}

namespace engine {
class SpriteCatalog;
}  // namespace engine

namespace game {

class MoveDatabase;

// Every item in thirteen lists. An item's code is its list's letter and its index there,
// and saved records hold codes, so every list's order is part of the save format.
class ItemDatabase : public engine::Component {
 public:
  static constexpr int ListCount = 13;
  // Index of the storage chest's build item in the buildables list.
  static constexpr int kStorageChestIndex = 4;
  enum List {
    tools,
    seeds,
    food,
    misc,
    buildables,
    potions,
    evolve,
    plants,
    material,
    cooked,
    fish,
    tech,
    quest
  };

  static ItemDatabase* idb;

  static std::string_view ListName(int list);
  static char ListLetter(int list);
  // -1 for a letter that names no list.
  static int ListOfLetter(char letter);

  void Awake() override;
  void OnDestroy() override;

  // Fills the lists from contentDir/data/items.json (moves for the discs); a ContentError
  // names the file, the entry and the key.
  void Load(const std::string& file, const MoveDatabase& moves);
  // Every item's icon is a frame of the atlases: a content error names file and item else.
  void CheckIcons(const engine::SpriteCatalog& sprites, const std::string& file) const;
  // Takes items already made (tests, tools); numbers them.
  void SetList(int list, std::vector<std::unique_ptr<ItemBase>> items);
  // Gives every item its id and code, list by list;.
  void Number();

  // The item of a code; null for an empty code (traced), an unknown letter or an index
  // past its list.
  const ItemBase* GetItemType(std::string_view data) const;
  // By item name or asset name, ignoring case; null when none.
  const ItemBase* FindByName(std::string_view name) const;
  const std::vector<std::unique_ptr<ItemBase>>& Items(int list) const { return lists_[list]; }
  int ItemCount() const;
  const ItemBase* StorageChest() const;

  engine::Log* log = nullptr;  // where lookups of empty codes are traced

 private:
  std::array<std::vector<std::unique_ptr<ItemBase>>, ListCount> lists_;
};

}  // namespace game
