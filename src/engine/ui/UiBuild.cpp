/*
 * Assembles widgets by adding components and child objects to game objects, the larger steps
 * calling the smaller ones. Slider starts from Bar and a Box, and the captioned Button runs the
 * plain one and then Caption, which relies on Label. Bar, Slider and Button give the object passed
 * in no UiRect, so it must be placed beforehand. No step looks for an earlier result, so repeating
 * one on the same object adds its components and children again.
 */
#include "engine/ui/UiBuild.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"

namespace engine::uibuild {

GameObject& CanvasRoot(Engine& engine, std::string_view name, int sortOrder) {
  GameObject& o = engine.CreateObject(std::string(name));
  o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
  o.AddComponent<UiRect>().Stretch();
  return o;
}

GameObject& Box(GameObject& parent, std::string_view name, Vec2 anchor, Vec2 size, Vec2 offset) {
  GameObject& o = parent.CreateChild(std::string(name));
  o.AddComponent<UiRect>().Place(anchor, size, offset);
  return o;
}

UiImage& Image(GameObject& o, std::string_view sprite, bool sliced) {
  auto& image = o.AddComponent<UiImage>();
  image.sprite = std::string(sprite);
  if (sliced) image.type = UiImageType::Sliced;
  return image;
}

UiImage& Bar(GameObject& frame, Color color) {
  Image(frame, "ui_bar_frame", true);
  GameObject& strip = frame.CreateChild("Fill");
  // One pixel in from each edge, so a 102 by 12 frame leaves a 100 by 10 strip.
  strip.AddComponent<UiRect>().Stretch({1, 1, 1, 1});
  auto& fill = Image(strip, "ui_white", false);
  fill.type = UiImageType::Filled;
  fill.color = color;
  return fill;
}

UiSlider& Slider(GameObject& track, float knobSize) {
  UiImage& fill = Bar(track, palette::sky);
  GameObject& knob = Box(track, "Handle", {0, 0.5f}, {knobSize, knobSize}, {0, 0});
  auto& knobRect = *knob.GetComponent<UiRect>();
  // A centred pivot makes the knob's position mean its middle, not a corner or edge.
  knobRect.pivot = {0.5f, 0.5f};
  Image(knob, "ui_stick_knob", false).preserveAspect = true;
  auto& slider = track.AddComponent<UiSlider>();
  slider.fill = Ref<UiImage>(fill);
  slider.handle = Ref<UiRect>(knobRect);
  slider.highlightedTint = palette::focusTint;
  FocusRing(slider, 3);
  return slider;
}

GameObject& FocusRing(UiSelectable& selectable, float outset) {
  GameObject& o = selectable.gameObject().CreateChild("FocusRing");
  // Negative insets push the ring outwards: an outset of 2 around a 40 by 20 button gives 44 by
  // 24.
  o.AddComponent<UiRect>().Stretch({-outset, -outset, -outset, -outset});
  UiImage& ring = Image(o, kFocusRingSprite, true);
  // Otherwise the margin outside the selectable would take pointer hits too.
  ring.raycastTarget = false;
  selectable.focusRing = Ref<GameObject>(o);
  o.SetActive(false);
  return o;
}

UiText& Label(GameObject& o, float fontSize, TextAlign align) {
  auto& text = o.AddComponent<UiText>();
  text.fontSize = fontSize;
  text.color = palette::buttonText;
  text.alignment = align;
  text.verticalAlignment = TextVerticalAlign::Middle;
  text.wrap = false;
  return text;
}

UiButton& Button(GameObject& o, std::function<void()> onClick, std::string_view sprite) {
  Image(o, sprite, true);
  auto& button = o.AddComponent<UiButton>();
  button.highlightedTint = palette::focusTint;
  FocusRing(button);
  // An empty std::function throws when called, so it is not subscribed.
  if (onClick) button.OnClick.Subscribe(std::move(onClick));
  return button;
}

UiButton& Button(GameObject& o, std::string_view caption, const CaptionStyle& style,
                 std::function<void()> onClick) {
  UiButton& button = Button(o, std::move(onClick));
  Caption(o, caption, style);
  return button;
}

UiText& Caption(GameObject& button, std::string_view text, const CaptionStyle& style) {
  GameObject& o = button.CreateChild("Label");
  o.AddComponent<UiRect>().Stretch(style.insets);
  UiText& label = Label(o, style.fontSize, style.align);
  // Replaces the Middle that Label has just set.
  label.verticalAlignment = style.verticalAlign;
  label.text = std::string(text);
  return label;
}

}  // namespace engine::uibuild
