#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Engine;
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

struct PartyMemberUI;

// The small widget makers the party, cloud, nickname and release menus share. Positions are
// top-left offsets in the parent's reference pixels unless an anchor says otherwise.
class PartyWidgets {
 public:
  static constexpr float kFont = 10;
  static constexpr float kSmallFont = 8;

  static engine::GameObject& Box(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 offset, engine::Vec2 size,
                                 engine::Vec2 anchor = {0, 0});
  static engine::GameObject& Panel(engine::GameObject& parent, const std::string& name,
                                   engine::Vec2 size, const char* sprite = "ui_panel");
  static engine::UiImage& Image(engine::GameObject& parent, const std::string& name,
                                const std::string& sprite, engine::Vec2 offset, engine::Vec2 size);
  static engine::UiText& Label(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 offset, engine::Vec2 size, float font,
                               engine::TextAlign align = engine::TextAlign::Left);
  // A filled strip of one colour inside a bar frame.
  static engine::UiImage& Bar(engine::GameObject& parent, const std::string& name,
                              engine::Vec2 offset, engine::Vec2 size, engine::Color color);
  static engine::UiButton& Button(engine::GameObject& parent, const std::string& name,
                                  const std::string& text, engine::Vec2 offset, engine::Vec2 size,
                                  std::function<void()> onClick);
  // A member's slot as a button: picture, name, level, condition tab, star, bars, message.
  // Compact slots (the switch list, the watch) leave out the message and the exp bar.
  static PartyMemberUI MemberSlot(engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 offset, engine::Vec2 size, bool compact,
                                  std::function<void()> onClick);
};

}  // namespace game
