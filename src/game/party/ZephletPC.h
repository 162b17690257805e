#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"

namespace game {

class CloudMenu;
class PartyScreen;

// What the storage terminals reach once the party's menus exist (made after the maps).
struct PartyLinks {
  engine::Ref<PartyScreen> screen;
  engine::Ref<CloudMenu> cloud;
};

// A storage terminal: the cloud's list, depositing from the party, or nothing.
class ZephletPC : public engine::Component, public Interactable {
 public:
  static constexpr const char* kTemplate = "ZephletPC";
  static constexpr const char* kIcon = "ui_icon_look";
  static constexpr const char* kAccessing = "Accessing Zephlet Cloud...";
  static constexpr const char* kEmpty = "No Zephlets in storage";

  std::shared_ptr<PartyLinks> links;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

 private:
  static engine::Co InteractCo(engine::Ref<ZephletPC> self);
};

}  // namespace game
