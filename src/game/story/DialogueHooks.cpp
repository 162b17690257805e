/*
 * Links the dialogue manager and the controller in both directions: the controller reaches the
 * manager through its dialogue hooks, and the manager's show and close events call the
 * controller's handlers. Each link holds a Ref and checks it when called, so either side may go
 * away first.
 */
#include "game/story/DialogueHooks.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/GameController.h"
#include "game/story/DialogueManager.h"

namespace game {

namespace {

// The core's questions wait for the player and close by themselves; they give the pick, and
// nothing when no choice box was shown.
engine::CoOf<int> CoreTextCo(engine::Ref<DialogueManager> dialogue, std::string text,
                             std::vector<std::string> choices) {
  if (!dialogue) co_return std::nullopt;
  std::optional<int> picked;
  // Capturing by reference works because picked lives in the coroutine's frame, which lasts
  // through the wait below. If the callback never runs, picked stays empty.
  auto keep = [&picked](int index) { picked = index; };
  co_await dialogue->ShowDialogText(std::move(text), true, true, std::move(choices), keep);
  co_return picked;
}

}  // namespace

void InstallDialogueHooks(DialogueManager& dialogue, GameController& controller) {
  engine::Ref<DialogueManager> ref(dialogue);
  dialogue.controller = engine::Ref<GameController>(controller);
  GameHooks::Dialogue& hooks = controller.hooks.dialogue;
  hooks.handleUpdate = [ref] {
    if (ref) ref->HandleUpdate();
  };
  hooks.showDialogText = [ref](std::string text, std::vector<std::string> choices) {
    return CoreTextCo(ref, std::move(text), std::move(choices));
  };
  hooks.showPassingText = [ref](std::string text) -> engine::Co {
    // The flags are waitForInput false and autoClose true, so this text goes away without the
    // player's key press.
    if (ref) co_await ref->ShowDialogText(std::move(text), false, true);
  };
  engine::Ref<GameController> gc(controller);
  dialogue.OnShowDialog.Subscribe([gc] {
    if (gc) gc->OnShowDialog();
  });
  dialogue.OnCloseDialog.Subscribe([gc] {
    if (gc) gc->OnCloseDialog();
  });
}

}  // namespace game
