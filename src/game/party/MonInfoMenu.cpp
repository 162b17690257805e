/*
 * Shows one monster's details on several pages: header, statistics, general data, moves and skill
 * trees. Opening fills all the widgets from the monster at once, and turning pages afterwards only
 * switches which page object is active. The monster is held through a handle that can become empty
 * while the menu is up; Update notices this and closes the menu before anything reads from it.
 * Choosing a tree refills the tree page, and choosing a node changes only its text line.
 */
#include "game/party/MonInfoMenu.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiText.h"
#include "game/core/ModeStack.h"
#include "game/zephlets/SkillTree.h"
#include "game/zephlets/Stat.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletType.h"

namespace game {

namespace {

// Locked nodes are drawn grey; their text stays readable on the greyed button.
constexpr engine::Color kLockedTint = engine::palette::mist;

std::string LowerName(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string FrontSprite(const ZephletBase& species, bool rare) {
  // These names must match the sprite assets: a rare "Tindle" gives "tindle_front_rare".
  return LowerName(species.monName) + (rare ? "_front_rare" : "_front");
}

std::string TypeSprite(ZephletType type) {
  return "type_" + LowerName(ZephletTypeName(type));
}

// The dots of a move take its element's colour.
engine::Color ElementColor(ZephletType type) {
  namespace p = engine::palette;
  switch (type) {
    case ZephletType::Fire:
      return p::orange;
    case ZephletType::Water:
      return p::sky;
    case ZephletType::Electric:
      return p::gold;
    case ZephletType::Nature:
      return p::grass;
    case ZephletType::Air:
      return p::ice;
    case ZephletType::Ground:
      return p::tan;
    case ZephletType::Poison:
      return p::violet;
    case ZephletType::Magic:
      return p::lilac;
    case ZephletType::Physical:
      return p::coral;
    case ZephletType::Bug:
      return p::lime;
    case ZephletType::Metal:
      return p::mist;
    default:
      return p::white;
  }
}

// Short text for a node the content gives no picture: "Atk +2", the move's name.
std::string NodeLabel(const TreeNode& node) {
  switch (node.kind) {
    case TreeNode::Kind::Stat: {
      std::string stat(StatName(node.statType));
      // std::to_string writes a minus but no plus, so the plus is added by hand: 2 ends in " +2"
      // and -1 in " -1".
      return stat.substr(0, 3) + (node.statAmount >= 0 ? " +" : " ") +
             std::to_string(node.statAmount);
    }
    case TreeNode::Kind::Passive:
      return node.skillName.substr(0, 6);
    case TreeNode::Kind::MapMove: {
      // Indexed by the enum's value, so the order must follow MapMoveType and a new map move needs
      // its name here.
      static constexpr const char* kMoves[] = {"Cut",    "Dive",  "Douse", "Fly", "Gust",
                                               "Ignite", "Smash", "Push",  "Zap"};
      return kMoves[static_cast<int>(node.mapMoveType)];
    }
  }
  return "";
}

void SetText(const engine::Ref<engine::UiText>& t, std::string text) {
  if (t) t->text = std::move(text);
}

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Each heart covers 100 points in steps of 25. At 260, hearts 0 and 1 are full, heart 2 gets 60 /
// 25 = 2 steps, and heart 3 gets -40 / 25 = -1, which is clamped to 0.
int MonInfoMenu::HeartPicture(int heart, float friendship) {
  const int f = static_cast<int>(friendship);
  if (f >= 100 * (heart + 1)) return kHeartSteps;
  return std::clamp((f - 100 * heart) / 25, 0, kHeartSteps);
}

void MonInfoMenu::OpenMonInfoMenu(Zephlet& mon) {
  // Set before the Fill calls, which read mon_ without a check. tree_ is reset as well, because
  // FillTrees draws the tree it names and the last monster may have had more of them.
  mon_ = mon;
  tree_ = 0;
  Show(root, true);
  FillHeader();
  FillStatistics();
  FillData();
  FillMoves();
  FillTrees();
  ShowPage(0);
}

void MonInfoMenu::Close() {
  Show(root, false);
  mon_.Reset();
}

// A visible root alone is not enough: the menu counts as open only while its monster still exists.
bool MonInfoMenu::IsOpen() const {
  return root && root->activeSelf() && mon_;
}

void MonInfoMenu::OnNextMenu(bool isRight) {
  // Going left adds kPages - 1 instead of subtracting 1, so the remainder cannot be negative: from
  // page 0 it lands on the last page.
  ShowPage((page_ + (isRight ? 1 : kPages - 1)) % kPages);
}

void MonInfoMenu::ShowPage(int page) {
  page_ = page;
  for (int p = 0; p < kPages; ++p) Show(pages[p], p == page_);
  SetText(pageText, kPageNames[page_]);
}

void MonInfoMenu::FillHeader() {
  if (frontImage) frontImage->sprite = FrontSprite(mon_->Base(), mon_->isRare);
  SetText(nameText, mon_->GetNickName());
  SetText(levelText, "LV. " + std::to_string(mon_->Level()));
}

void MonInfoMenu::FillStatistics() {
  const Zephlet& m = *mon_;
  SetText(hpText, std::to_string(m.HP()) + "/" + std::to_string(m.MaxHP()));
  const int next = m.Base().GetExpForLevel(m.Level() + 1);
  SetText(expText, std::to_string(m.Exp()) + "/" + std::to_string(next));
  // The guard avoids dividing by zero when no experience is asked for; the bar is then empty. 30
  // of 120 fills a quarter.
  if (expBar)
    expBar->fillAmount = next > 0 ? std::clamp(float(m.Exp()) / float(next), 0.f, 1.f) : 0;
  Show(rareSparkle, m.isRare);
  // The text widgets are filled by position, so this order has to match the order of statTexts and
  // aptTexts.
  static constexpr Stat kOrder[] = {Stat::HP,    Stat::Attack,  Stat::SpAttack,
                                    Stat::Speed, Stat::Defense, Stat::SpDefense};
  for (int k = 0; k < 6; ++k) {
    // The HP row shows the maximum, as the current value already stands in hpText.
    const int value = kOrder[k] == Stat::HP ? m.MaxHP() : m.GetStat(kOrder[k]);
    SetText(statTexts[k], std::to_string(value));
    SetText(aptTexts[k], "+" + std::to_string(m.GetAptitudeByLevel(m.GetAptitude(kOrder[k]))));
  }
  SetHearts(kHearts, m.Friendship());
}

void MonInfoMenu::SetHearts(int count, float friendship) {
  for (int k = 0; k < kHearts; ++k) {
    HeartWidget& h = hearts[k];
    if (!h.fill) continue;
    // Switches the fill's parent, so the whole heart disappears and not just its filling.
    h.fill->gameObject().parent()->SetActive(k < count);
    h.fill->fillAmount = static_cast<float>(HeartPicture(k, friendship)) / kHeartSteps;
  }
}

void MonInfoMenu::FillData() {
  const Zephlet& m = *mon_;
  const ZephletBase& s = m.Base();
  SetText(catchDateText, m.catchDate.empty() ? "-" : m.catchDate);
  SetText(monIdText, "No. " + std::to_string(s.monID));
  SetText(powerText, std::to_string(m.GetPower()));
  if (type1Image) type1Image->sprite = TypeSprite(s.type1);
  if (type2Image) {
    // A monster with a single type has None as its second, and that image is hidden.
    type2Image->gameObject().SetActive(s.type2 != ZephletType::None);
    type2Image->sprite = TypeSprite(s.type2);
  }
  SetText(descriptionText, s.description);
  for (int k = 0; k < kEvoSlots; ++k) {
    engine::UiImage* slot = evoSlots[k].Get();
    if (!slot) continue;
    const bool used = k < static_cast<int>(s.evoGuide.size());
    slot->gameObject().SetActive(used);
    if (!used) continue;
    // Dereferenced unchecked, so the species' evoGuide must not hold null entries.
    const ZephletBase& step = *s.evoGuide[k];
    slot->sprite = FrontSprite(step, m.isRare);
    const bool seen = step.hasSeen || &step == &s;  // its own kind is in front of the player
    slot->color = seen ? engine::Color::White() : engine::palette::ink;
  }
}

void MonInfoMenu::FillMoves() {
  const auto moves = mon_->Moves();
  for (int k = 0; k < 4; ++k) {
    MoveRowWidget& r = moveRows[k];
    const bool used = k < static_cast<int>(moves.size());
    Show(r.row, used);
    // Unused rows are hidden and left at once, since moves[k] does not exist for them.
    if (!used) continue;
    const Move& mv = moves[k];
    SetText(r.name, mv.Base().moveName);
    SetText(r.pp, std::to_string(mv.PP()) + "/" + std::to_string(mv.MaxPP()));
    if (r.type) r.type->sprite = TypeSprite(mv.Base().type);
    const int level = mv.GetLevelFromExp();
    for (int d = 0; d < static_cast<int>(r.dots.size()); ++d) {
      if (!r.dots[d]) continue;
      // The number of dots shown is the move's level: at level 2, dots 0 and 1 are on.
      r.dots[d]->gameObject().SetActive(d < level);
      r.dots[d]->color = ElementColor(mv.Base().type);
    }
  }
  // The detail text describes the first move, so an empty list has to return before moves[0] is
  // read.
  if (moves.empty()) {
    SetText(moveDetailText, "No known moves!");
    return;
  }
  const Move& first = moves[0];
  SetText(moveDetailText, first.Base().description + "\nPower " +
                              std::to_string(first.GetMovePower()) + "  Accuracy " +
                              std::to_string(first.Base().accuracy));
}

void MonInfoMenu::FillTrees() {
  const auto& trees = mon_->Base().skillTrees;
  for (int k = 0; k < 3; ++k) {
    TreeTabWidget& t = treeTabs[k];
    // A tab is hidden both when the species has fewer trees and when its entry is null.
    const SkillTree* tree = k < static_cast<int>(trees.size()) ? trees[k] : nullptr;
    Show(t.tab, tree != nullptr);
    if (!tree) continue;
    if (t.icon) t.icon->sprite = TypeSprite(tree->treeType);
    SetText(t.counter, std::to_string(mon_->masteries[k]));
    if (t.border) t.border->color = k == tree_ ? engine::palette::gold : engine::Color::White();
  }
  // If the chosen tree does not exist, tree is null; all nodes are then hidden and the node text
  // is emptied.
  const SkillTree* tree = tree_ < static_cast<int>(trees.size()) ? trees[tree_] : nullptr;
  for (int k = 0; k < kMaxNodes; ++k) {
    NodeWidget& n = nodes[k];
    const bool used = tree && k < static_cast<int>(tree->nodes.size());
    Show(n.node, used);
    if (!used) continue;
    const TreeNode& node = tree->nodes[k];
    const bool unlocked = SkillTree::IsNodeUnlocked(k, mon_->masteries[tree_]);
    std::string picture = node.image;
    // A passive without its own image borrows a type sprite, from its element if it has one and
    // otherwise from the tree. Other nodes without an image stay without a picture and show
    // NodeLabel's text instead.
    if (picture.empty() && node.kind == TreeNode::Kind::Passive) {
      picture =
          TypeSprite(node.elementType != ZephletType::None ? node.elementType : tree->treeType);
    }
    if (n.image) {
      n.image->sprite = picture;
      n.image->gameObject().SetActive(!picture.empty());
      n.image->color = unlocked ? engine::Color::White() : kLockedTint;
    }
    if (n.label) {
      n.label->text = picture.empty() ? NodeLabel(node) : "";
      n.label->color = unlocked ? engine::palette::buttonText : engine::palette::slate;
    }
    if (n.border) n.border->color = unlocked ? engine::Color::White() : kLockedTint;
  }
  SetText(nodeText, tree ? tree->name + ": choose a node" : "");
}

void MonInfoMenu::ElementClicked(int id) {
  // The limit of three matches the number of tabs, even for a species with more trees.
  if (!mon_ || id < 0 || id >= static_cast<int>(mon_->Base().skillTrees.size()) || id >= 3) return;
  tree_ = id;
  FillTrees();
}

void MonInfoMenu::NodeClicked(int id) {
  if (!mon_) return;
  const auto& trees = mon_->Base().skillTrees;
  const SkillTree* tree = tree_ < static_cast<int>(trees.size()) ? trees[tree_] : nullptr;
  if (!tree || id < 0 || id >= static_cast<int>(tree->nodes.size())) return;
  const bool unlocked = SkillTree::IsNodeUnlocked(id, mon_->masteries[tree_]);
  std::string text = tree->nodes[id].description;
  if (!unlocked) {
    // The cost grows with the node's position: node 0 needs PointsPerNode once, node 2 three
    // times.
    text += " (" + std::to_string(SkillTree::PointsPerNode * (id + 1)) + " to unlock)";
  }
  SetText(nodeText, std::move(text));
}

void MonInfoMenu::Update() {
  if (root && root->activeSelf() && !mon_) Close();  // released or replaced by a load
  if (!IsOpen()) return;
  const engine::Input& in = engine().input();
  using engine::GamepadButton;
  using engine::Key;
  if (const engine::InputAction* back = in.FindAction(kBackAction);
      back && back->WasPressedThisFrame()) {
    // Returns at once, because Close empties mon_ and the code below reads it.
    Close();
    return;
  }
  const bool right = in.GetKeyDown(Key::Right) || in.GetKeyDown(Key::D) ||
                     in.GetGamepadButtonDown(GamepadButton::RightShoulder) ||
                     in.GetGamepadButtonDown(GamepadButton::DPadRight);
  const bool left = in.GetKeyDown(Key::Left) || in.GetKeyDown(Key::A) ||
                    in.GetGamepadButtonDown(GamepadButton::LeftShoulder) ||
                    in.GetGamepadButtonDown(GamepadButton::DPadLeft);
  // Left and right in the same frame cancel each other out.
  if (right != left) OnNextMenu(right);
  if (page_ != 3) return;
  const bool down = in.GetKeyDown(Key::Down) || in.GetGamepadButtonDown(GamepadButton::DPadDown);
  const bool up = in.GetKeyDown(Key::Up) || in.GetGamepadButtonDown(GamepadButton::DPadUp);
  const int trees = std::min(3, static_cast<int>(mon_->Base().skillTrees.size()));
  // Wraps like the pages do: up from tree 0 of 3 gives (0 + 2) % 3 = 2. The test for trees > 0
  // comes first because a remainder by zero is undefined.
  if (trees > 0 && down != up) ElementClicked((tree_ + (down ? 1 : trees - 1)) % trees);
}

}  // namespace game
