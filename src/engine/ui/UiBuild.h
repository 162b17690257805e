#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

class Engine;
class GameObject;

// The small steps every screen builder takes: a canvas, a placed child, a picture on it, a
// one-line label on it, a button. Builders keep their own defaults (fonts, layouts) around
// these; focus looks the same on every screen because only these set it.
namespace uibuild {

// A new root object with a canvas drawn at sortOrder, covering the screen.
GameObject& CanvasRoot(Engine& engine, std::string_view name, int sortOrder);
// A child of parent, placed by anchor, size and offset in reference pixels.
GameObject& Box(GameObject& parent, std::string_view name, Vec2 anchor, Vec2 size,
                Vec2 offset = {});
// A picture on o; sliced for panels and frames that stretch.
UiImage& Image(GameObject& o, std::string_view sprite, bool sliced);
// A bar on a placed frame: the frame's sliced picture and a strip of one colour inside it, a
// pixel in from each edge. Returns the strip; its fill amount is the bar's value.
UiImage& Bar(GameObject& frame, Color color);
// A slider on a placed track: the track is a sky-blue bar with a round knob of knobSize, in
// the palette's focus tint when it has the focus.
UiSlider& Slider(GameObject& track, float knobSize);
// The gold corner brackets shown around a selectable while it has the focus: a child of the
// selectable's object, outset pixels outside it, hit by no pointer. Button and Slider add
// one; a builder adds it to any other selectable it makes (toggles, input fields).
inline constexpr std::string_view kFocusRingSprite = "ui_select_0";
GameObject& FocusRing(UiSelectable& selectable, float outset = 2);
// A one-line label on o, vertically centred, in the ink colour of light panels.
UiText& Label(GameObject& o, float fontSize, TextAlign align);

// Where a button's caption sits: one line in the panels' ink over the button, inside insets.
struct CaptionStyle {
  float fontSize = 10;
  UiPadding insets{};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
};

// A button on a placed object: its sliced sprite, the palette's focus tint, and onClick when
// there is one.
UiButton& Button(GameObject& o, std::function<void()> onClick = {},
                 std::string_view sprite = "ui_button_normal");
// The same with a caption (the child "Label").
UiButton& Button(GameObject& o, std::string_view caption, const CaptionStyle& style,
                 std::function<void()> onClick = {});
// A caption on a button already built (the child "Label").
UiText& Caption(GameObject& button, std::string_view text, const CaptionStyle& style = {});

}  // namespace uibuild
}  // namespace engine
