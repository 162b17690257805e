#include "game/skills/PlayerInfoMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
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
  currTool = -1;
  ShowToolPage(false);
  ShowPage(0);
  engine().ui().SetFocus(firstSelected.Get());
}

void PlayerInfoMenu::Close() {
  if (!IsOpen()) return;
  // Back leaves from a tool's page too: the next opening starts on the first page.
  currTool = -1;
  root->SetActive(false);
  engine().ui().SetFocus(nullptr);
  auto closed = std::move(onClosed_);
  onClosed_ = nullptr;
  if (closed) closed();
}

void PlayerInfoMenu::OnNextMenu(bool isLeft) {
  ShowPage(isLeft ? (currMenu + kPages - 1) % kPages : (currMenu + 1) % kPages);
}

// Any index past the last shows the tools, as the last page does.
void PlayerInfoMenu::ShowPage(int page) {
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
  SetText(vitalsText, std::to_string(static_cast<int>(std::lround(energy))) + "/ 100");
  if (engine::UiImage* bar = vitalBar.Get()) bar->fillAmount = std::clamp(energy / 100, 0.f, 1.f);
}

void PlayerInfoMenu::FillStamps() {
  for (size_t i = 0; i < stamps.size(); ++i) {
    engine::UiImage* img = stamps[i].Get();
    if (!img) continue;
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
    if (at < lsLevelTexts.size())
      SetText(lsLevelTexts[at],
              std::string(LifeSkills::kNames[at]) + "  Lv. " + std::to_string(level));
    if (at < lifeSkillsBars.size())
      if (engine::UiImage* bar = lifeSkillsBars[at].Get())
        bar->fillAmount = gc ? gc->lifeSkills.BarFill(skill) : 0.f;
  }
}

const ToolBase* PlayerInfoMenu::ToolAt(int place) const {
  if (place < 0 || place >= static_cast<int>(toolImgs.size())) return nullptr;
  const ItemSlot* slot = bag ? bag->GetToolSlot(static_cast<ToolType>(place)) : nullptr;
  return slot ? dynamic_cast<const ToolBase*>(slot->item) : nullptr;
}

// The bag's tools in their type order, each with its current picture and level.
void PlayerInfoMenu::FillTools() {
  for (size_t i = 0; i < toolImgs.size(); ++i) {
    const ToolBase* tool = ToolAt(static_cast<int>(i));
    if (engine::UiImage* img = toolImgs[i].Get()) {
      img->gameObject().SetActive(tool != nullptr);
      if (tool) img->sprite = tool->GetToolSprite();
    }
    if (i < toolLevelTexts.size())
      SetText(toolLevelTexts[i], tool ? "L." + std::to_string(tool->toolLevel) : "");
  }
}

void PlayerInfoMenu::OpenTool(int place) {
  const ToolBase* tool = ToolAt(place);
  if (!tool) return;
  currTool = place;
  SetText(pageTitle, tool->itemName);
  const size_t levels = tool->toolUpImages.empty() ? 1 : tool->toolUpImages.size();
  for (size_t k = 0; k < toolLevelButtons.size(); ++k) {
    if (engine::UiButton* b = toolLevelButtons[k].Get()) b->gameObject().SetActive(k < levels);
    if (engine::UiImage* img = k < toolLevelImgs.size() ? toolLevelImgs[k].Get() : nullptr)
      img->sprite =
          tool->toolUpImages.empty() ? tool->GetToolSprite() : tool->toolUpImages[k % levels];
    if (k < toolLevelLabels.size()) SetText(toolLevelLabels[k], "L." + std::to_string(k));
  }
  ShowToolPage(true);
  SelectToolLevel(0);
  engine().ui().SetFocus(toolLevelButtons.empty() ? nullptr : toolLevelButtons[0].Get());
}

// A level reached reads the tool's description; one above it says what it takes.
void PlayerInfoMenu::SelectToolLevel(int level) {
  const ToolBase* tool = ToolAt(currTool);
  if (!tool || level < 0 || level >= static_cast<int>(toolLevelLabels.size())) return;
  currToolLevel = level;
  for (size_t k = 0; k < toolLevelLabels.size(); ++k)
    if (engine::UiText* t = toolLevelLabels[k].Get())
      t->color = static_cast<int>(k) == level ? engine::palette::red : engine::palette::buttonText;
  SetText(toolDesc, level <= tool->toolLevel
                        ? tool->description
                        : "Not yet: upgrade the tool to L." + std::to_string(level) + ".");
}

void PlayerInfoMenu::CloseTool() {
  if (currTool < 0) return;
  const auto place = static_cast<size_t>(currTool);
  currTool = -1;
  ShowToolPage(false);
  SetText(pageTitle, kPageNames[currMenu]);
  engine().ui().SetFocus(place < toolButtons.size() ? toolButtons[place].Get() : nullptr);
}

// The tool's page stands in for the tools and the page buttons while it is open.
void PlayerInfoMenu::ShowToolPage(bool shown) {
  if (toolInfoPage) toolInfoPage->SetActive(shown);
  if (currMenu < static_cast<int>(infoMenus.size()) && infoMenus[static_cast<size_t>(currMenu)])
    infoMenus[static_cast<size_t>(currMenu)]->SetActive(!shown);
  for (const auto& b : bottomButtons)
    if (b) b->SetActive(!shown);
}

void PlayerInfoMenu::WriteDump(engine::JsonWriter& w) const {
  w.Key("playerInfo").BeginObject();
  w.Field("open", IsOpen());
  w.Field("page", currMenu);
  // What the tools page shows: each place's picture (hidden without that tool) and level.
  w.Key("tools").BeginArray();
  for (size_t i = 0; i < toolImgs.size(); ++i) {
    const engine::UiImage* img = toolImgs[i].Get();
    const engine::UiText* level = i < toolLevelTexts.size() ? toolLevelTexts[i].Get() : nullptr;
    w.BeginObject();
    w.Field("shown", img && img->gameObject().activeSelf());
    w.Field("sprite", img ? img->sprite : std::string());
    w.Field("level", level ? level->text : std::string());
    w.EndObject();
  }
  w.EndArray();
  w.Key("tool").BeginObject();
  w.Field("open", currTool >= 0);
  w.Field("tool", currTool);
  w.Field("level", currToolLevel);
  const engine::UiText* desc = toolDesc.Get();
  w.Field("description", desc && currTool >= 0 ? desc->text : std::string());
  w.EndObject();
  w.EndObject();
}

}  // namespace game
