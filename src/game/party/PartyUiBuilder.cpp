/*
 * Builds the party's widgets in code and stores references to them in the menu components that
 * drive them. Build makes one canvas, adds the four menus to it, then hands the nickname and
 * release menus to both the party screen and the cloud menu. Buttons only forward to a component
 * method through a checked Ref, so the behaviour lives in the components and this code decides
 * layout and wiring. The panels built here end up inactive and wait for their component to show
 * them. Positions are relative to the parent widget, so changing a panel's size means checking the
 * sums of its children.
 */
#include "game/party/PartyUiBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/UiLayers.h"
#include "game/party/CloudMenu.h"
#include "game/party/NickNameMenu.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartyWidgets.h"
#include "game/party/ReleaseMenu.h"
#include "game/party/ZephletParty.h"
#include "game/ui/CustomCanvasScaler.h"

namespace game {

namespace {

using W = PartyWidgets;

// Sizes for one form of the screen: the panel, how many slots share a row, one slot's size, and
// whether slots use the compact form.
struct ScreenLayout {
  engine::Vec2 panel;
  int columns;
  engine::Vec2 slot;
  bool compact;
};

// Two columns of three on the wide screens; one column of six inside the watch's circle.
ScreenLayout LayoutFor(bool watch) {
  // One column with a row step of 28 + 2 = 30: the sixth slot starts at 6 + 5 * 30 = 156 and ends
  // at 184, just above the message line at 206 - 18 = 188.
  if (watch) return {{204, 206}, 1, {196, 28}, true};
  // Columns start at 4 and 4 + 146 + 4 = 154, so the second ends at 300 of 304. Rows start at 6,
  // 50 and 94, so the last ends at 136, above the message line at 148.
  return {{304, 166}, 2, {146, 42}, false};
}

void BuildChoiceMenu(engine::GameObject& panel, PartyScreen& screen) {
  engine::Ref<PartyScreen> s(screen);
  engine::GameObject& menu = W::Panel(panel, "ChoiceMenu", {92, 96});
  // The position in this list is the id passed to ChoiceMenuSelection, and the tests for 0, 3 and
  // 4 below rely on it too, so reordering the names means changing all of these together.
  const char* names[] = {"Info", "Switch", "Nickname", "Favourite", "Release"};
  for (int id = 0; id < 5; ++id) {
    // Buttons are 15 high with a step of 17, so the fifth covers 74 to 89 of the menu's 96.
    engine::UiButton& b =
        W::Button(menu, names[id], names[id], {6, 6 + id * 17.f}, {80, 15}, [s, id] {
          if (s) s->ChoiceMenuSelection(id);
        });
    // Kept apart from the others as the entry that can take the focus when the menu opens.
    if (id == 0) screen.firstChoice = engine::Ref<engine::UiSelectable>(b);
    if (id == 3)
      screen.choiceFavStar = engine::Ref<engine::UiImage>(
          W::Image(b.gameObject(), "Star", "ui_icon_star", {68, 3}, {9, 9}));
    if (id == 4) screen.releaseButton = engine::Ref<engine::GameObject>(b.gameObject());
  }
  screen.choiceMenu = engine::Ref<engine::GameObject>(menu);
  menu.SetActive(false);
}

void BuildSwitchMenu(engine::GameObject& panel, PartyScreen& screen, bool watch) {
  engine::Ref<PartyScreen> s(screen);
  const engine::Vec2 size{watch ? 172.f : 180.f, 148};
  engine::GameObject& menu = W::Panel(panel, "SwitchMenu", size);
  screen.switchMessageText = engine::Ref<engine::UiText>(
      W::Label(menu, "Title", {6, 3}, {size.x - 12, 12}, W::kFont, engine::TextAlign::Center));
  for (int j = 0; j < ZephletParty::kMaxPartySize; ++j) {
    // Slot j is pushed at index j and its callback passes the same j, so the list and SwitchMon
    // agree on the member. With six members the last slot covers 122 to 142 of the menu's 148.
    screen.switchSlots.push_back(W::MemberSlot(menu, "Switch" + std::to_string(j),
                                               {6, 17 + j * 21.f}, {size.x - 12, 20}, true, [s, j] {
                                                 if (s) s->SwitchMon(j);
                                               }));
  }
  screen.switchMenu = engine::Ref<engine::GameObject>(menu);
  menu.SetActive(false);
}

}  // namespace

PartyScreen& PartyUiBuilder::BuildScreen(engine::GameObject& canvas, bool watch) {
  auto& screen = canvas.AddComponent<PartyScreen>();
  engine::Ref<PartyScreen> s(screen);
  const ScreenLayout l = LayoutFor(watch);
  engine::GameObject& panel = W::Panel(canvas, "PartyScreen", l.panel);
  const float gap = 4;
  const float top = 6;
  for (int i = 0; i < ZephletParty::kMaxPartySize; ++i) {
    // Fills row by row: with two columns, member 3 lands in column 1 of row 1, at x 154 and y 50.
    const int col = i % l.columns;
    const int row = i / l.columns;
    const engine::Vec2 at{4 + col * (l.slot.x + gap), top + row * (l.slot.y + 2)};
    // The index is captured by value, as the loop variable is gone by the time a slot is chosen.
    screen.memberSlots.push_back(
        W::MemberSlot(panel, "Member" + std::to_string(i), at, l.slot, l.compact, [s, i] {
          if (s) s->SelectedMonster(i);
        }));
  }
  const float messageY = l.panel.y - 18;
  screen.messageText = engine::Ref<engine::UiText>(W::Label(
      panel, "Message", {8, messageY}, {l.panel.x - 16, 14}, W::kFont, engine::TextAlign::Center));
  // Both menus are children of the screen's panel and are added after the slots and message, which
  // they overlap.
  BuildChoiceMenu(panel, screen);
  BuildSwitchMenu(panel, screen, watch);
  screen.screenRoot = engine::Ref<engine::GameObject>(panel);
  panel.SetActive(false);
  return screen;
}

NickNameMenu& PartyUiBuilder::BuildNickName(engine::GameObject& canvas) {
  // One size serves every platform: at 196 wide it is no wider than the release menu's watch form.
  engine::GameObject& panel = W::Panel(canvas, "NickNameMenu", {196, 84});
  auto& menu = panel.AddComponent<NickNameMenu>();
  engine::Ref<NickNameMenu> m(menu);
  engine::UiText& info = W::Label(panel, "Info", {8, 4}, {180, 26}, W::kFont);
  info.wrap = true;
  info.alignment = engine::TextAlign::Center;
  menu.infoText = engine::Ref<engine::UiText>(info);
  engine::GameObject& field = W::Box(panel, "Input", {28, 34}, {140, 18});
  auto& frame = field.AddComponent<engine::UiImage>();
  frame.sprite = "ui_panel_paper";
  frame.type = engine::UiImageType::Sliced;
  engine::UiText& hint = W::Label(field, "Placeholder", {4, 0}, {132, 18}, W::kFont);
  hint.color = engine::palette::stone;
  engine::UiText& typed = W::Label(field, "Text", {4, 0}, {132, 18}, W::kFont);
  // The player's text is shown as typed, so characters that look like formatting tags are not read
  // as markup.
  typed.richText = false;
  auto& input = field.AddComponent<engine::UiInputField>();
  input.textComponent = engine::Ref<engine::UiText>(typed);
  input.characterLimit = NickNameMenu::kMaxLength;
  input.highlightedTint = engine::palette::focusTint;
  engine::uibuild::FocusRing(input);
  engine::Ref<engine::UiText> hintRef(hint);
  // The hint occupies the same area as the typed text, so it shows only while the field is empty;
  // otherwise the two would overlap.
  input.OnValueChanged.Subscribe([hintRef](const std::string& text) {
    if (hintRef) hintRef->gameObject().SetActive(text.empty());
  });
  // Submitting from the field takes the same path as the OK button, so both accept a name under
  // the same rules.
  input.OnSubmit.Subscribe([m](const std::string&) {
    if (m) m->ConfirmNickName();
  });
  menu.placeholder = hintRef;
  menu.input = engine::Ref<engine::UiInputField>(input);
  W::Button(panel, "Ok", "OK", {38, 60}, {56, 16}, [m] {
    if (m) m->ConfirmNickName();
  });
  W::Button(panel, "No", "No", {102, 60}, {56, 16}, [m] {
    if (m) m->Decline();
  });
  menu.root = engine::Ref<engine::GameObject>(panel);
  panel.SetActive(false);
  return menu;
}

ReleaseMenu& PartyUiBuilder::BuildRelease(engine::GameObject& canvas, bool watch) {
  const engine::Vec2 size{watch ? 196.f : 220.f, 112};
  engine::GameObject& panel = W::Panel(canvas, "ReleaseMenu", size);
  auto& menu = panel.AddComponent<ReleaseMenu>();
  engine::Ref<ReleaseMenu> m(menu);
  engine::UiText& info = W::Label(panel, "Info", {8, 4}, {size.x - 16, 26}, W::kFont);
  info.wrap = true;
  info.alignment = engine::TextAlign::Center;
  menu.releaseInfo = engine::Ref<engine::UiText>(info);
  // Centres the 170 wide slot: 13 from the left on the watch, 25 elsewhere. The button row below
  // starts at the same x.
  const float slotX = (size.x - 170) / 2;
  menu.monInfo = W::MemberSlot(panel, "Mon", {slotX, 32}, {170, 42}, false, nullptr);
  // The slot only shows which monster is about to go, so it has no callback and cannot be pressed.
  if (auto* b = menu.monInfo.button.Get()) b->interactable = false;
  // No click callback: the release depends on how long the button is held, so the component gets
  // the press and the release as separate events.
  engine::UiButton& hold =
      W::Button(panel, "Hold", "Hold to release", {slotX, 82}, {104, 18}, nullptr);
  hold.OnPress.Subscribe([m] {
    if (m) m->ReleaseMonButtonDown();
  });
  hold.OnRelease.Subscribe([m] {
    if (m) m->ReleaseMonButtonUp();
  });
  menu.releaseButton = engine::Ref<engine::UiSelectable>(hold);
  // Starts 110 after the slot's left edge and is 60 wide, so it ends level with the slot at 170,
  // with a gap of 6 after the hold button.
  W::Button(panel, "Back", "Back", {slotX + 110, 82}, {60, 18}, [m] {
    if (m) m->Close();
  });
  menu.root = engine::Ref<engine::GameObject>(panel);
  panel.SetActive(false);
  return menu;
}

PartyUi PartyUiBuilder::Build(engine::Engine& engine) {
  const bool watch = engine.app().platformType() == engine::PlatformType::Watch;
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "PartyCanvas", UiLayers::Order(UiLayer::Party));
  canvas.AddComponent<CustomCanvasScaler>();
  // The nickname and release menus are created last so that they lie over the party screen and the
  // cloud menu, either of which can open them.
  PartyScreen& screen = BuildScreen(canvas, watch);
  CloudMenu& cloud = CloudMenuBuilder::Build(canvas, watch);
  NickNameMenu& nickname = BuildNickName(canvas);
  ReleaseMenu& release = BuildRelease(canvas, watch);
  // Both owners point at the same two menus, so a name or release in progress is shared state, not
  // one copy per screen.
  screen.nickNameMenu = engine::Ref<NickNameMenu>(nickname);
  screen.releaseMenu = engine::Ref<ReleaseMenu>(release);
  cloud.nickNameMenu = engine::Ref<NickNameMenu>(nickname);
  cloud.releaseMenu = engine::Ref<ReleaseMenu>(release);
  // These are references to components owned by the canvas, so they stay valid after this function
  // returns, for as long as the canvas does.
  return {screen, cloud, nickname, release};
}

}  // namespace game
