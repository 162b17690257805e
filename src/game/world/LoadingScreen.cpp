/*
 * Shows the loading screen and hides it again after a wait in real time.
 */
#include "game/world/LoadingScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiImage.h"

namespace game {

bool LoadingScreen::IsOpen() const {
  return gameObject().activeSelf();
}

void LoadingScreen::OpenLoadingScreen(bool canClickThrough, bool withFader, float timeToWait) {
  gameObject().SetActive(true);
  if (engine::UiImage* image = fader.Get()) image->gameObject().SetActive(withFader);
  blocksTouches = withFader && !canClickThrough;
  // An earlier, shorter wait left running would hide the newly opened screen too soon.
  StopCo(timeoutCo_);
  timeoutCo_ = StartCo(CloseAfterCo(engine::Ref<LoadingScreen>(*this), timeToWait));
}

// Static, holding only a reference, so the screen can be gone when the wait ends.
engine::Co LoadingScreen::CloseAfterCo(engine::Ref<LoadingScreen> self, float timeToWait) {
  co_await engine::WaitRealSeconds(timeToWait);
  if (self) self->gameObject().SetActive(false);
}

}  // namespace game
