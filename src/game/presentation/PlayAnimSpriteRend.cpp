/*
 * Plays frame lists on a SpriteRenderer, forward through PlayCo or backward through ReverseCo.
 * Both run under the single handle animCo_, and Play and PlayInReverse stop it before they start a
 * new run, so two runs do not fight over currentImage. InitAnimCo and the Initialize overload with
 * sprites set list, index and repeat count before they call Play; InitAnimCo then also waits on
 * the run.
 */
#include "game/presentation/PlayAnimSpriteRend.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"

namespace game {

void PlayAnimSpriteRend::OnEnable() {
  if (!autoStartOnEnable) return;
  currentImage = 0;
  Play();
}

void PlayAnimSpriteRend::OnDisable() {
  StopCo(animCo_);
}

void PlayAnimSpriteRend::Show(int index) {
  if (index < 0 || index >= static_cast<int>(anims.size())) return;
  if (auto* ren = gameObject().GetComponent<engine::SpriteRenderer>())
    ren->SetSprite(anims[static_cast<size_t>(index)]);
}

void PlayAnimSpriteRend::Play() {
  StopCo(animCo_);
  // currentImage is left alone, so play goes on from the frame it had reached; callers that want
  // the start set it to 0.
  if (!gameObject().ActiveInHierarchy()) return;
  animCo_ = StartCo(PlayCo());
}

void PlayAnimSpriteRend::Initialize(std::vector<std::string> sprites, bool startAnim) {
  for (const std::string& s : sprites) engine().log().Info(s);
  anims = std::move(sprites);
  currentImage = 0;
  repeat = -1;
  SetEnabled(true);
  doesReverseOnEnd = false;
  gameObject().SetActive(true);
  if (startAnim) Play();
}

void PlayAnimSpriteRend::Initialize(bool reverseOnEnd) {
  doesReverseOnEnd = reverseOnEnd;
  gameObject().SetActive(true);
  SetEnabled(true);
  repeat = -1;
}

engine::Co PlayAnimSpriteRend::InitAnimCo(std::vector<std::string> sprites, int repeatCount) {
  StopCo(animCo_);
  anims = std::move(sprites);
  currentImage = 0;
  repeat = repeatCount;
  SetEnabled(true);
  gameObject().SetActive(true);
  doesReverseOnEnd = false;
  Play();
  co_await engine::WaitFor(animCo_);
}

void PlayAnimSpriteRend::SetOrigSprite() {
  Show(0);
}

void PlayAnimSpriteRend::PlayInReverse() {
  StopCo(animCo_);
  if (anims.empty() || !gameObject().ActiveInHierarchy()) return;
  // With three frames the run starts at 2 and ReverseCo counts down to 0.
  currentImage = static_cast<int>(anims.size()) - 1;
  animCo_ = StartCo(ReverseCo());
}

bool PlayAnimSpriteRend::RunEndActions() {
  engine::GameObject& self = gameObject();
  // Read before the actions run, so the parent can still be reached after self has been destroyed
  // or hidden.
  engine::GameObject* parent = self.parent();
  if (destroyOnEnd) engine().Destroy(self);
  if (deactivateOnEnd) self.SetActive(false);
  if (deactivateParentOnEnd && parent) parent->SetActive(false);
  if (destroyParentOnEnd && parent) engine().Destroy(*parent);
  return !self.IsDestroyed() && self.ActiveInHierarchy();
}

engine::Co PlayAnimSpriteRend::PlayCo() {
  while (!anims.empty()) {
    if (currentImage < 0 || currentImage >= static_cast<int>(anims.size())) currentImage = 0;
    Show(currentImage);
    ++currentImage;
    if (currentImage < static_cast<int>(anims.size())) {
      co_await engine::WaitSeconds(animSpeed);
      continue;
    }
    if (stopAtEnd) {
      SetEnabled(false);
      break;
    }
    // Hiding the parent ends the play as well, since the check covers the whole hierarchy.
    if (!RunEndActions()) co_return;
    currentImage = 0;
    if (randomWaitTimes) {
      Show(0);
      co_await engine::WaitSeconds(engine().random().Range(1.f, 4.f));
    }
    // repeat counts the loops after the current one: 2 gives three passes (2, 1, 0, then out),
    // while -1 matches neither test and loops on.
    if (repeat == 0) break;
    if (repeat > 0) --repeat;
    co_await engine::WaitSeconds(animSpeed);
  }
  if (doesReverseOnEnd && !anims.empty()) PlayInReverse();
}

// Ends on frame 0 whatever the list's length (a one-frame list shows frame 0 once); frame 1
// keeps its full time like every other frame before frame 0 replaces it.
engine::Co PlayAnimSpriteRend::ReverseCo() {
  while (currentImage >= 0 && currentImage < static_cast<int>(anims.size())) {
    const int shown = currentImage;
    Show(shown);
    --currentImage;
    if (shown == 0) break;
    co_await engine::WaitSeconds(animSpeed);
  }
  currentImage = 0;
}

}  // namespace game
