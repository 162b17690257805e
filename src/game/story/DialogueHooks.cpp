#include "game/story/DialogueHooks.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/GameController.h"
#include "game/story/DialogueManager.h"

namespace game {

namespace {

// The core's questions wait for the player and close by themselves; the pick is written
// out, and the out value stays as it was when no choice box was shown.
engine::Co CoreTextCo(engine::Ref<DialogueManager> dialogue, std::string text,
                      std::vector<std::string> choices, std::shared_ptr<int> choice) {
  if (!dialogue) co_return;
  auto keep = [choice](int index) {
    if (choice) *choice = index;
  };
  co_await dialogue->ShowDialogText(std::move(text), true, true, std::move(choices), keep);
}

void SubscribeController(engine::Ref<DialogueManager> dialogue, GameController& controller) {
  DialogueManager* m = dialogue.Get();
  if (!m) return;
  engine::Ref<GameController> gc(controller);
  m->OnShowDialog.Subscribe([gc] {
    if (gc) gc->OnShowDialog();
  });
  m->OnCloseDialog.Subscribe([gc] {
    if (gc) gc->OnCloseDialog();
  });
}

}  // namespace

void ConnectDialogue(DialogueManager& dialogue, GameController& controller) {
  engine::Ref<DialogueManager> ref(dialogue);
  dialogue.controller = engine::Ref<GameController>(controller);
  GameHooks::Dialogue& hooks = controller.hooks.dialogue;
  hooks.handleUpdate = [ref] {
    if (ref) ref->HandleUpdate();
  };
  hooks.showDialogText = [ref](std::string text, std::vector<std::string> choices,
                               std::shared_ptr<int> choice) {
    return CoreTextCo(ref, std::move(text), std::move(choices), std::move(choice));
  };
  const Hook<void(GameController&)> earlier = controller.hooks.subscribeEvents;
  controller.hooks.subscribeEvents = [earlier, ref](GameController& gc) {
    earlier(gc);
    SubscribeController(ref, gc);
  };
}

}  // namespace game
