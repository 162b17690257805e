#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class JsonWriter;
class UiButton;
class UiImage;
class UiSelectable;
class UiText;
}  // namespace engine

namespace game {

class Inventory;
class ToolBase;
class PlayerController;
class SaveLoad;

// The player's information on four pages: the player (name, money, energy, day), the
// passport's stamps, the life skills with their levels and bars, and the tools with theirs.
class PlayerInfoMenu : public engine::Component {
 public:
  static constexpr int kPages = 4;
  static constexpr int kStamps = 6;
  static constexpr int kToolLevels = 4;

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
  std::vector<engine::Ref<engine::UiButton>> toolButtons;
  std::vector<engine::Ref<engine::GameObject>> bottomButtons;
  // A tool's own page: a picture and a label a level, the chosen level's description.
  engine::Ref<engine::GameObject> toolInfoPage;
  std::vector<engine::Ref<engine::UiButton>> toolLevelButtons;
  std::vector<engine::Ref<engine::UiImage>> toolLevelImgs;
  std::vector<engine::Ref<engine::UiText>> toolLevelLabels;
  engine::Ref<engine::UiText> toolDesc;
  engine::Ref<engine::UiButton> toolBack;
  engine::Ref<engine::UiSelectable> firstSelected;
  engine::Ref<engine::UiText> pageTitle;
  // What it reads.
  engine::Ref<PlayerController> player;
  engine::Ref<Inventory> bag;
  SaveLoad* saves = nullptr;
  // Earned stamps (non-zero); nothing earns one yet.
  std::vector<int> passports = std::vector<int>(kStamps, 0);

  int currMenu = 0;
  int currTool = -1;  // the tool whose page is open, -1 none
  int currToolLevel = 0;
  bool IsOpen() const;

  void Open(std::function<void()> closed);
  // Back, as the watch hands it on: the menu hides and says so.
  void Close();
  // Left: the previous page (from the first to the last); right: the next (round again).
  void OnNextMenu(bool isLeft);
  void ShowPage(int page);
  // The tools page's place `tool` (its type order): the tool's page over the tools and the
  // page buttons, its first level chosen. Nothing for an empty place.
  void OpenTool(int tool);
  void SelectToolLevel(int level);
  // Back to the tools and the page buttons.
  void CloseTool();

  // `playerInfo`: {open, page, tools [{shown, sprite, level}], tool {open, tool, level,
  // description}}.
  void WriteDump(engine::JsonWriter& w) const;

 private:
  const ToolBase* ToolAt(int place) const;
  void ShowToolPage(bool shown);
  void FillVitals();
  void FillStamps();
  void FillSkills();
  void FillTools();
  std::function<void()> onClosed_;
};

}  // namespace game
