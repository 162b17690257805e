#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputAction;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Inventory;
class InventoryUI;
class PlayerController;
struct ItemSlot;

// One place of the hot bar.
struct HotBarItem {
  engine::Ref<engine::UiImage> itemImg;
  engine::Ref<engine::UiText> itemAmt;
  engine::Ref<engine::UiImage> border;
  int buttonID = 0;
  const ItemSlot* currSlot = nullptr;
};

// The row of places along the bottom. A bag slot sits on place k when its hotbarSlotID is k;
// the selected place (the player's currHotBarSelection, saved as "HotBar") is the item in
// hand. Places are looked up in the bag every time, so a slot that left the bag is never
// held.
class HotBarMenu : public engine::Component {
 public:
  static constexpr int kPlaces = 8;
  static constexpr const char* kSlotSprite = "ui_hotbar_slot";
  static constexpr const char* kSelectedSprite = "ui_hotbar_selected";

  std::vector<HotBarItem> hotBarItems;
  engine::Ref<Inventory> bag;
  engine::Ref<PlayerController> player;
  // A place's key does what a click on the place does (with the bag open, it places).
  engine::Ref<InventoryUI> menu;
  bool isOpen = true;

  // The "HotBar" map's actions: Place1-Place8 (keys 1-8) pick a place and NextPlace and
  // PreviousPlace (the pad's shoulders) step through the filled ones, in free roam and never
  // while a text field is being typed into.
  void Start() override;
  void Update() override;

  int Selection() const;
  void SetSelection(int place);
  void SetAllHotBarItems();
  const ItemSlot* GetCurrentHotBarItem() const;
  const ItemSlot* SlotOnPlace(int place) const;
  int GetFirstEmptyHBSlot() const;
  // With the bag open, puts the bag's selected slot on the place (none: leaves it);
  // otherwise picks the place, or empties the hand when it is empty or already picked.
  void HotBarSortClicked(int barID, bool bagOpen, ItemSlot* selectedSlot);
  void CloseHotBar();
  // The next (step 1) or previous (-1) place that holds an item, in hand.
  void CyclePlace(int step);

 private:
  bool KeysAllowed() const;
  void PickPlace(int place);
  std::array<engine::InputAction*, kPlaces> placeActions_{};
  engine::InputAction* nextAction_ = nullptr;
  engine::InputAction* previousAction_ = nullptr;
};

}  // namespace game
