/*
 * Builds the sleep menu and the energy bar in code, each on its own canvas, and connects them to
 * the player and the controller. MakeSleepMenu creates the SleepMenu component, BuildPanel fills
 * its widget Refs and subscribes its buttons and slider, and the root is then hidden until the
 * menu is opened. CreateSleepUi adds the energy bar and the sleep hooks, and InstallSleep wraps it
 * with the on-screen controls, the dump and the save. Positions are fixed numbers that add up to
 * the panel's size, so a changed width or inset shifts several rows together.
 */
#include "game/ui/SleepUi.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/UiLayers.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/OnScreenControls.h"
#include "game/ui/SleepHooks.h"
#include "game/ui/SleepMenu.h"
#include "game/world/EnergySave.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace sleepui {

constexpr float kSmallFont = 10;
constexpr float kTimeFont = 12;
// The row, bar and button widths below are derived from this width and kRowInset; the heights of
// the rows are written out one by one in BuildPanel.
constexpr float kPanelWidth = 184;
constexpr float kPanelHeight = 112;
// Subtracted from the panel's vertical offset; offsets grow downwards, so the panel moves up by 8.
constexpr float kWatchPanelLift = 8;
constexpr float kTrackWidth = 128;
constexpr float kKnob = 10;
constexpr float kRowInset = 8;

using engine::uibuild::Box;
using engine::uibuild::Image;

engine::UiText& Label(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                      engine::Vec2 size, engine::Vec2 offset, float font,
                      engine::TextAlign align = engine::TextAlign::Center) {
  return engine::uibuild::Label(Box(parent, name, anchor, size, offset), font, align);
}

// A bar: its frame and a filled strip of one colour inside it.
engine::UiImage& Bar(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                     engine::Vec2 size, engine::Vec2 offset, engine::Color color) {
  return engine::uibuild::Bar(Box(parent, name, anchor, size, offset), color);
}

// Anchor and pivot are both the top left corner, so the offset is simply where the button's own
// corner lies in the parent.
engine::UiButton& Button(engine::GameObject& parent, const char* name, const char* text,
                         engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& o = Box(parent, name, {0, 0}, size, offset);
  o.GetComponent<engine::UiRect>()->pivot = {0, 0};
  return engine::uibuild::Button(o, text, {kSmallFont});
}

// Rows from the panel's top: title, alarm time and date, the slider of hours, the energy
// now and after sleeping with the energy it restores, the buttons. The time and the date sit
// either side of the centre line, so neither can run into the other.
void BuildPanel(engine::GameObject& panel, SleepMenu& menu) {
  const engine::Vec2 top{0.5f, 0};
  Label(panel, "Title", top, {kPanelWidth, 12}, {0, 4}, kSmallFont).text = "Sleep until";
  // 184 / 2 - 8 = 84, so each label is 82 wide and sits 44 to its side of the centre. With 88
  // between them, a gap of 6 stays open.
  const float half = kPanelWidth / 2 - kRowInset;
  menu.alarmTimeText =
      engine::Ref<engine::UiText>(Label(panel, "AlarmTime", top, {half - 2, 14},
                                        {-half / 2 - 2, 17}, kTimeFont, engine::TextAlign::Right));
  menu.alarmDateText =
      engine::Ref<engine::UiText>(Label(panel, "AlarmDate", top, {half - 2, 14}, {half / 2 + 2, 17},
                                        kSmallFont, engine::TextAlign::Left));

  engine::GameObject& row =
      Box(panel, "SliderPanel", top, {kPanelWidth - 2 * kRowInset, 14}, {0, 35});
  // SleepMenu animates this row's height, 14 here, when it opens and closes; the first opening
  // records it as the full height.
  menu.sliderPanel = engine::Ref<engine::UiRect>(*row.GetComponent<engine::UiRect>());
  // Half a knob, 5, is left free before the track, which then ends at 133. The hours label takes
  // the last 28 of the row's 168, from 140 on, so the knob has room at that end too.
  engine::GameObject& track = Box(row, "Slider", {0, 0.5f}, {kTrackWidth, 8}, {kKnob / 2, 0});
  track.GetComponent<engine::UiRect>()->pivot = {0, 0.5f};
  auto& slider = engine::uibuild::Slider(track, kKnob);
  menu.alarmSlider = engine::Ref<engine::UiSlider>(slider);
  menu.hoursText = engine::Ref<engine::UiText>(
      Label(row, "Hours", {1, 0.5f}, {28, 12}, {0, 0}, kSmallFont, engine::TextAlign::Right));
  menu.hoursText->gameObject().GetComponent<engine::UiRect>()->pivot = {1, 0.5f};

  const float barsY = 56;
  // The bars start at 52, past the Energy label, which leaves them 184 - 52 - 8 = 124 of width.
  const float barsX = kRowInset + 44;
  const float barWidth = kPanelWidth - barsX - kRowInset;
  Label(panel, "EnergyLabel", {0, 0}, {40, 12}, {kRowInset, barsY + 1}, kSmallFont,
        engine::TextAlign::Left)
      .text = "Energy";
  menu.addedEnergyBar = engine::Ref<engine::UiImage>(
      Bar(panel, "AddedEnergy", {0, 0}, {barWidth, 6}, {barsX, barsY}, engine::palette::lime));
  // 7 below the other bar, which is 6 high, so one unit separates the two.
  menu.energyBar = engine::Ref<engine::UiImage>(
      Bar(panel, "Energy", {0, 0}, {barWidth, 6}, {barsX, barsY + 7}, engine::palette::gold));
  menu.energyText = engine::Ref<engine::UiText>(Label(panel, "EnergyText", {1, 0}, {barWidth, 12},
                                                      {-kRowInset, barsY + 16}, kSmallFont,
                                                      engine::TextAlign::Right));

  const float buttonsY = kPanelHeight - 22;
  const engine::Vec2 size{40, 16};
  // What four buttons leave of the row, split into three gaps: (184 - 16 - 160) / 3, about 2.67.
  // The last button then ends at 176, the right inset.
  const float gap = (kPanelWidth - 2 * kRowInset - 4 * size.x) / 3;
  // Each handler keeps its own copy of this Ref and tests it, so a click after the menu is gone
  // does nothing.
  engine::Ref<SleepMenu> m(menu);
  auto at = [&](int i) { return engine::Vec2{kRowInset + i * (size.x + gap), buttonsY}; };
  Button(panel, "HalfDay", "12 h", at(0), size).OnClick.Subscribe([m] {
    if (m) m->HalfDayButton(true);
  });
  Button(panel, "FullDay", "24 h", at(1), size).OnClick.Subscribe([m] {
    if (m) m->HalfDayButton(false);
  });
  engine::UiButton& sleep = Button(panel, "Sleep", "Sleep", at(2), size);
  sleep.OnClick.Subscribe([m] {
    if (m) m->SleepButton();
  });
  menu.sleepButton = engine::Ref<engine::UiButton>(sleep);
  engine::UiButton& back = Button(panel, "Back", "Back", at(3), size);
  back.OnClick.Subscribe([m] {
    if (m) m->CloseSleepMenu();
  });
  menu.backButton = engine::Ref<engine::UiButton>(back);
  // The new value is ignored because SliderMoved reads the slider again through Hours.
  slider.OnValueChanged.Subscribe([m](float) {
    if (m) m->SliderMoved();
  });
}

SleepMenu& MakeSleepMenu(engine::Engine& engine, GameController& controller,
                         PlayerController& player) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "SleepCanvas", UiLayers::Order(UiLayer::Sleep));
  auto& menu = canvas.AddComponent<SleepMenu>();
  // The menu's methods reach the controller through this pointer, so it is set before anything can
  // call them.
  menu.Bind(controller);
  menu.player = engine::Ref<PlayerController>(player);
  engine::GameObject& root = canvas.CreateChild("SleepMenu");
  root.AddComponent<engine::UiRect>().Stretch();
  menu.menuRoot = engine::Ref<engine::GameObject>(root);
  // On a round watch face a little above the centre: clear of the controls under it.
  const bool watch = engine.app().platformType() == engine::PlatformType::Watch;
  engine::GameObject& panel = Box(root, "TopMenu", {0.5f, 0.5f}, {kPanelWidth, kPanelHeight},
                                  {0, watch ? -kWatchPanelLift : 0.f});
  Image(panel, "ui_panel", true);
  menu.topMenu = engine::Ref<engine::GameObject>(panel);
  BuildPanel(panel, menu);
  // Only the root is hidden, which is enough for IsOpen to read false; ShowMenu later activates
  // root and panel together.
  root.SetActive(false);
  return menu;
}

// Top left beside the energy icon; under the menu buttons on a touch screen, and on a round
// watch face top centre under the date, inside the circle.
EnergyBar& MakeEnergyBar(engine::Engine& engine, PlayerVitals& vitals, GameController& controller) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "EnergyCanvas", UiLayers::Order(UiLayer::EnergyBar));
  const engine::PlatformType type = engine.app().platformType();
  engine::Vec2 anchor{0, 0};
  engine::Vec2 offset{4, 4};
  if (type == engine::PlatformType::Mobile) offset = {8, 34};
  if (type == engine::PlatformType::Watch) {
    anchor = {0.5f, 0};
    // The holder is 60 wide and placed by its left edge, so -30 from the middle centres it.
    offset = {-30, 52};
  }
  engine::GameObject& holder = Box(canvas, "EnergyBar", anchor, {60, 9}, offset);
  holder.GetComponent<engine::UiRect>()->pivot = {0, 0};
  engine::GameObject& icon = Box(holder, "Icon", {0, 0.5f}, {9, 9}, {0, 0});
  Image(icon, "ui_icon_energy", false).preserveAspect = true;
  auto& bar = holder.AddComponent<EnergyBar>();
  // An offset of 12 and a width of 48 fill the holder's 60 exactly, with 3 free after the 9-wide
  // icon.
  bar.fill = engine::Ref<engine::UiImage>(
      Bar(holder, "Bar", {0, 0.5f}, {48, 6}, {12, 0}, engine::palette::gold));
  bar.controller = engine::Ref<GameController>(controller);
  bar.Watch(vitals);
  return bar;
}

}  // namespace sleepui

SleepUi CreateSleepUi(engine::Engine& engine, GameController& controller,
                      PlayerController& player) {
  SleepMenu& menu = sleepui::MakeSleepMenu(engine, controller, player);
  PlayerVitals* vitals = player.vitals();
  // The energy bar needs vitals to watch, so a player that has none is given them here.
  if (!vitals) vitals = &player.gameObject().AddComponent<PlayerVitals>();
  EnergyBar& bar = sleepui::MakeEnergyBar(engine, *vitals, controller);
  // The hooks take the finished menu, so they are installed after it is built.
  InstallSleepHooks(controller.hooks.sleep, player, menu);
  return {menu, bar};
}

// A missing player is not a failure: nothing is installed and the result is still true. With a
// player, the context's controller must be set.
bool InstallSleep(PartContext& context) {
  PlayerController* player = context.player;
  if (!player) return true;
  context.controls = &CreateOnScreenControls(context.engine, *context.controller, *player);
  SleepMenu& menu = CreateSleepUi(context.engine, *context.controller, *player).menu;
  // The dump holds the menu by reference, so the menu has to live as long as the context's dumps
  // are written.
  context.AddDump([&menu](engine::JsonWriter& w) { WriteSleepMenuDump(menu, w); });
  if (context.saves) InstallEnergySave(*context.saves, *player);
  return true;
}

}  // namespace game
