#pragma once

namespace game {

// Keys of the saved game that the items own.
struct ItemStoreKeys {
  static constexpr const char* kInventory = "Inventory";
  static constexpr const char* kShippingChest = "ShippingChest";
  static constexpr const char* kChests = "Chests";
  static constexpr const char* kHotBar = "HotBar";
};

}  // namespace game
