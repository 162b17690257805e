/*
 * Takes the player through a map exit, or shows a refusal when the exit is closed.
 * OnPlayerTriggered starts UseCo on the player's object and waits for it; UseCo holds the dialog
 * mode and the hasTriggered flag around either SwitchMapCo or NoAccessCo. Portal and player are
 * passed as Refs, because either may be gone after a wait.
 */
#include "game/world/Portal.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/presentation/PlayAnimSpriteRend.h"
#include "game/world/Character.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

// One unit towards the given side, with y growing upwards; Right is the default case.
engine::Vec2 Portal::SpawnOffset(FacingDirection dir) {
  switch (dir) {
    case FacingDirection::Up:
      return {0, 1};
    case FacingDirection::Down:
      return {0, -1};
    case FacingDirection::Left:
      return {-1, 0};
    default:
      return {1, 0};
  }
}

engine::Vec2 Portal::GetSpawnPos() const {
  const Portal* dest = destinationPortal.Get();
  if (!dest) return gameObject().Position() + SpawnOffset(spawnDir);
  // The side is the destination's own spawnDir, not this portal's: a destination at (10, 4) facing
  // Down puts the player at (10, 3).
  return dest->gameObject().Position() + SpawnOffset(dest->spawnDir);
}

bool Portal::IsOpenNow() const {
  if (!timeAffected) return true;
  const GameController* gc = GameController::Instance;
  // Without a controller there is no clock to ask, so a portal with opening hours counts as
  // closed.
  return gc && hours.IsOpenAt(gc->clock.MinuteOfDay());
}

engine::Co Portal::OnPlayerTriggered(PlayerController& p) {
  if (hasTriggered) co_return;
  engine::SeqHandle use =
      p.StartCo(UseCo(engine::Ref<Portal>(*this), engine::Ref<PlayerController>(p)));
  co_await use;
}

engine::Co Portal::UseCo(engine::Ref<Portal> self, engine::Ref<PlayerController> p) {
  GameController* gc = GameController::Instance;
  if (!self || !p || !gc || self->hasTriggered) co_return;
  // The portal may be unloaded with its map: its address is the mode's token only.
  const void* token = self.Get();
  gc->EnterMode(GameState::Dialog, token);
  gc->ToggleAllTopUI(false);
  // Further triggers are ignored from here until the flag is cleared after the switch or the
  // refusal.
  self->hasTriggered = true;
  self->player = p;
  // Both the input side and the character's own step are stopped, so no earlier move runs on into
  // the sequence.
  if (PlayerMovement* m = p->movement()) m->CancelMove();
  if (Character* ch = p->character()) ch->CancelMove();
  if (self->IsOpenNow()) {
    co_await SwitchMapCo(self, p);
  } else {
    co_await self->NoAccessCo();
  }
  if (self) self->hasTriggered = false;
  // Arriving may have started a battle or a cutscene: it stays on top.
  if ((gc = GameController::Instance)) gc->LeaveMode(token);
}

engine::Co Portal::NoAccessCo() {
  const std::string text = noAccessText.empty() ? kLockedText : noAccessText;
  // Shown without waiting for input, closing by itself.
  if (GameController* gc = GameController::Instance)
    co_await gc->hooks.dialogue.showPassingText(text);
}

engine::Co Portal::SwitchMapCo(engine::Ref<Portal> self, engine::Ref<PlayerController> p) {
  GameController* gc = GameController::Instance;
  gc->PauseGame(true);
  engine::Ref<Fader> fader = gc->fader;
  if (fader) fader->gameObject().SetActive(true);
  if (PlayAnimSpriteRend* anim = self->openSprite.Get()) {
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    if (!self->openSound.empty()) self->engine().audio().PlayOneShot(self->openSound);
  }
  // The player walks into the doorway, opposite to the side where one comes out: spawnDir Down is
  // (0, -1), so the step is (0, 1).
  if (Character* ch = p->character())
    ch->StartMove(SpawnOffset(self->spawnDir) * -1.f, nullptr, true, true, 0);
  if (fader) co_await fader->FadeToBlack(kFadeTime);
  gc = GameController::Instance;
  if (!self || !p || !gc) co_return;
  gc->Fade(false);
  // With no map set, the player is only moved, within the maps already there.
  if (MapArea* to = self->mapToLoad.Get()) {
    if (MapManager* maps = MapManager::i) co_await maps->SetMap(to->mapID);
  }
  if (PlayAnimSpriteRend* anim = self->openSprite.Get()) {
    anim->SetOrigSprite();
    anim->SetEnabled(false);
  }
  if (Character* ch = p->character()) {
    // The step into the doorway must end before the player is placed, or it could pull the player
    // away from the spawn position.
    ch->CancelMove();
    ch->SetPositionSnapToTile(self->GetSpawnPos());
  }
  p->MoveFollowMon();
  gc->PauseGame(false);
  // Arrival counts as the end of a step, reported once the player is in place and the game is
  // unpaused.
  if (PlayerMovement* m = p->movement()) m->OnMoveOver();
}

}  // namespace game
