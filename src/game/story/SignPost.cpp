/*
 * Runs a sign's text through the shared dialogue box as a coroutine that holds its own copy of the
 * text.
 */
#include "game/story/SignPost.h"

#include "game/story/DialogueManager.h"

namespace game {

namespace {

engine::Co ReadSignCo(std::string text) {
  DialogueManager* dialogue = DialogueManager::Instance;
  if (!dialogue) co_return;
  co_await dialogue->ShowDialogText(std::move(text), true, true);
}

}  // namespace

engine::Co SignPost::Interact() {
  return ReadSignCo(signText);
}

}  // namespace game
