#pragma once

#include "game/core/GameHooks.h"

namespace game {

class OnScreenControls;
class OutputWindow;

// Plugs the interface shell into the core's hooks: the on-screen d-pad and joystick
// (showDPad, showJoyStick) and the notice window (localMessage), every member of
// GameHooks::Ui. The two are made at different points of the set-up, so each maker plugs
// its own; a null one leaves its hooks as they are.
void InstallUiHooks(GameHooks::Ui& hooks, OnScreenControls* controls, OutputWindow* output);

}  // namespace game
