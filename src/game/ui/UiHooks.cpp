/*
 * Fills the interface hooks with functions that forward to the on-screen controls and the output
 * window; each holds a Ref and tests it when called, so a hook that outlives its target does
 * nothing.
 */
#include "game/ui/UiHooks.h"

#include "engine/scene/Ref.h"
#include "game/ui/OnScreenControls.h"
#include "game/ui/OutputWindow.h"

namespace game {

void InstallUiHooks(GameHooks::Ui& hooks, OnScreenControls* controls, OutputWindow* output) {
  if (controls) {
    engine::Ref<OnScreenControls> c(*controls);
    hooks.showDPad = [c](bool on) {
      if (c) c->ShowDPad(on);
    };
    hooks.showJoyStick = [c](bool on) {
      if (c) c->ShowJoyStick(on);
    };
    hooks.showActionButtons = [c](bool on) {
      if (c) c->ShowActionButtons(on);
    };
  }
  if (output) {
    engine::Ref<OutputWindow> o(*output);
    hooks.localMessage = [o](std::string_view message) {
      if (o) o->LocalMessage(message);
    };
  }
}

}  // namespace game
