/*
 * Ties the bag's slots to the places of the hot bar and decides which item the player holds. Keys
 * read in Update go through PickPlace or CyclePlace and end, like clicks, in HotBarSortClicked,
 * which changes the selection or a slot's place and then redraws the bar. The selection itself
 * lives in the PlayerController, and the contents are looked up in the bag by hotbarSlotID.
 */
#include "game/items/HotBarMenu.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemBase.h"
#include "game/world/PlayerController.h"

namespace game {

int HotBarMenu::Selection() const {
  const PlayerController* p = player.Get();
  return p ? p->currHotBarSelection : -1;
}

void HotBarMenu::SetSelection(int place) {
  if (PlayerController* p = player.Get()) p->currHotBarSelection = place;
}

const ItemSlot* HotBarMenu::SlotOnPlace(int place) const {
  const Inventory* b = bag.Get();
  // Slots off the bar carry -1, the same number as an empty hand, so without the test on place an
  // empty hand would match one of them.
  if (!b || place < 0) return nullptr;
  const ItemSlot* found = nullptr;
  for (const auto& s : b->slots()) {
    if (s->hotbarSlotID == place && s->quantity > 0) found = s.get();  // the last one wins
  }
  return found;
}

const ItemSlot* HotBarMenu::GetCurrentHotBarItem() const {
  return SlotOnPlace(Selection());
}

int HotBarMenu::GetFirstEmptyHBSlot() const {
  for (int k = 0; k < kPlaces; ++k) {
    if (!SlotOnPlace(k)) return k;
  }
  return -1;
}

void HotBarMenu::SetAllHotBarItems() {
  const int selected = Selection();
  for (HotBarItem& place : hotBarItems) {
    const ItemSlot* slot = SlotOnPlace(place.buttonID);
    place.currSlot = slot;
    if (engine::UiImage* img = place.itemImg.Get()) {
      img->gameObject().SetActive(slot != nullptr);
      if (slot) img->sprite = slot->item->GetItemImage();
    }
    if (engine::UiText* amt = place.itemAmt.Get()) {
      amt->text = slot && !slot->item->IsTool() ? std::to_string(slot->quantity) : "";
    }
    if (engine::UiImage* border = place.border.Get()) {
      // An empty place is drawn plain even when it is the selected one.
      border->sprite = slot && place.buttonID == selected ? kSelectedSprite : kSlotSprite;
    }
  }
}

void HotBarMenu::HotBarSortClicked(int barID, bool bagOpen, ItemSlot* selectedSlot) {
  if (barID < 0 || barID >= kPlaces) return;
  if (bagOpen) {
    if (selectedSlot) {
      if (Inventory* b = bag.Get()) {
        // Whatever sat on this place is taken off first, so the place ends with one slot. The
        // chosen slot's former place empties by itself, since a slot stores one place number.
        for (const auto& s : b->slots()) {
          if (s->hotbarSlotID == barID) s->hotbarSlotID = -1;
        }
      }
      selectedSlot->hotbarSlotID = barID;
    }
  } else if (!SlotOnPlace(barID) || Selection() == barID) {
    SetSelection(-1);
  } else {
    SetSelection(barID);
  }
  SetAllHotBarItems();
  if (PlayerController* p = player.Get()) p->CheckIfCanInteractObject(nullptr);
}

bool HotBarMenu::KeysAllowed() const {
  const GameController* gc = GameController::Instance;
  return gc && gc->state() == GameState::FreeRoam && !engine().ui().IsEditingText();
}

void HotBarMenu::Start() {
  const engine::Input& in = engine().input();
  // Places count from 0 but the actions from 1: place 0 is read from "Place1", place 7 from
  // "Place8".
  for (int k = 0; k < kPlaces; ++k)
    placeActions_[static_cast<size_t>(k)] =
        in.FindAction("PlayerInputActions.HotBar/Place" + std::to_string(k + 1));
  nextAction_ = in.FindAction("PlayerInputActions.HotBar/NextPlace");
  previousAction_ = in.FindAction("PlayerInputActions.HotBar/PreviousPlace");
}

void HotBarMenu::Update() {
  if (!KeysAllowed()) return;
  for (int k = 0; k < kPlaces; ++k) {
    const engine::InputAction* a = placeActions_[static_cast<size_t>(k)];
    if (a && a->WasPressedThisFrame()) {
      PickPlace(k);
      // One pick a frame: the lowest pressed place wins, and a place key beats the step actions.
      return;
    }
  }
  if (nextAction_ && nextAction_->WasPressedThisFrame()) {
    CyclePlace(1);
  } else if (previousAction_ && previousAction_->WasPressedThisFrame()) {
    CyclePlace(-1);
  }
}

void HotBarMenu::PickPlace(int place) {
  if (InventoryUI* m = menu.Get()) {
    m->HotBarClicked(place);
  } else {
    HotBarSortClicked(place, false, nullptr);
  }
}

void HotBarMenu::CyclePlace(int step) {
  // With an empty hand the walk starts just outside the row: from -1 a step of 1 reaches place 0
  // first, from 8 a step of -1 reaches place 7.
  const int from = Selection() < 0 ? (step > 0 ? -1 : kPlaces) : Selection();
  for (int i = 1; i <= kPlaces; ++i) {
    // The second modulo is for negative sums, as % keeps the sign in C++: from 0 with step -1, -1
    // % 8 is -1, plus 8 gives 7. Eight steps look at each place once, the starting one last.
    const int place = ((from + step * i) % kPlaces + kPlaces) % kPlaces;
    if (!SlotOnPlace(place)) continue;
    // Already in hand (the only filled place): a second pick would empty the hand.
    if (place != Selection()) HotBarSortClicked(place, false, nullptr);
    return;
  }
}

void HotBarMenu::CloseHotBar() {
  isOpen = false;
  gameObject().SetActive(false);
}

}  // namespace game
