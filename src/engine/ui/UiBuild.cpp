#include "engine/ui/UiBuild.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"

namespace engine::uibuild {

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

UiText& Label(GameObject& o, float fontSize, TextAlign align) {
  auto& text = o.AddComponent<UiText>();
  text.fontSize = fontSize;
  text.color = palette::buttonText;
  text.alignment = align;
  text.verticalAlignment = TextVerticalAlign::Middle;
  text.wrap = false;
  return text;
}

}  // namespace engine::uibuild
