#pragma once

namespace game {

class DialogueManager;
class GameController;

// Plugs the dialogue manager into the controller: its frame in the Dialog state, the
// shown/closed events (subscribed when the controller starts, so call this before its first
// frame) and the text-with-choices call of the core. Earlier subscribers stay subscribed.
void ConnectDialogue(DialogueManager& dialogue, GameController& controller);

}  // namespace game
