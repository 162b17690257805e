/*
 * Provides items and a log collector for item tests without reading content files. SmallDb fills
 * an ItemDatabase list by list, and an item's code is its list's letter followed by its index, so
 * the order of the push_back calls decides which code a test has to use. Inventory slots point to
 * these items, so a SmallDb has to outlive the inventories filled from it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/items/ItemDatabase.h"
#include "game/items/MiscItem.h"
#include "game/items/RecoveryItem.h"
#include "game/items/ToolBase.h"
#include "game/items/ZephRingItem.h"

namespace itemtest {

// T has to derive from game::ItemBase. The result is a base pointer, so callers cast back to T to
// set its own fields.
template <typename T>
std::unique_ptr<game::ItemBase> Make(const std::string& name, game::ItemType type) {
  auto item = std::make_unique<T>();
  item->itemName = name;
  item->assetName = name;
  item->itemType = type;
  item->icon = "item_stone";
  return item;
}

// A small database: tools t0 (axe) and t1 (hammer), potions p0 (a 20 HP tonic) and p1
// (antidote), materials a0..a4, misc m0 (a catching card); enough materials for a full bag
// through `Filler`.
struct SmallDb {
  game::ItemDatabase db;
  SmallDb() {
    std::vector<std::unique_ptr<game::ItemBase>> tools;
    for (auto [name, type] :
         {std::pair{"Axe", game::ToolType::Axe}, std::pair{"Hammer", game::ToolType::Hammer}}) {
      auto t = Make<game::ToolBase>(name, game::ItemType::Tool);
      static_cast<game::ToolBase&>(*t).toolType = type;
      tools.push_back(std::move(t));
    }
    db.SetList(game::ItemDatabase::tools, std::move(tools));
    std::vector<std::unique_ptr<game::ItemBase>> potions;
    auto tonic = Make<game::RecoveryItem>("Tonic", game::ItemType::Potion);
    static_cast<game::RecoveryItem&>(*tonic).hpAmount = 20;
    potions.push_back(std::move(tonic));
    auto antidote = Make<game::RecoveryItem>("Antidote", game::ItemType::Potion);
    static_cast<game::RecoveryItem&>(*antidote).status = game::ConditionID::psn;
    potions.push_back(std::move(antidote));
    db.SetList(game::ItemDatabase::potions, std::move(potions));
    std::vector<std::unique_ptr<game::ItemBase>> mats;
    // Codes a0 to a39 are more than the 30 positions of an inventory, so a test can fill one and
    // have items left over.
    for (int i = 0; i < 40; ++i)
      mats.push_back(Make<game::MiscItem>("Mat" + std::to_string(i), game::ItemType::Misc));
    db.SetList(game::ItemDatabase::material, std::move(mats));
    std::vector<std::unique_ptr<game::ItemBase>> misc;
    misc.push_back(Make<game::ZephRingItem>("Card", game::ItemType::CIM));
    db.SetList(game::ItemDatabase::misc, std::move(misc));
  }
  // The code has to exist, because GetItemType answers an unknown one with null. Tests of missing
  // codes ask db directly.
  const game::ItemBase& Item(const std::string& code) const { return *db.GetItemType(code); }
  const game::ItemBase& Filler(int i) const { return Item("a" + std::to_string(i)); }
};

// The listener captures this, so the object has to stay where it was built; tests keep it as a
// local and pass the address of log.
struct LogLines {
  engine::Log log;
  std::vector<std::string> lines;
  LogLines() {
    log.AddListener([this](const engine::LogEntry& e) { lines.push_back(e.message); });
  }
};

}  // namespace itemtest
