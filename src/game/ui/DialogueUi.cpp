/*
 * Builds the dialogue and notice canvases as object trees in code and hands their parts to the
 * components that drive them. CreateDialogueUi makes the manager first, because the box's button
 * and sound source are tied to it, then the box, the choices and the bubble, and only then
 * installs the dialogue hooks, so they get a manager with its parts set. These three objects start
 * inactive. InstallDialogue does this over a context's stores and registers a dump that reads the
 * state of both components.
 */
#include "game/ui/DialogueUi.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SecureStore.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiVerticalList.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/StoreKeys.h"
#include "game/core/UiLayers.h"
#include "game/story/ChoiceBox.h"
#include "game/story/ChoiceText.h"
#include "game/story/DialogueHooks.h"
#include "game/story/DialogueManager.h"
#include "game/ui/NamePlate.h"
#include "game/ui/OutputWindow.h"
#include "game/ui/UiHooks.h"

namespace game {

namespace {

constexpr float kSmallFont = 10;
constexpr engine::Vec2 kWatchNotice{200, 18};
constexpr float kWatchNoticeTop = 64;  // under the watch's clock, date and energy bar
constexpr float kPcNoticeTop = 24;     // under the watch button
constexpr float kPhoneNoticeTop = 6;   // between the menu buttons and the clock
constexpr float kTextFont = 12;

// The dialogue box per layout. A round watch face cuts the corners of its square screen, so
// there the box is narrower and sits at the top, inside the inscribed circle and clear of
// the controls at the bottom.
struct DialogLayout {
  engine::Vec2 anchor;  // also the pivot
  engine::Vec2 size;
  engine::Vec2 offset;
  engine::Vec2 choiceAnchor;
  engine::Vec2 choiceOffset;
};

// Offsets grow downwards. The watch's box covers 58 to 118 from the top and its choices start at
// 122, a gap of 4. Elsewhere the box ends 4 above the bottom edge and its top lies 56 above it,
// while the choices end at 60, so the gap is 4 again. A change to a box's height or offset needs
// the choice offset moved with it.
DialogLayout DialogLayoutFor(engine::PlatformType type) {
  if (type == engine::PlatformType::Watch) {
    return {{0.5f, 0}, {220, 60}, {0, 58}, {0.5f, 0}, {56, 122}};
  }
  return {{0.5f, 1}, {304, 52}, {0, -4}, {1, 1}, {-8, -60}};
}

// The label is a child stretched over its parent less the insets, so it follows the parent's size
// and needs none of its own.
engine::UiText& AddLabel(engine::GameObject& parent, const char* name, float fontSize,
                         engine::UiPadding insets, engine::Color color) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::UiRect>().Stretch(insets);
  auto& label = object.AddComponent<engine::UiText>();
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

ChoiceText& MakeChoiceButton(engine::GameObject& box, int index) {
  engine::GameObject& object = box.CreateChild("Choice" + std::to_string(index));
  // The width is the choice box's 96 less its padding of 4 on either side.
  object.AddComponent<engine::UiRect>().sizeDelta = {88, 14};
  engine::uibuild::Button(object);
  auto& choice = object.AddComponent<ChoiceText>();
  choice.text = engine::Ref<engine::UiText>(engine::uibuild::Caption(
      object, "",
      {kSmallFont, {6, 2, 4, 1}, engine::TextAlign::Left, engine::TextVerticalAlign::Top}));
  return choice;
}

ChoiceBox& MakeChoiceBox(engine::GameObject& canvas, int buttons, const DialogLayout& layout) {
  engine::GameObject& object = canvas.CreateChild("ChoiceBox");
  // The height of 0 is only a start, as fitContent sizes the box to its rows: four rows of 14 with
  // gaps of 2 and padding of 4 above and below make 70.
  object.AddComponent<engine::UiRect>().Place(layout.choiceAnchor, {96, 0}, layout.choiceOffset);
  engine::uibuild::Image(object, "ui_panel", true);
  auto& list = object.AddComponent<engine::UiVerticalList>();
  list.padding = {4, 4, 4, 4};
  list.spacing = 2;
  list.fitContent = true;
  auto& box = object.AddComponent<ChoiceBox>();
  engine::Ref<ChoiceBox> boxRef(box);
  for (int i = 0; i < buttons; ++i) {
    ChoiceText& choice = MakeChoiceButton(object, i);
    // The index is captured by value and equals the row's place in choiceButtons, so the rows must
    // be added in this order. The box is held by Ref, which turns a press after its end into
    // nothing.
    choice.Button()->OnClick.Subscribe([boxRef, i] {
      if (boxRef) boxRef->ChooseChoice(i);
    });
    box.choiceButtons.emplace_back(choice);
  }
  object.SetActive(false);
  return box;
}

// The speaker's name on a tab over the box's top edge, so the text starts at the top.
engine::UiText& MakeNamePlate(engine::GameObject& box) {
  engine::GameObject& tab = box.CreateChild("NamePlate");
  // The tab starts 13 above the box and is 16 high, so its last 3 overlap the box's top edge.
  tab.AddComponent<engine::UiRect>().Place({0, 0}, {96, 16}, {6, -13});
  auto& image = engine::uibuild::Image(tab, "ui_panel", true);
  engine::UiText& name =
      AddLabel(tab, "Name", kSmallFont, {6, 4, 6, 1}, engine::palette::buttonText);
  name.wrap = false;
  auto& plate = tab.AddComponent<NamePlate>();
  plate.label = engine::Ref<engine::UiText>(name);
  plate.plate = engine::Ref<engine::UiImage>(image);
  return name;
}

// The box itself is the on-screen button that goes on, so a tap anywhere on it counts.
engine::GameObject& MakeDialogBox(engine::GameObject& canvas, DialogueManager& dialogue,
                                  const DialogLayout& layout) {
  engine::GameObject& box = canvas.CreateChild("DialogBox");
  box.AddComponent<engine::UiRect>().Place(layout.anchor, layout.size, layout.offset);
  engine::uibuild::Image(box, "ui_dialog", true);
  auto& button = box.AddComponent<engine::UiButton>();
  // The box covers much of the screen's width but is no menu entry: without navigation, keys or a
  // pad cannot move the focus onto it from the choices.
  button.navigation = engine::NavMode::None;
  // A white tint leaves the picture's colours as they are, so the box does not change under the
  // pointer.
  button.highlightedTint = engine::Color::White();
  engine::Ref<DialogueManager> ref(dialogue);
  button.OnClick.Subscribe([ref] {
    if (ref) ref->DialogPressed();
  });
  auto& source = box.AddComponent<engine::AudioSource>();
  source.clip = DialogueManager::kTypingClip;
  dialogue.audioSource = engine::Ref<engine::AudioSource>(source);
  dialogue.dialogName = engine::Ref<engine::UiText>(MakeNamePlate(box));
  engine::UiText& text =
      AddLabel(box, "Text", kTextFont, {8, 5, 8, 4}, engine::palette::dialogText);
  dialogue.dialogText = engine::Ref<engine::UiText>(text);
  box.SetActive(false);
  return box;
}

// The bubble is a sprite in the scene and not part of a canvas, so it can stand beside a character
// in the world.
engine::GameObject& MakeTalkBubble(engine::Engine& engine) {
  engine::GameObject& marker = engine.CreateObject("TalkBubble");
  marker.AddComponent<engine::SpriteRenderer>("emoji_talk_0").SetSortingLayer("Above");
  marker.SetActive(false);
  return marker;
}

OutputWindow& MakeOutputWindow(engine::Engine& engine) {
  // Notices have a canvas and a layer order of their own, so they do not depend on the dialogue's
  // canvas.
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "OutputCanvas", UiLayers::Order(UiLayer::Notices));
  engine::GameObject& object = canvas.CreateChild("OutputWindow");
  // Top centre, clear of what holds the top: under the watch button on a computer (a notice
  // once covered it and the energy bar's end), between the menu buttons and the clock on a
  // phone, and on a round watch face under the clock, the date and the energy bar.
  const engine::PlatformType type = engine.app().platformType();
  // The offset is the notice's top edge, so it covers 64 to 82 on a watch, 6 to 26 on a phone and
  // 24 to 44 on a computer.
  if (type == engine::PlatformType::Watch) {
    object.AddComponent<engine::UiRect>().Place({0.5f, 0}, kWatchNotice, {0, kWatchNoticeTop});
  } else {
    const float top = type == engine::PlatformType::Mobile ? kPhoneNoticeTop : kPcNoticeTop;
    object.AddComponent<engine::UiRect>().Place({0.5f, 0}, {200, 20}, {0, top});
  }
  engine::GameObject& back = object.CreateChild("BackFader");
  back.AddComponent<engine::UiRect>().Stretch();
  engine::uibuild::Image(back, "ui_panel_dark", true);
  engine::UiText& label =
      AddLabel(object, "Text", kSmallFont, {6, 4, 6, 2}, engine::palette::darkPanelText);
  label.alignment = engine::TextAlign::Center;
  label.verticalAlignment = engine::TextVerticalAlign::Middle;
  label.wrap = false;
  auto& window = object.AddComponent<OutputWindow>();
  window.textInstance = engine::Ref<engine::UiText>(label);
  window.backFaderImg = engine::Ref<engine::GameObject>(back);
  return window;
}

// The source is chosen once, at setup, but the stores are read at each call, so a name saved later
// is still found. The secure store is captured as a bare pointer and must outlive the returned
// function; the controller is held by Ref and gives an empty name once it is gone.
std::function<std::string()> NameSource(const DialogueUiOptions& options,
                                        GameController& controller) {
  if (options.playerName) return options.playerName;
  if (engine::SecureStore* secure = options.secure) {
    return [secure] { return secure->GetString(StoreKeys::kPlayerName, ""); };
  }
  engine::Ref<GameController> gc(controller);
  return [gc] { return gc ? gc->hooks.saveLoad.getString(StoreKeys::kPlayerName) : std::string(); };
}

}  // namespace

DialogueUi CreateDialogueUi(engine::Engine& engine, GameController& controller,
                            const DialogueUiOptions& options) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "DialogueCanvas", UiLayers::Order(UiLayer::Dialogue));
  auto& dialogue = canvas.AddComponent<DialogueManager>();
  dialogue.settings = options.settings;
  dialogue.playerName = NameSource(options, controller);
  // Has to follow the settings above, which hold the text speed.
  dialogue.ApplyTextSpeed();
  const DialogLayout layout = DialogLayoutFor(engine.app().platformType());
  dialogue.dialogBox = engine::Ref<engine::GameObject>(MakeDialogBox(canvas, dialogue, layout));
  dialogue.choiceBox = engine::Ref<ChoiceBox>(MakeChoiceBox(canvas, options.choiceButtons, layout));
  dialogue.talkBubbles = engine::Ref<engine::GameObject>(MakeTalkBubble(engine));
  InstallDialogueHooks(dialogue, controller);
  OutputWindow& output = MakeOutputWindow(engine);
  InstallUiHooks(controller.hooks.ui, nullptr, &output);
  // The result only refers to components that the scene owns, so it is valid no longer than their
  // objects.
  return {dialogue, output};
}

void WriteDialogDump(const DialogueManager& dialogue, const OutputWindow& output,
                     engine::JsonWriter& out) {
  out.Key("dialog").BeginObject();
  out.Field("open", dialogue.isShowing);
  out.Field("text", dialogue.currentText());
  out.Key("choices").BeginArray();
  const ChoiceBox* box = dialogue.choiceBox.Get();
  if (box) {
    // Without a choice box the array is still written, empty, and "selected" is -1, so a reader
    // finds the same keys either way.
    for (const std::string& choice : box->ShownChoices()) out.String(choice);
  }
  out.EndArray();
  out.Field("selected", box ? box->FocusedChoice() : -1);
  out.EndObject();
  out.Key("messages").BeginArray();
  for (const std::string& message : output.CurrentNotices()) out.String(message);
  out.EndArray();
}

bool InstallDialogue(PartContext& context) {
  DialogueUiOptions o;
  // The playerName function stays unset, so the name comes from the secure store or, when that is
  // null, through the controller's hooks.
  o.settings = context.plain;
  o.secure = context.secure;
  DialogueUi ui = CreateDialogueUi(context.engine, *context.controller, o);
  context.dialogue = &ui.dialogue;
  context.output = &ui.output;
  // The dump runs long after this function has returned, so it captures pointers to the components
  // and not the local ui. The components must still exist whenever a dump is written.
  DialogueManager* dialogue = &ui.dialogue;
  OutputWindow* output = &ui.output;
  context.AddDump(
      [dialogue, output](engine::JsonWriter& w) { WriteDialogDump(*dialogue, *output, w); });
  return true;
}

}  // namespace game
