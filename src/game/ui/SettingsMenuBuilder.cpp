/*
 * Builds the settings screen in code and hands its widgets to the SettingsMenu that runs them.
 * Build puts the menu on the canvas first, because the row helpers bind their callbacks to it.
 * BuildPanel then fills a scrolling list in which each row has a fixed index that decides its
 * height in the list. Values and changing labels are left unset here; the menu fills them from the
 * store when it opens.
 */
#include "game/ui/SettingsMenuBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/core/PlayerSettings.h"
#include "game/core/UiLayers.h"
#include "game/ui/SettingsMenu.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace settingsui {

// kRow is the step of the whole list: row positions, the visible height and the content height are
// all multiples of it.
constexpr float kFont = 10;
constexpr float kRow = 16;
constexpr float kInset = 8;
constexpr float kLabelWidth = 84;
constexpr float kCheck = 10;
constexpr float kKnob = 10;

using Menu = SettingsMenu;
using Action = void (SettingsMenu::*)();

struct Layout {
  float width = 0;
  float height = 0;
  float content = 0;  // the rows' width
};

// The watch's round face shows the circle inscribed in its square screen: the panel's
// corners stay inside it.
Layout LayoutFor(engine::PlatformType type) {
  Layout l;
  l.width = 200;
  l.height = type == engine::PlatformType::Watch ? 196 : 164;
  // Takes the inset off both sides and 4 more: 200 - 16 - 4 leaves rows 180 wide on every
  // platform.
  l.content = l.width - 2 * kInset - 4;
  return l;
}

using engine::uibuild::Box;
using engine::uibuild::Image;

engine::UiText& Label(engine::GameObject& parent, const char* name, const std::string& text,
                      engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset,
                      engine::TextAlign align = engine::TextAlign::Left) {
  auto& label = engine::uibuild::Label(Box(parent, name, anchor, size, offset), kFont, align);
  label.text = text;
  // Text takes no pointer hits, so it can't block a control it overlaps.
  label.raycastTarget = false;
  return label;
}

// The index alone places the row: row 3 starts at 3 * 16 = 48. Nothing checks for duplicates, so
// two rows visible with one index would be drawn over each other.
engine::GameObject& Row(engine::GameObject& content, const char* name, int index, const Layout& l) {
  return Box(content, name, {0, 0}, {l.content, kRow}, {0, index * kRow});
}

// Calls the menu's operation through a handle, so a click after the menu is gone is nothing.
std::function<void()> Call(SettingsMenu& menu, Action action) {
  engine::Ref<SettingsMenu> m(menu);
  return [m, action] {
    if (m) (m.Get()->*action)();
  };
}

engine::UiButton& Button(engine::GameObject& parent, const char* name, const std::string& text,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset,
                         std::function<void()> onClick) {
  engine::GameObject& o = Box(parent, name, anchor, size, offset);
  return engine::uibuild::Button(o, text, {kFont}, std::move(onClick));
}

engine::UiToggle& Check(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                        engine::Vec2 offset, std::function<void()> onFlip) {
  // The box is 2 larger than the mark, which leaves a margin of 1 on each side.
  engine::GameObject& box = Box(parent, name, anchor, {kCheck + 2, kCheck + 2}, offset);
  Image(box, "ui_panel_paper", true);
  auto& toggle = box.AddComponent<engine::UiToggle>();
  toggle.highlightedTint = engine::palette::focusTint;
  engine::uibuild::FocusRing(toggle);
  engine::GameObject& mark = Box(box, "Checkmark", {0.5f, 0.5f}, {kCheck, kCheck}, {});
  auto& image = Image(mark, "ui_icon_check", false);
  // Hits on the mark go to the box beneath, which holds the toggle.
  image.raycastTarget = false;
  toggle.checkmark = engine::Ref<engine::UiGraphic>(image);
  // The toggle's new value is dropped on purpose: the menu works out the state from its store or
  // from the index bound into the callback, then sets the checks itself.
  toggle.OnValueChanged.Subscribe([onFlip = std::move(onFlip)](bool) { onFlip(); });
  return toggle;
}

// A labelled check on the right of its row.
engine::UiToggle& CheckRow(engine::GameObject& content, const char* name, const char* text,
                           int index, const Layout& l, std::function<void()> onFlip) {
  engine::GameObject& row = Row(content, name, index, l);
  // The label stops 20 short of the row's end, which leaves room for the 12 wide check and its
  // offset of 2.
  Label(row, "Label", text, {0, 0.5f}, {l.content - 20, kRow}, {0, 0});
  return Check(row, "Check", {1, 0.5f}, {-2, 0}, std::move(onFlip));
}

engine::UiSlider& SliderRow(engine::GameObject& content, const char* name, const char* text,
                            int index, const Layout& l, float min, float max, bool whole) {
  engine::GameObject& row = Row(content, name, index, l);
  Label(row, "Label", text, {0, 0.5f}, {kLabelWidth, kRow}, {0, 0});
  // The knob's width is kept free, half at each end of the track. With a 180 wide row the track is
  // 180 - 84 - 10 = 86 wide and runs from 89 to 175, so the knob spans 84 to 180 at its extremes
  // and touches neither the label nor the row's edge.
  const float width = l.content - kLabelWidth - kKnob;
  engine::GameObject& track = Box(row, "Slider", {1, 0.5f}, {width, 8}, {-kKnob / 2, 0});
  auto& slider = engine::uibuild::Slider(track, kKnob);
  slider.minValue = min;
  slider.maxValue = max;
  slider.wholeNumbers = whole;
  return slider;
}

// The text starts empty; the menu writes it when it opens and whenever the slider above it moves.
engine::UiText& TextRow(engine::GameObject& content, const char* name, int index, const Layout& l) {
  engine::GameObject& row = Row(content, name, index, l);
  return Label(row, "Text", "", {1, 0.5f}, {l.content - kLabelWidth, kRow}, {0, 0},
               engine::TextAlign::Right);
}

// Returns the row, not the button, so callers can hide the whole row or look up the label inside
// it.
engine::GameObject& ButtonRow(engine::GameObject& content, const char* name, const char* text,
                              int index, const Layout& l, std::function<void()> onClick) {
  engine::GameObject& row = Row(content, name, index, l);
  Button(row, "Button", text, {0.5f, 0.5f}, {120, kRow - 2}, {}, std::move(onClick));
  return row;
}

// Light tints, so dark text stays readable on what they colour.
void ColourRow(engine::GameObject& content, SettingsMenu& menu, const Layout& l) {
  // The position in this list is what the store keeps, so reordering it would change the colour of
  // players who have already chosen. New colours belong at the end.
  menu.colorTypes = {engine::Color::White(), engine::palette::ice, engine::palette::pale,
                     engine::palette::pink};
  // Each check hugs its own swatch and a wide gap parts the pairs, so no check reads as the
  // next colour's (they once stood closer to the next swatch than to their own).
  constexpr float kFirst = 60;
  constexpr float kStride = 30;
  constexpr float kSwatch = 10;
  engine::GameObject& row = Row(content, "Colours", 0, l);
  Label(row, "Label", "Colours", {0, 0.5f}, {kFirst, kRow}, {0, 0});
  engine::Ref<SettingsMenu> m(menu);
  for (int i = 0; i < static_cast<int>(menu.colorTypes.size()); ++i) {
    // For i = 2 the swatch starts at 120 and ends at 130, its check runs from 131 to 143, and the
    // next swatch starts at 150: a gap of 1 inside the pair and 7 between pairs. The fourth check
    // ends at 173, so a fifth pair would not fit in 180.
    const float x = kFirst + static_cast<float>(i) * kStride;
    engine::GameObject& swatch = Box(row, "Swatch", {0, 0.5f}, {kSwatch, kSwatch}, {x, 0});
    Image(swatch, "ui_white", false).color = menu.colorTypes[static_cast<size_t>(i)];
    engine::UiToggle& check = Check(row, "Check", {0, 0.5f}, {x + kSwatch + 1, 0}, [m, i] {
      if (m) m->ChooseColorScheme(i);
    });
    // Pushed in the order of colorTypes, because ChooseColorScheme matches checks to schemes by
    // index.
    menu.colorChecks.push_back(engine::Ref<engine::UiToggle>(check));
  }
}

void MoveRow(engine::GameObject& content, SettingsMenu& menu, int index, const Layout& l) {
  engine::GameObject& row = Row(content, "Movement", index, l);
  Label(row, "Label", "Movement", {0, 0.5f}, {kLabelWidth, kRow}, {0, 0});
  engine::Ref<SettingsMenu> m(menu);
  const char* names[] = {"Grid", "Free"};
  for (int i = 0; i < 2; ++i) {
    // Each pair takes 48: "Grid" starts at 84 with its check at 112, "Free" at 132 with its check
    // at 160, ending at 172 inside the 180 wide row.
    const float x = kLabelWidth + i * 48.f;
    Label(row, names[i], names[i], {0, 0.5f}, {28, kRow}, {x, 0});
    menu.moveTypeChecks[static_cast<size_t>(i)] =
        engine::Ref<engine::UiToggle>(Check(row, "Check", {0, 0.5f}, {x + 28, 0}, [m, i] {
          // Index 0 is grid, the same order in which ShowMoveChecks ticks the two.
          if (m) m->ToggleMoveState(i == 0);
        }));
  }
}

// Fills rows 1 to 7. The limits come from the same constants the menu clamps with, so a slider
// can't offer a volume or battle speed that its handler would cut back.
void Sliders(engine::GameObject& content, SettingsMenu& menu, const Layout& l) {
  const float silent = PlayerSettings::kSilence;
  const float loud = PlayerSettings::kLoudest;
  engine::UiSlider& music = SliderRow(content, "Music", "Music", 1, l, silent, loud, true);
  music.OnValueChanged.Subscribe([f = Call(menu, &Menu::MusicSlider)](float) { f(); });
  menu.musicSlider = engine::Ref<engine::UiSlider>(music);
  engine::UiSlider& sfx = SliderRow(content, "SFX", "Sound effects", 2, l, silent, loud, true);
  sfx.OnValueChanged.Subscribe([f = Call(menu, &Menu::SFXSlider)](float) { f(); });
  menu.sfxSlider = engine::Ref<engine::UiSlider>(sfx);
  engine::GameObject& sound =
      ButtonRow(content, "Sound", "", 3, l, Call(menu, &Menu::SetSoundButton));
  // The button's label is created with empty text but must exist, since the result is dereferenced
  // untested. ShowSound later writes "Sound on" or "Sound off" into it.
  menu.soundText = engine::Ref<engine::UiText>(*sound.GetComponentInChildren<engine::UiText>());
  engine::UiSlider& battle = SliderRow(content, "BattleSpeed", "Battle speed", 4, l,
                                       Menu::kMinBattleSpeed, Menu::kMaxBattleSpeed, false);
  // Matches the one decimal RoundBattleSpeed keeps; a key step under 0.05 would be rounded away in
  // the stored speed.
  battle.keyStep = 0.1f;
  battle.OnValueChanged.Subscribe([f = Call(menu, &Menu::BattleSpeedSlider)](float) { f(); });
  menu.bSpeedSlider = engine::Ref<engine::UiSlider>(battle);
  menu.bSpeedText = engine::Ref<engine::UiText>(TextRow(content, "BattleSpeedText", 5, l));
  engine::UiSlider& text =
      SliderRow(content, "TextSpeed", "Text speed", 6, l, static_cast<float>(Menu::kMinTextSpeed),
                static_cast<float>(Menu::kMaxTextSpeed), true);
  // Steps of 5 cross the range from 60 to 150 in 18 key presses.
  text.keyStep = 5;
  text.OnValueChanged.Subscribe([f = Call(menu, &Menu::TextSpeedSlider)](float) { f(); });
  menu.textSpeedSlider = engine::Ref<engine::UiSlider>(text);
  menu.textSpeedText = engine::Ref<engine::UiText>(TextRow(content, "TextSpeedText", 7, l));
}

void Checks(engine::GameObject& content, SettingsMenu& menu, const Layout& l) {
  MoveRow(content, menu, 8, l);
  // Capturing by reference is enough because the lambda is used only inside this function; the
  // callbacks that stay behind hold their own handle from Call.
  auto check = [&](const char* name, const char* text, int index, Action action) {
    return engine::Ref<engine::UiToggle>(
        CheckRow(content, name, text, index, l, Call(menu, action)));
  };
  menu.askNameCheck = check("AskName", "Ask for nicknames", 9, &Menu::AskNickName);
  menu.autoSwapToolCheck = check("AutoSwap", "Tools work from the bag", 10, &Menu::AutoSwapTool);
  menu.footStepCheck = check("FootSteps", "Footstep sounds", 11, &Menu::FootStepSound);
  menu.sirenSound = check("Siren", "Siren", 12, &Menu::SirenSound);
}

// The keys, on the desktop only; then the web pages, Quit, and what needs a running game.
int Buttons(engine::GameObject& content, SettingsMenu& menu, const Layout& l) {
  // Two rows high, so it fills rows 13 and 14 and the next button starts at 15.
  engine::GameObject& keys = Box(content, "Keys", {0, 0}, {l.content, 2 * kRow}, {0, 13 * kRow});
  engine::UiText& keyText = Label(keys, "Text",
                                  "Move: WASD or arrows   Use: E or Space\n"
                                  "Run: R   Watch: Escape   Bag: Tab",
                                  {0, 0}, {l.content, 2 * kRow}, {0, 0});
  keyText.wrap = true;
  keyText.fontSize = 8;
  menu.pcControlsButton = engine::Ref<engine::GameObject>(keys);
  ButtonRow(content, "Community", "Community page", 15, l, Call(menu, &Menu::CommunityButton));
  ButtonRow(content, "Support", "Support the game", 16, l, Call(menu, &Menu::SupportButton));
  // Where the keys stand on the desktop; shown elsewhere until the support page was opened.
  engine::GameObject& note = Row(content, "SupportNote", 14, l);
  // Shares row 14 with the key list without overlap: the menu shows the keys only on PC and this
  // note only elsewhere.
  Label(note, "Text", "Enjoying it? The support page is below.", {0, 0.5f}, {l.content, kRow},
        {0, 0})
      .fontSize = 8;
  menu.supportPanel = engine::Ref<engine::GameObject>(note);
  ButtonRow(content, "Quit", "Save and quit", 17, l, Call(menu, &Menu::QuitButton));
  // These rows come last, so hiding them outside a running game leaves no hole in the middle of
  // the list.
  menu.gameOnlyRows = {
      engine::Ref<engine::GameObject>(
          ButtonRow(content, "Save", "Save", 18, l, Call(menu, &Menu::SaveButton))),
      engine::Ref<engine::GameObject>(ButtonRow(content, "PassOut", "Force pass out", 19, l,
                                                Call(menu, &Menu::ForcePassOutButton)))};
  // The number of rows, which sets the height of the scrolled content. It has to grow with the
  // list, or the last rows would lie beyond the scroll range.
  return 20;
}

void BuildPanel(engine::GameObject& panel, SettingsMenu& menu, const Layout& l) {
  Label(panel, "Title", "Settings", {0.5f, 0}, {l.width, 14}, {0, 4}, engine::TextAlign::Center);
  // Whole rows only, so a list scrolled by keys or the wheel never shows half a row.
  const float viewHeight = std::floor((l.height - 18 - 22) / kRow) * kRow;
  // The 18 on top is for the title and the 22 below for the Back button. A height of 164 leaves
  // 124, or 7.75 rows, so 7 rows or 112 are shown; the watch's 196 gives 9 rows or 144.
  engine::GameObject& view = Box(panel, "Scroll", {0.5f, 0}, {l.content, viewHeight}, {0, 18});
  auto& scroll = view.AddComponent<engine::UiScrollView>();
  // The height stays 0 until the rows are built and counted; 20 rows then make it 320.
  engine::GameObject& content = Box(view, "Content", {0, 0}, {l.content, 0}, {0, 0});
  ColourRow(content, menu, l);
  Sliders(content, menu, l);
  Checks(content, menu, l);
  const int rows = Buttons(content, menu, l);
  content.GetComponent<engine::UiRect>()->sizeDelta = {l.content, rows * kRow};
  scroll.content = engine::Ref<engine::UiRect>(*content.GetComponent<engine::UiRect>());
  menu.scroll = engine::Ref<engine::UiScrollView>(scroll);
  engine::Ref<SettingsMenu> m(menu);
  // Back only calls the hook and doesn't close the menu itself, because what comes next depends on
  // where it was opened from.
  Button(panel, "Back", "Back", {0.5f, 1}, {64, 16}, {0, -4}, [m] {
    if (m && m->onBack) m->onBack();
  });
}

}  // namespace settingsui

SettingsMenu& SettingsMenuBuilder::Build(engine::Engine& engine) {
  using namespace settingsui;
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "SettingsCanvas", UiLayers::Order(UiLayer::Settings));
  // The component sits on the canvas, not on the panel, so hiding the panel doesn't switch off the
  // menu that has to show it again.
  auto& menu = canvas.AddComponent<SettingsMenu>();
  const Layout l = LayoutFor(engine.app().platformType());
  engine::GameObject& panel = Box(canvas, "SettingsMenu", {0.5f, 0.5f}, {l.width, l.height}, {});
  // Registers the panel's background as an image that ChooseColorScheme tints.
  menu.UIColorImages.push_back(engine::Ref<engine::UiImage>(Image(panel, "ui_panel", true)));
  BuildPanel(panel, menu, l);
  menu.panel = engine::Ref<engine::GameObject>(panel);
  // Hidden only after everything is built; OpenSettingsMenu shows it.
  panel.SetActive(false);
  return menu;
}

}  // namespace game
