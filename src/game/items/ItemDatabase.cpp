/*
 * Owns the game's items in separate lists and turns saved codes back into items. Loading or
 * replacing a list ends in a renumbering, which derives each item's id and code from its place; a
 * lookup reverses that by splitting a code into list letter and index. Callers get plain pointers
 * to items the lists own, so a pointer is good only as long as its item stays in its list.
 */
#include "game/items/ItemDatabase.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/render/SpriteCatalog.h"
#include "game/items/ItemLoader.h"

namespace game {

ItemDatabase* ItemDatabase::idb = nullptr;

namespace {

// In the order of the List enum, as are the letters below, because one list number indexes both:
// plants is 7, so its name is "plants" and its letter 'l'.
constexpr std::array<std::string_view, ItemDatabase::ListCount> kListNames{
    "tools",  "seeds",    "food",   "misc", "buildables", "potions", "evolve",
    "plants", "material", "cooked", "fish", "tech",       "quest"};
// Each letter must stay unique, since ListOfLetter takes the first match.
constexpr std::string_view kListLetters = "tsfmbpelacihq";

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte
           // can be.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view ItemDatabase::ListName(int list) {
  return kListNames[static_cast<size_t>(list)];
}

char ItemDatabase::ListLetter(int list) {
  return kListLetters[static_cast<size_t>(list)];
}

int ItemDatabase::ListOfLetter(char letter) {
  const size_t at = kListLetters.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void ItemDatabase::Awake() {
  idb = this;
}

void ItemDatabase::OnDestroy() {
  // A second database may have taken over the pointer since, and then it must stay.
  if (idb == this) idb = nullptr;
}

void ItemDatabase::Load(const std::string& file, const MoveDatabase& moves) {
  ItemLoader::Load(engine::DataNode::LoadFile(file), moves, lists_);
  Number();
}

void ItemDatabase::SetList(int list, std::vector<std::unique_ptr<ItemBase>> items) {
  // The list's former items are destroyed here, so slots or pickups must not still point at them.
  lists_[static_cast<size_t>(list)] = std::move(items);
  Number();
}

void ItemDatabase::Number() {
  for (int l = 0; l < ListCount; ++l) {
    auto& list = lists_[static_cast<size_t>(l)];
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->itemID = static_cast<int>(i);
      list[i]->itemCode = ListLetter(l) + std::to_string(i);
    }
  }
}

const ItemBase* ItemDatabase::GetItemType(std::string_view data) const {
  if (data.empty()) {
    if (log) log->Info("empty item String");
    return nullptr;
  }
  // "b4" gives letter b, list 4, and index 4, the same item StorageChest returns.
  const int list = ListOfLetter(data[0]);
  int index = -1;
  if (list < 0 || !engine::TryParseInt(data.substr(1), index) || index < 0) return nullptr;
  const auto& items = lists_[static_cast<size_t>(list)];
  return static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].get()
                                                   : nullptr;
}

// Lists are searched in enum order, so when two items share a name the one in the earlier list
// wins.
const ItemBase* ItemDatabase::FindByName(std::string_view name) const {
  for (const auto& list : lists_) {
    for (const auto& item : list) {
      if (SameName(item->itemName, name) || SameName(item->assetName, name)) return item.get();
    }
  }
  return nullptr;
}

int ItemDatabase::ItemCount() const {
  int n = 0;
  for (const auto& list : lists_) n += static_cast<int>(list.size());
  return n;
}

const ItemBase* ItemDatabase::StorageChest() const {
  const auto& list = lists_[buildables];
  return list.size() > kStorageChestIndex ? list[kStorageChestIndex].get() : nullptr;
}

void ItemDatabase::CheckIcons(const engine::SpriteCatalog& sprites, const std::string& file) const {
  for (int list = 0; list < ListCount; ++list) {
    const auto& items = lists_[static_cast<size_t>(list)];
    for (size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = *items[i];
      // An item without an icon name passes; the first one whose icon has no frame stops the
      // check.
      if (item.icon.empty() || sprites.FindFrame(item.icon) >= 0) continue;
      throw engine::ContentError(file + ": " + std::string(ListName(list)) + "[" +
                                 std::to_string(i) + "] (" + item.itemName + "): icon \"" +
                                 item.icon + "\" is in no atlas");
    }
  }
}

}  // namespace game
