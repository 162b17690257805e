/*
 * Shows the player's information one page at a time, reading the values when a page is shown
 * rather than every frame. Open makes the root visible and goes through ShowPage, which switches
 * the page objects and runs the one filler that belongs to the page. The fillers put up with a
 * missing controller, save, player or bag and show fallback values instead. Close hides the root
 * and hands control back through the callback that Open stored.
 */
#include "game/skills/PlayerInfoMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoad.h"
#include "game/items/Inventory.h"
#include "game/items/ItemSlot.h"
#include "game/items/ToolBase.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

constexpr const char* kPageNames[PlayerInfoMenu::kPages] = {"Player", "Passport", "Life skills",
                                                            "Tools"};

void SetText(const engine::Ref<engine::UiText>& t, std::string text) {
  if (engine::UiText* label = t.Get()) label->text = std::move(text);
}

}  // namespace

bool PlayerInfoMenu::IsOpen() const {
  return root && root->activeSelf();
}

void PlayerInfoMenu::Open(std::function<void()> closed) {
  onClosed_ = std::move(closed);
  if (root) root->SetActive(true);
  ShowPage(0);
  engine().ui().SetFocus(firstSelected.Get());
}

void PlayerInfoMenu::Close() {
  // A second Close does nothing, so the stored callback runs at most once for each Open.
  if (!IsOpen()) return;
  root->SetActive(false);
  engine().ui().SetFocus(nullptr);
  // The callback is moved out and the member cleared before the call, so a callback that opens the
  // menu again can store a new one without losing it here.
  auto closed = std::move(onClosed_);
  onClosed_ = nullptr;
  if (closed) closed();
}

void PlayerInfoMenu::OnNextMenu(bool isLeft) {
  // Adding kPages keeps the left step from going negative: from page 0, (0 + 4 - 1) % 4 gives 3,
  // and from page 3 the right step gives (3 + 1) % 4 = 0.
  ShowPage(isLeft ? (currMenu + kPages - 1) % kPages : (currMenu + 1) % kPages);
}

// Any index past the last shows the tools, as the last page does.
void PlayerInfoMenu::ShowPage(int page) {
  // The clamp also turns a negative index into page 0, which keeps the lookup in kPageNames within
  // its four entries.
  currMenu = std::clamp(page, 0, kPages - 1);
  for (size_t i = 0; i < infoMenus.size(); ++i)
    if (infoMenus[i]) infoMenus[i]->SetActive(static_cast<int>(i) == currMenu);
  SetText(pageTitle, kPageNames[currMenu]);
  switch (currMenu) {
    case 0:
      FillVitals();
      break;
    case 1:
      FillStamps();
      break;
    case 2:
      FillSkills();
      break;
    default:
      FillTools();
      break;
  }
}

void PlayerInfoMenu::FillVitals() {
  const GameController* gc = GameController::Instance;
  if (engine::UiImage* img = playerImg.Get())
    img->sprite = saves && saves->gender == 1 ? "hero_b_walk_down_0" : "hero_a_walk_down_0";
  SetText(playerName, saves && !saves->playerName.empty() ? saves->playerName : "Player");
  SetText(goldText, std::to_string(gc ? gc->hooks.trade.getMoney() : 0) + " Zephins");
  // The time played is the day of the year.
  SetText(timePlayedText, "Day " + std::to_string(gc ? gc->clock.currGameDay : 1));
  const float energy = player ? player->energy : 0.f;
  // The label rounds to the nearest whole number while the bar keeps the fraction: energy 49.6
  // reads as 50 and fills 0.496 of the bar.
  SetText(vitalsText, std::to_string(static_cast<int>(std::lround(energy))) + "/ 100");
  if (engine::UiImage* bar = vitalBar.Get()) bar->fillAmount = std::clamp(energy / 100, 0.f, 1.f);
}

void PlayerInfoMenu::FillStamps() {
  for (size_t i = 0; i < stamps.size(); ++i) {
    engine::UiImage* img = stamps[i].Get();
    if (!img) continue;
    // The size check comes first, so a passports list shorter than the stamps leaves the remaining
    // stamps grey instead of being read past its end.
    const bool earned = i < passports.size() && passports[i] != 0;
    img->color = earned ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1};
  }
}

void PlayerInfoMenu::FillSkills() {
  const GameController* gc = GameController::Instance;
  for (int i = 0; i < LifeSkills::kSkills; ++i) {
    const auto skill = static_cast<LifeSkill>(i);
    const size_t at = static_cast<size_t>(i);
    const int level = gc ? gc->lifeSkills.GetLifeSkillLevel(skill) : 0;
    // The loop runs over the skills, not the widgets, so both widget lists are checked for length
    // before they are indexed.
    if (at < lsLevelTexts.size())
      SetText(lsLevelTexts[at],
              std::string(LifeSkills::kNames[at]) + "  Lv. " + std::to_string(level));
    if (at < lifeSkillsBars.size())
      if (engine::UiImage* bar = lifeSkillsBars[at].Get())
        bar->fillAmount = gc ? gc->lifeSkills.BarFill(skill) : 0.f;
  }
}

// The bag's tools in their type order, each with its current picture and level.
void PlayerInfoMenu::FillTools() {
  for (size_t i = 0; i < toolImgs.size(); ++i) {
    // The widget's index is used directly as the ToolType value, so toolImgs and toolLevelTexts
    // must be filled in that enum's order.
    const ItemSlot* slot =
        bag ? bag->GetToolSlot(static_cast<ToolType>(static_cast<int>(i))) : nullptr;
    // A missing slot, a slot without an item and an item that is not a tool all end as null here,
    // which hides the picture and empties the label.
    const auto* tool = slot ? dynamic_cast<const ToolBase*>(slot->item) : nullptr;
    if (engine::UiImage* img = toolImgs[i].Get()) {
      img->gameObject().SetActive(tool != nullptr);
      if (tool) img->sprite = tool->GetToolSprite();
    }
    if (i < toolLevelTexts.size())
      SetText(toolLevelTexts[i], tool ? "L." + std::to_string(tool->toolLevel) : "");
  }
}

void PlayerInfoMenu::WriteDump(engine::JsonWriter& w) const {
  w.Key("playerInfo").BeginObject();
  w.Field("open", IsOpen());
  w.Field("page", currMenu);
  w.EndObject();
}

}  // namespace game
