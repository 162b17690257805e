#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Zephlet;

// One heart: the empty picture with the full one drawn over it up to a fraction, which
// gives the five pictures (empty, quarter, half, three quarters, full).
struct HeartWidget {
  engine::Ref<engine::UiImage> fill;
};

struct MoveRowWidget {
  engine::Ref<engine::GameObject> row;
  engine::Ref<engine::UiText> name;
  engine::Ref<engine::UiText> pp;
  engine::Ref<engine::UiImage> type;
  std::vector<engine::Ref<engine::UiImage>> dots;  // one per mastery level
};

struct TreeTabWidget {
  engine::Ref<engine::GameObject> tab;
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiText> counter;
  engine::Ref<engine::UiImage> border;
};

struct NodeWidget {
  engine::Ref<engine::GameObject> node;
  engine::Ref<engine::UiImage> image;
  engine::Ref<engine::UiText> label;  // for a node without a picture
  engine::Ref<engine::UiImage> border;
};

// One monster's statistics, data, moves and skill trees, a page at a time. Left and right
// (keys, shoulder buttons, the arrows on screen) turn the pages, wrapping both ways; Escape
// or Cancel closes it.
class MonInfoMenu : public engine::Component {
 public:
  static constexpr int kPages = 4;
  static constexpr int kHearts = 5;
  static constexpr int kHeartSteps = 4;  // quarters of a heart
  static constexpr int kMasteryDots = 9;
  static constexpr int kMaxNodes = 6;
  static constexpr int kEvoSlots = 3;
  static constexpr const char* kPageNames[kPages] = {"Statistics", "Data", "Moves", "Skill trees"};

  // The picture heart i shows for a friendship: 0 empty .. 4 full.
  static int HeartPicture(int heart, float friendship);

  // Header and pages, filled by the builder.
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::UiImage> frontImage;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> levelText;
  engine::Ref<engine::UiText> pageText;
  std::array<engine::Ref<engine::GameObject>, kPages> pages;
  // Statistics.
  engine::Ref<engine::UiText> hpText;
  engine::Ref<engine::UiText> expText;
  engine::Ref<engine::UiImage> expBar;
  engine::Ref<engine::GameObject> rareSparkle;
  std::array<engine::Ref<engine::UiText>, 6> statTexts;  // HP, Atk, SpA, Spe, Def, SpD
  std::array<engine::Ref<engine::UiText>, 6> aptTexts;
  std::array<HeartWidget, kHearts> hearts;
  // Data.
  engine::Ref<engine::UiText> catchDateText;
  engine::Ref<engine::UiText> monIdText;
  engine::Ref<engine::UiText> powerText;
  engine::Ref<engine::UiImage> type1Image;
  engine::Ref<engine::UiImage> type2Image;
  engine::Ref<engine::UiText> descriptionText;
  std::array<engine::Ref<engine::UiImage>, kEvoSlots> evoSlots;
  // Moves.
  std::array<MoveRowWidget, 4> moveRows;
  engine::Ref<engine::UiText> moveDetailText;
  // Skill trees.
  std::array<TreeTabWidget, 3> treeTabs;
  std::array<NodeWidget, kMaxNodes> nodes;
  engine::Ref<engine::UiText> nodeText;

  void OpenMonInfoMenu(Zephlet& mon);
  void Close();
  bool IsOpen() const;
  void OnNextMenu(bool isRight);
  // Skill trees page: shows tree id's nodes.
  void ElementClicked(int id);
  // Skill trees page: shows node id's description.
  void NodeClicked(int id);
  void SetHearts(int hearts, float friendship);

  int currentPage() const { return page_; }
  int currentTree() const { return tree_; }
  const Zephlet* monster() const { return mon_.Get(); }

  void Update() override;

 private:
  void ShowPage(int page);
  void FillHeader();
  void FillStatistics();
  void FillData();
  void FillMoves();
  void FillTrees();

  ZephletHandle mon_;  // null once the monster has left
  int page_ = 0;
  int tree_ = 0;
};

}  // namespace game
