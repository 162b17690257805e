#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace game {

struct GameHooks;

// The bag of items lost when passing out, left where it happened. Its contents are the
// slot-list record; the player picks it up through the interaction methods below.
class DeathPack : public engine::Component {
 public:
  static constexpr int kUseIcon = 1;

  std::string slotData;

  bool CanInteract() const { return true; }
  bool ReturnToFreeRoam() const { return true; }
  int InteractImg() const { return kUseIcon; }
  // The retrieval: take all, choose, or leave it.
  engine::Co Interact();

  // Slots in the pack; a core without the items counts any record as one.
  int SlotCount(const GameHooks& hooks) const;

 private:
  static engine::Co InteractCo(engine::Ref<DeathPack> self);
  static void TakeAll(DeathPack& pack, const GameHooks& hooks);
};

}  // namespace game
