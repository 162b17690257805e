#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class BattleSystem;

// The battle's interface: both HUDs, the message box, the action and move selectors (move
// buttons answer press and release, so holding one opens its details) and the yes/no box.
// Returns the canvas, hidden until a battle shows it.
engine::GameObject& CreateBattleUi(engine::Engine& engine, BattleSystem& battle);

}  // namespace game
