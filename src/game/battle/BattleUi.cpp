#include "game/battle/BattleUi.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleSystem.h"

namespace game {

namespace {

constexpr int kBattleCanvasOrder = 45;  // under the dialogue canvas
constexpr float kSmallFont = 10;
constexpr float kTextFont = 12;
const engine::Color kFocusTint{1.f, 0.9f, 0.45f, 1.f};
// Dark ink: every battle label sits on a light panel.
const engine::Color kInk{0.16f, 0.12f, 0.2f, 1.f};

engine::UiImage& Panel(engine::GameObject& o, const char* sprite) {
  auto& image = o.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.type = engine::UiImageType::Sliced;
  return image;
}

engine::UiText& Label(engine::GameObject& parent, const char* name, float size,
                      engine::UiPadding insets) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Stretch(insets);
  auto& text = o.AddComponent<engine::UiText>();
  text.fontSize = size;
  text.color = kInk;
  text.wrap = false;
  return text;
}

engine::UiImage& Bar(engine::GameObject& parent, const char* name, const char* sprite,
                     engine::Vec2 size, engine::Vec2 at) {
  engine::GameObject& frame = parent.CreateChild(std::string(name) + "Frame");
  frame.AddComponent<engine::UiRect>().Place({0, 0}, size, at);
  Panel(frame, "ui_bar_frame");
  engine::GameObject& fill = frame.CreateChild(name);
  fill.AddComponent<engine::UiRect>().Stretch({1, 1, 1, 1});
  auto& image = fill.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.type = engine::UiImageType::Filled;
  return image;
}

BattleHud& MakeHud(engine::GameObject& canvas, const char* name, engine::Vec2 anchor,
                   engine::Vec2 offset, bool withExp) {
  engine::GameObject& o = canvas.CreateChild(name);
  o.AddComponent<engine::UiRect>().Place(anchor, {112, withExp ? 34.f : 28.f}, offset);
  Panel(o, "ui_panel");
  auto& hud = o.AddComponent<BattleHud>();
  hud.nameText = engine::Ref<engine::UiText>(Label(o, "Name", kSmallFont, {5, 3, 40, 18}));
  engine::UiText& level = Label(o, "Level", kSmallFont, {72, 3, 4, 18});
  level.alignment = engine::TextAlign::Right;
  hud.levelText = engine::Ref<engine::UiText>(level);
  hud.statusText = engine::Ref<engine::UiText>(Label(o, "Status", kSmallFont, {5, 15, 80, 4}));
  hud.hpBar = engine::Ref<engine::UiImage>(Bar(o, "HP", "ui_bar_hp_green", {72, 6}, {34, 17}));
  if (withExp)
    hud.expBar = engine::Ref<engine::UiImage>(Bar(o, "Exp", "ui_bar_exp", {102, 4}, {5, 27}));
  return hud;
}

engine::UiButton& Button(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Vec2 at, const std::string& caption) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Place({0, 0}, size, at);
  Panel(o, "ui_button_normal");
  auto& button = o.AddComponent<engine::UiButton>();
  button.highlightedTint = kFocusTint;
  if (!caption.empty()) Label(o, "Label", kSmallFont, {5, 2, 3, 1}).text = caption;
  return button;
}

void MakeActions(engine::GameObject& box, BattleDialogueBox& dialog, BattleSystem& battle) {
  engine::GameObject& o = box.CreateChild("ActionSelector");
  o.AddComponent<engine::UiRect>().Place({1, 0}, {108, 36}, {-4, 4});
  const char* names[] = {"Fight", "Bag", "Party", "Run"};
  engine::Ref<BattleSystem> ref(battle);
  for (int i = 0; i < 4; ++i) {
    engine::UiButton& b =
        Button(o, names[i], {52, 16}, {static_cast<float>((i % 2) * 56), (i / 2) * 19.f}, names[i]);
    b.OnClick.Subscribe([ref, i] {
      if (ref) ref->SelectAction(i);
    });
    dialog.actionButtons[static_cast<size_t>(i)] = engine::Ref<engine::UiButton>(b);
  }
  dialog.actionSelector = engine::Ref<engine::GameObject>(o);
  o.SetActive(false);
}

void MakeMoves(engine::GameObject& canvas, BattleDialogueBox& dialog, BattleSystem& battle) {
  engine::GameObject& o = canvas.CreateChild("MoveSelector");
  o.AddComponent<engine::UiRect>().Place({0.5f, 1}, {304, 44}, {0, -4});
  Panel(o, "ui_dialog");
  engine::Ref<BattleSystem> ref(battle);
  for (int i = 0; i < BattleDialogueBox::kMoveButtons; ++i) {
    engine::UiButton& b = Button(o, "Move" + std::to_string(i), {140, 17},
                                 {6.f + (i % 2) * 146.f, 4.f + (i / 2) * 19.f}, "");
    // Press and hold: a short press uses the move, a long one opens its details.
    b.OnPress.Subscribe([ref, i] {
      if (ref) ref->MovePressed(i);
    });
    b.OnRelease.Subscribe([ref] {
      if (ref) ref->MoveReleased();
    });
    b.OnClick.Subscribe([ref, i] {
      if (ref && !ref->movePressedDown) {
        ref->MovePressed(i);
        ref->MoveReleased();
      }
    });
    dialog.moveButtons[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(b.gameObject());
    dialog.moveTexts[static_cast<size_t>(i)] =
        engine::Ref<engine::UiText>(Label(b.gameObject(), "Name", kSmallFont, {5, 3, 40, 1}));
    engine::UiText& pp = Label(b.gameObject(), "PP", kSmallFont, {96, 3, 5, 1});
    pp.alignment = engine::TextAlign::Right;
    dialog.ppTexts[static_cast<size_t>(i)] = engine::Ref<engine::UiText>(pp);
  }
  engine::GameObject& details = canvas.CreateChild("MoveDetails");
  details.AddComponent<engine::UiRect>().Place({0.5f, 1}, {304, 44}, {0, -52});
  Panel(details, "ui_panel_paper");
  engine::UiText& text = Label(details, "Text", kSmallFont, {6, 4, 6, 4});
  text.wrap = true;
  dialog.moveDetailsText = engine::Ref<engine::UiText>(text);
  dialog.moveDetails = engine::Ref<engine::GameObject>(details);
  details.SetActive(false);
  dialog.moveSelector = engine::Ref<engine::GameObject>(o);
  o.SetActive(false);
}

void MakeChoice(engine::GameObject& canvas, BattleDialogueBox& dialog, BattleSystem& battle) {
  engine::GameObject& o = canvas.CreateChild("ChoiceBox");
  o.AddComponent<engine::UiRect>().Place({1, 1}, {60, 44}, {-8, -52});
  Panel(o, "ui_panel");
  engine::Ref<BattleSystem> ref(battle);
  const char* names[] = {"Yes", "No"};
  for (int i = 0; i < 2; ++i) {
    engine::UiButton& b = Button(o, names[i], {50, 16}, {5, 4.f + i * 19.f}, names[i]);
    b.OnClick.Subscribe([ref, i] {
      if (ref) ref->ChooseNextMonTrainerBattle(i == 0);
    });
    dialog.choiceButtons[static_cast<size_t>(i)] = engine::Ref<engine::UiButton>(b);
  }
  dialog.choiceBox = engine::Ref<engine::GameObject>(o);
  o.SetActive(false);
}

}  // namespace

engine::GameObject& CreateBattleUi(engine::Engine& engine, BattleSystem& battle) {
  engine::GameObject& canvas = engine.CreateObject("BattleCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kBattleCanvasOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  battle.enemyUnit.hud = engine::Ref<BattleHud>(MakeHud(canvas, "EnemyHud", {0, 0}, {8, 8}, false));
  battle.playerUnit.hud =
      engine::Ref<BattleHud>(MakeHud(canvas, "PlayerHud", {1, 1}, {-8, -54}, true));
  engine::GameObject& box = canvas.CreateChild("DialogBox");
  box.AddComponent<engine::UiRect>().Place({0.5f, 1}, {304, 44}, {0, -4});
  Panel(box, "ui_dialog");
  auto& dialog = canvas.AddComponent<BattleDialogueBox>();
  engine::UiText& text = Label(box, "Text", kTextFont, {8, 6, 118, 4});
  text.wrap = true;
  dialog.dialogText = engine::Ref<engine::UiText>(text);
  dialog.dialogBox = engine::Ref<engine::GameObject>(box);
  MakeActions(box, dialog, battle);
  MakeMoves(canvas, dialog, battle);
  MakeChoice(canvas, dialog, battle);
  battle.dialogBox = engine::Ref<BattleDialogueBox>(dialog);
  canvas.SetActive(false);
  return canvas;
}

}  // namespace game
