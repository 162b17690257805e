#pragma once

#include <functional>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MonInfoMenu;
class Zephlet;

// The info menu's widgets: one panel that fits the watch's round face as well as the
// wider screens.
class MonInfoMenuBuilder {
 public:
  // The menu on a canvas of its own, closed.
  static MonInfoMenu& Create(engine::Engine& engine);
  // The menu's panel under an existing canvas (the party screen's), closed.
  static MonInfoMenu& Build(engine::GameObject& canvas);
  // What a screen calls to show a monster.
  static std::function<void(Zephlet&)> Opener(MonInfoMenu& menu);
};

}  // namespace game
