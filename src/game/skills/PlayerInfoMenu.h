#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class JsonWriter;
class UiImage;
class UiSelectable;
class UiText;
}  // namespace engine

namespace game {

class Inventory;
class PlayerController;
class SaveLoad;

// The player's information on four pages: the player (name, money, energy, day), the
// passport's stamps, the life skills with their levels and bars, and the tools with theirs.
class PlayerInfoMenu : public engine::Component {
 public:
  static constexpr int kPages = 4;
  static constexpr int kStamps = 6;

  // Widgets, made by the set-up.
  engine::Ref<engine::GameObject> root;
  std::vector<engine::Ref<engine::GameObject>> infoMenus;
  engine::Ref<engine::UiText> playerName, goldText, timePlayedText, vitalsText;
  engine::Ref<engine::UiImage> vitalBar, playerImg;
  std::vector<engine::Ref<engine::UiImage>> stamps;
  std::vector<engine::Ref<engine::UiImage>> lifeSkillsBars;
  std::vector<engine::Ref<engine::UiText>> lsLevelTexts;
  std::vector<engine::Ref<engine::UiImage>> toolImgs;
  std::vector<engine::Ref<engine::UiText>> toolLevelTexts;
  engine::Ref<engine::UiSelectable> firstSelected;
  engine::Ref<engine::UiText> pageTitle;
  // What it reads.
  engine::Ref<PlayerController> player;
  engine::Ref<Inventory> bag;
  SaveLoad* saves = nullptr;
  // Earned stamps (non-zero); nothing earns one yet.
  std::vector<int> passports = std::vector<int>(kStamps, 0);

  int currMenu = 0;
  bool IsOpen() const;

  void Open(std::function<void()> closed);
  // Back, as the watch hands it on: the menu hides and says so.
  void Close();
  // Left: the previous page (from the first to the last); right: the next (round again).
  void OnNextMenu(bool isLeft);
  void ShowPage(int page);

  // `playerInfo`: {open, page, tools [{shown, sprite, level}]}.
  void WriteDump(engine::JsonWriter& w) const;

 private:
  void FillVitals();
  void FillStamps();
  void FillSkills();
  void FillTools();
  std::function<void()> onClosed_;
};

}  // namespace game
