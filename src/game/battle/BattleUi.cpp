/*
 * Builds the battle's widgets in code and wires them to the battle. CreateBattleUi picks a layout
 * for the platform, then the Make functions create the objects, hand references to the HUDs and
 * the dialogue box component, and subscribe the buttons to BattleSystem. From then on control runs
 * from a button to the battle, and the battle reaches the widgets through the references stored
 * here. The action, move and choice boxes, the move details and the canvas itself all start
 * hidden.
 */
#include "game/battle/BattleUi.h"

#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleSystem.h"
#include "game/core/UiLayers.h"

namespace game {

namespace {

constexpr float kSmallFont = 10;
constexpr float kTextFont = 12;
// Dark ink: every battle label sits on a light panel.
const engine::Color kInk{0.16f, 0.12f, 0.2f, 1.f};
// A caption from the button's top left, as the move buttons' name and PP sit.
constexpr engine::uibuild::CaptionStyle kCaption{
    kSmallFont, {5, 2, 3, 1}, engine::TextAlign::Left, engine::TextVerticalAlign::Top};

// Where a widget sits: an anchor on its parent (also its pivot), its size and an offset.
struct Spot {
  engine::Vec2 anchor;
  engine::Vec2 size;
  // Y grows downwards: anchor {1, 1} with offset {-8, -54} puts the widget's bottom right corner 8
  // left of and 54 above its parent's.
  engine::Vec2 offset;
};

struct BattleLayout {
  // The actions are placed relative to the message box, the others relative to the canvas. Moving
  // the box therefore takes the actions along.
  Spot enemyHud, playerHud, box, actions, moves, details, choice;
  // The message's insets as left, top, right, bottom. The right one keeps the text clear of the
  // actions where they share the box.
  engine::UiPadding boxText;
  engine::Vec2 actionButton;
  engine::Vec2 moveButton;
  // The move buttons fill the rows from the left; 1 gives a plain list.
  int moveColumns;
  float boxFont;  // the message's size: on the watch smaller, so three lines fit the box
};

// A round watch face shows only the circle inscribed in its square screen: there both HUDs
// sit side by side under the clock, the actions get their own row under the message box,
// and the moves are one column (long names with their PP do not fit two abreast).
BattleLayout LayoutFor(engine::PlatformType type) {
  if (type == engine::PlatformType::Watch) {
    const engine::Vec2 bottom{0.5f, 1};
    // The HUDs are 112 wide and centred 60 to either side of the middle, which leaves a gap of 8
    // between them. The actions' offset of 40 sets their 36 high row 4 below the box's lower edge.
    // The details end at 142 above the bottom, 4 above the top of the move list (58 + 80).
    return {{{0.5f, 0}, {112, 28}, {-60, 66}},
            {{0.5f, 0}, {112, 34}, {60, 66}},
            {bottom, {220, 48}, {0, -60}},
            {bottom, {124, 36}, {0, 40}},
            {bottom, {220, 80}, {0, -58}},
            {bottom, {220, 60}, {0, -142}},
            {bottom, {60, 44}, {80, -108}},
            {8, 4, 8, 4},
            {60, 16},
            {208, 17},
            1,
            kSmallFont};
  }
  // The moves cover exactly the message box. The box's top is 48 above the bottom (4 + 44), so the
  // details and the choice, ending at 52, stay 4 clear of it. The text's right inset of 118 holds
  // the 108 wide actions, their margin of 4 and 6 to spare.
  return {{{0, 0}, {112, 28}, {8, 8}},
          {{1, 1}, {112, 34}, {-8, -54}},
          {{0.5f, 1}, {304, 44}, {0, -4}},
          {{1, 0}, {108, 36}, {-4, 4}},
          {{0.5f, 1}, {304, 44}, {0, -4}},
          {{0.5f, 1}, {304, 44}, {0, -52}},
          {{1, 1}, {60, 44}, {-8, -52}},
          {8, 6, 118, 4},
          {52, 16},
          {140, 17},
          2,
          kTextFont};
}

engine::GameObject& Placed(engine::GameObject& parent, const char* name, const Spot& spot) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Place(spot.anchor, spot.size, spot.offset);
  return o;
}

// Makes a text that fills its parent less the insets. It does not wrap, so a caller with running
// text has to switch wrapping on.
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

// Makes a framed bar and returns its fill, the part whose filled amount shows the value. The inset
// of 1 keeps the frame visible: a 72 by 6 bar has a fill of 70 by 4.
engine::UiImage& Bar(engine::GameObject& parent, const char* name, const char* sprite,
                     engine::Vec2 size, engine::Vec2 at) {
  engine::GameObject& frame = parent.CreateChild(std::string(name) + "Frame");
  frame.AddComponent<engine::UiRect>().Place({0, 0}, size, at);
  engine::uibuild::Image(frame, "ui_bar_frame", true);
  engine::GameObject& fill = frame.CreateChild(name);
  fill.AddComponent<engine::UiRect>().Stretch({1, 1, 1, 1});
  auto& image = fill.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.type = engine::UiImageType::Filled;
  return image;
}

// Builds one HUD panel and gives its component the texts and bars. Without withExp the expBar
// reference stays empty, so code using it has to allow for that. The experience bar ends at 31 (27
// + 4), which fits the player's 34 high panel but not the enemy's 28.
BattleHud& MakeHud(engine::GameObject& canvas, const char* name, const Spot& spot, bool withExp) {
  engine::GameObject& o = Placed(canvas, name, spot);
  engine::uibuild::Image(o, "ui_panel", true);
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

// Places a button from its parent's top left corner. An empty caption makes none, as for the move
// buttons, which get separate texts for name and PP.
engine::UiButton& Button(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Vec2 at, const std::string& caption) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Place({0, 0}, size, at);
  engine::UiButton& button = engine::uibuild::Button(o);
  if (!caption.empty()) engine::uibuild::Caption(o, caption, kCaption).color = kInk;
  return button;
}

// The four actions two by two, filling the selector's width.
void MakeActions(engine::GameObject& box, BattleDialogueBox& dialog, BattleSystem& battle,
                 const BattleLayout& layout) {
  engine::GameObject& o = Placed(box, "ActionSelector", layout.actions);
  const engine::Vec2 size = layout.actionButton;
  // The offset of the second column. At 108 wide with buttons of 52 it is 56, leaving 4 between
  // the columns; on the watch it is 124 - 60 = 64.
  const float across = layout.actions.size.x - size.x;
  const char* names[] = {"Fight", "Bag", "Party", "Run"};
  engine::Ref<BattleSystem> ref(battle);
  for (int i = 0; i < 4; ++i) {
    engine::UiButton& b =
        Button(o, names[i], size, {(i % 2) * across, (i / 2) * (size.y + 3)}, names[i]);
    // The handler keeps a reference that is tested at each click, so a button does nothing once
    // the battle system is gone. The index is what SelectAction receives, so the order of the
    // names above must match its cases.
    b.OnClick.Subscribe([ref, i] {
      if (ref) ref->SelectAction(i);
    });
    dialog.actionButtons[static_cast<size_t>(i)] = engine::Ref<engine::UiButton>(b);
  }
  dialog.actionSelector = engine::Ref<engine::GameObject>(o);
  o.SetActive(false);
}

void MakeMoves(engine::GameObject& canvas, BattleDialogueBox& dialog, BattleSystem& battle,
               const BattleLayout& layout) {
  engine::GameObject& o = Placed(canvas, "MoveSelector", layout.moves);
  engine::uibuild::Image(o, "ui_dialog", true);
  engine::Ref<BattleSystem> ref(battle);
  const engine::Vec2 size = layout.moveButton;
  for (int i = 0; i < BattleDialogueBox::kMoveButtons; ++i) {
    // With two columns, index 3 falls in column 1 and row 1, at x = 6 + 146 = 152 and y = 4 + 19 =
    // 23 for buttons of 140 by 17. With one column it falls in row 3, at y = 61.
    const int column = i % layout.moveColumns;
    const int row = i / layout.moveColumns;
    engine::UiButton& b = Button(o, "Move" + std::to_string(i), size,
                                 {6 + column * (size.x + 6), 4 + row * (size.y + 2)}, "");
    // Press and hold: a short press uses the move, a long one opens its details.
    b.OnPress.Subscribe([ref, i] {
      if (ref) ref->MovePressed(i);
    });
    b.OnRelease.Subscribe([ref] {
      if (ref) ref->MoveReleased();
    });
    // A click that comes while no press is held counts as a short press: it runs the press and the
    // release together.
    b.OnClick.Subscribe([ref, i] {
      if (ref && !ref->movePressedDown) {
        ref->MovePressed(i);
        ref->MoveReleased();
      }
    });
    dialog.moveButtons[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(b.gameObject());
    dialog.moveTexts[static_cast<size_t>(i)] =
        engine::Ref<engine::UiText>(Label(b.gameObject(), "Name", kSmallFont, {5, 3, 40, 1}));
    // The PP takes the right end of the button: on a 140 wide one it starts at 96 and ends at 135,
    // right aligned.
    engine::UiText& pp = Label(b.gameObject(), "PP", kSmallFont, {size.x - 44, 3, 5, 1});
    pp.alignment = engine::TextAlign::Right;
    dialog.ppTexts[static_cast<size_t>(i)] = engine::Ref<engine::UiText>(pp);
  }
  // A child of the canvas, not of the selector, so it is shown and hidden on its own.
  engine::GameObject& details = Placed(canvas, "MoveDetails", layout.details);
  engine::uibuild::Image(details, "ui_panel_paper", true);
  engine::UiText& text = Label(details, "Text", kSmallFont, {6, 4, 6, 4});
  text.wrap = true;
  dialog.moveDetailsText = engine::Ref<engine::UiText>(text);
  dialog.moveDetails = engine::Ref<engine::GameObject>(details);
  details.SetActive(false);
  dialog.moveSelector = engine::Ref<engine::GameObject>(o);
  o.SetActive(false);
}

void MakeChoice(engine::GameObject& canvas, BattleDialogueBox& dialog, BattleSystem& battle,
                const BattleLayout& layout) {
  engine::GameObject& o = Placed(canvas, "ChoiceBox", layout.choice);
  engine::uibuild::Image(o, "ui_panel", true);
  engine::Ref<BattleSystem> ref(battle);
  const char* names[] = {"Yes", "No"};
  for (int i = 0; i < 2; ++i) {
    // The two buttons start at 4 and 23 and end at 39, inside the 44 high box.
    engine::UiButton& b = Button(o, names[i], {50, 16}, {5, 4.f + i * 19.f}, names[i]);
    b.OnClick.Subscribe([ref, i] {
      // Index 0 is "Yes", so the answer passed on is true for it and false for "No".
      if (ref) ref->ChooseNextMonTrainerBattle(i == 0);
    });
    dialog.choiceButtons[static_cast<size_t>(i)] = engine::Ref<engine::UiButton>(b);
  }
  dialog.choiceBox = engine::Ref<engine::GameObject>(o);
  o.SetActive(false);
}

}  // namespace

engine::GameObject& CreateBattleUi(engine::Engine& engine, BattleSystem& battle) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "BattleCanvas", UiLayers::Order(UiLayer::Battle));
  const BattleLayout layout = LayoutFor(engine.app().platformType());
  battle.enemyUnit.hud =
      engine::Ref<BattleHud>(MakeHud(canvas, "EnemyHud", layout.enemyHud, false));
  battle.playerUnit.hud =
      engine::Ref<BattleHud>(MakeHud(canvas, "PlayerHud", layout.playerHud, true));
  engine::GameObject& box = Placed(canvas, "DialogBox", layout.box);
  engine::uibuild::Image(box, "ui_dialog", true);
  // The component sits on the canvas, not on the box, because it also handles the selectors and
  // the choice, which lie outside the box.
  auto& dialog = canvas.AddComponent<BattleDialogueBox>();
  engine::UiText& text = Label(box, "Text", layout.boxFont, layout.boxText);
  text.wrap = true;
  dialog.dialogText = engine::Ref<engine::UiText>(text);
  dialog.textBesideActions = layout.boxText;
  // Repeats the left inset on the right, so the message may use the whole width while no actions
  // stand beside it: {8, 6, 118, 4} becomes {8, 6, 8, 4}. On the watch both paddings are equal.
  dialog.textAcross = {layout.boxText.left, layout.boxText.top, layout.boxText.left,
                       layout.boxText.bottom};
  dialog.dialogBox = engine::Ref<engine::GameObject>(box);
  MakeActions(box, dialog, battle, layout);
  MakeMoves(canvas, dialog, battle, layout);
  MakeChoice(canvas, dialog, battle, layout);
  // Stored for the battle's calls once the widgets exist.
  battle.dialogBox = engine::Ref<BattleDialogueBox>(dialog);
  canvas.SetActive(false);
  return canvas;
}

}  // namespace game
