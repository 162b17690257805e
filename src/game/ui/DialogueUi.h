#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
class JsonWriter;
class PlainStore;
class SecureStore;
}  // namespace engine

namespace game {

struct PartContext;

class DialogueManager;
class GameController;
class OutputWindow;

struct DialogueUiOptions {
  // Text speed and sound settings; none: the slowest speed, sound on.
  engine::PlainStore* settings = nullptr;
  // The player's name for "$": this function, else "PlayerName" of the secure store, else
  // the save manager's string of that key through the controller's hooks.
  std::function<std::string()> playerName;
  engine::SecureStore* secure = nullptr;
  int choiceButtons = 4;
};

struct DialogueUi {
  DialogueManager& dialogue;
  OutputWindow& output;
};

// The dialogue box with its choice box and speech marker, and the notice window, in the
// engine's active scene, wired into the controller (dialogue frame and events, the core's
// questions, LocalMessage). Call before the controller's first frame.
DialogueUi CreateDialogueUi(engine::Engine& engine, GameController& controller,
                            const DialogueUiOptions& options = {});

// dialog {open, text, choices, selected} and messages, as keys of the object being written.
void WriteDialogDump(const DialogueManager& dialogue, const OutputWindow& output,
                     engine::JsonWriter& out);

// The dialogue and the notices, over the context's stores, and their dump.
bool InstallDialogue(PartContext& context);

}  // namespace game
