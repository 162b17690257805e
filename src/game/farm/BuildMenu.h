#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class BuildItem;
class FarmManager;
class GameController;

// Turns materials into build items: one entry per item of the "buildables" list with the
// held count, the selected one's name, description and costs, and the Build button shown
// only when every cost is held. Opened from the watch's Build button on the farm maps; its
// own mode (Building), closed by Back or Menu.
class BuildMenu : public engine::Component {
 public:
  engine::Ref<FarmManager> farm;
  GameController* controller = nullptr;
  engine::Ref<engine::GameObject> root;
  std::vector<engine::Ref<engine::UiButton>> entries;
  std::vector<engine::Ref<engine::UiText>> amounts;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> descText;
  engine::Ref<engine::UiText> costText;
  engine::Ref<engine::GameObject> buildButton;
  int currBuildIndex = -1;

  bool IsOpen() const;
  void OpenBuildMenu();
  void CloseBuildMenu();
  // Selects the entry; true when every cost is held.
  bool CheckIfHasAllItems(int index);
  // Makes one of the selected item from its costs; a first one goes on the hot bar.
  bool AddBuildItem();

 private:
  const BuildItem* Item(int index) const;
  void RefreshAmounts();
};

}  // namespace game
