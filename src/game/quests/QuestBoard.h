#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"

namespace game {

class QuestBook;

// What the boards reach once the quest list exists (made after the maps).
struct QuestLinks {
  engine::Ref<QuestBook> book;
};

// A notice board that gives one quest, shows its progress and takes it in.
class QuestBoard : public engine::Component, public Interactable {
 public:
  static constexpr const char* kTemplate = "QuestBoard";
  static constexpr const char* kIcon = "ui_icon_look";
  static constexpr const char* kNothing =
      "Quests and Jobs will appear here when your popularity in town increases.";
  static constexpr const char* kThanks = "Thank you for your help!";

  std::string quest;  // the quest's name; "" for a board with none yet
  std::shared_ptr<QuestLinks> links;

  static std::string OfferText(const std::string& name, const std::string& description);
  static std::string ProgressText(const std::string& name, int have, int need);

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

 private:
  static engine::Co InteractCo(engine::Ref<QuestBoard> self);
};

}  // namespace game
