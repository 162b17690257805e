#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

class GameObject;

// The small steps every screen builder takes: a placed child, a picture on it, a one-line
// label on it. Builders keep their own defaults (fonts, colours) around these.
namespace uibuild {

// A child of parent, placed by anchor, size and offset in reference pixels.
GameObject& Box(GameObject& parent, std::string_view name, Vec2 anchor, Vec2 size,
                Vec2 offset = {});
// A picture on o; sliced for panels and frames that stretch.
UiImage& Image(GameObject& o, std::string_view sprite, bool sliced);
// A slider on a placed track: the track's frame, a sky-blue fill and a round knob of
// knobSize, tinted focusTint when it has the focus.
UiSlider& Slider(GameObject& track, float knobSize, Color focusTint);
// A one-line label on o, vertically centred, in the ink colour of light panels.
UiText& Label(GameObject& o, float fontSize, TextAlign align);

}  // namespace uibuild
}  // namespace engine
