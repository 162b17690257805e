#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class CloudMenu;
class NickNameMenu;
class PartyScreen;
class ReleaseMenu;

struct PartyUi {
  PartyScreen& screen;
  CloudMenu& cloud;
  NickNameMenu& nickname;
  ReleaseMenu& release;
};

// The party's canvas: the party screen with its choice and switch menus, the cloud menu, and
// over both the nickname and release menus they share. On the watch everything keeps inside
// the circle the round face leaves of the square screen.
class PartyUiBuilder {
 public:
  static PartyUi Build(engine::Engine& engine);

 private:
  static PartyScreen& BuildScreen(engine::GameObject& canvas, bool watch);
  static NickNameMenu& BuildNickName(engine::GameObject& canvas);
  static ReleaseMenu& BuildRelease(engine::GameObject& canvas, bool watch);
};

// The cloud menu's widgets.
class CloudMenuBuilder {
 public:
  static CloudMenu& Build(engine::GameObject& canvas, bool watch);
};

}  // namespace game
