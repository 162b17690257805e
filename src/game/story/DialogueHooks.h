#pragma once

namespace game {

class DialogueManager;
class GameController;

// Plugs the dialogue manager into the controller: every member of GameHooks::Dialogue (its
// frame in the Dialog state, the core's text-with-choices) and the controller's handlers on
// the manager's OnShowDialog and OnCloseDialog events.
void InstallDialogueHooks(DialogueManager& dialogue, GameController& controller);

}  // namespace game
