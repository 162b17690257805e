/*
 * Carries out the single steps of a cutscene on the player, the follower, the camera and a cast of
 * temporary figures. SpawnCast fills cast_ when a scene starts, Act then runs one step per call,
 * and Clear removes the figures and restores the camera. Act picks a helper by the step's kind;
 * steps that take time are coroutines that the scene waits for, except moves told not to wait. The
 * coroutines are static and take a Ref, because the stage or a figure can vanish while they are
 * suspended. normalZoom_ carries the camera's own zoom from the first camera step to Clear.
 */
#include "game/cutscenes/CutsceneStage.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/MapMonster.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/npcs/ItemGiver.h"
#include "game/party/ZephletParty.h"
#include "game/presentation/CameraMoves.h"
#include "game/presentation/EmojiPool.h"
#include "game/story/Dialog.h"
#include "game/story/DialogueManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

// A direction other than up, left or right, None included, reads as "down".
const char* DirWord(FacingDirection dir) {
  switch (dir) {
    case FacingDirection::Up:
      return "up";
    case FacingDirection::Left:
      return "left";
    case FacingDirection::Right:
      return "right";
    default:
      return "down";
  }
}

// The standing picture is the first walk frame: sprite "guard" facing Left gives
// "guard_walk_left_0".
std::string FigureFrame(const std::string& sprite, FacingDirection dir) {
  return sprite + "_walk_" + DirWord(dir) + "_0";
}

// Starts a flow the scene does not wait for; without a runner the flow is dropped.
void RunBeside(engine::Co flow) {
  if (Flows::i) Flows::i->Run(std::move(flow), nullptr);
}

}  // namespace

// "$" stands for the player's saved name, or an empty name when there is no controller. Other text
// is used as it is.
std::string CutsceneStage::SpeakerName(const std::string& speaker) const {
  if (speaker != "$") return speaker;
  return controller ? controller->hooks.saveLoad.getString(StoreKeys::kPlayerName) : "";
}

void CutsceneStage::SpawnCast(const std::vector<CutsceneFigure>& figures) {
  Clear();
  for (const CutsceneFigure& f : figures) {
    engine::GameObject& o = gameObject().CreateChild(f.name);
    o.SetPosition(f.pos);
    // A still figure's sprite is a complete frame name and is drawn on the "Objects" layer; others
    // get a walk frame for their facing and stand on "Figures".
    o.AddComponent<engine::SpriteRenderer>(f.still ? f.sprite : FigureFrame(f.sprite, f.facing))
        .SetSortingLayer(f.still ? "Objects" : "Figures");
    cast_.push_back({f.name, f.sprite, f.still, engine::Ref<engine::GameObject>(o)});
  }
}

// Runs both before a cast is made and after a scene, so it must do no harm when there is nothing
// to undo. The camera is put back on the player only when it has no target, which is how CameraCo
// leaves it without a Revert step; a camera that kept its target is not snapped. Resetting
// normalZoom_ to -1 makes the next scene read the zoom afresh.
void CutsceneStage::Clear() {
  for (Figure& f : cast_)
    if (engine::GameObject* o = f.object.Get()) engine().Destroy(*o);
  cast_.clear();
  engine::Camera* cam = Cam();
  if (cam && player && !cam->target) {
    cam->target = engine::Ref<engine::GameObject>(player->gameObject());
    cam->SnapToTarget();
  }
  if (engine::PixelPerfectCamera* pp = PixelCam(); pp && normalZoom_ > 0)
    pp->pixelsPerUnit = normalZoom_;
  normalZoom_ = -1;
}

// The special names are tested before the cast, so a figure called "follower" is not reachable by
// that name. Of two figures with the same name the first one is found. Whether the object is
// active is not looked at, so a hidden figure can be switched on again.
engine::GameObject* CutsceneStage::Target(const std::string& name) const {
  if (name.empty() || name == "$") return player ? &player->gameObject() : nullptr;
  if (name == "follower") {
    MapMonster* follower = party ? party->follower.Get() : nullptr;
    return follower ? &follower->gameObject() : nullptr;
  }
  for (const Figure& f : cast_)
    if (f.name == name) return f.object.Get();
  return nullptr;
}

engine::Camera* CutsceneStage::Cam() const {
  return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

engine::PixelPerfectCamera* CutsceneStage::PixelCam() const {
  return camera ? camera->GetComponent<engine::PixelPerfectCamera>() : nullptr;
}

// Remembers the zoom on the first call and returns that value until Clear, so it must be called
// before a step changes the zoom. Without a pixel-perfect camera it stays -1.
int CutsceneStage::NormalZoom() {
  engine::PixelPerfectCamera* pp = PixelCam();
  if (normalZoom_ < 0 && pp) normalZoom_ = pp->pixelsPerUnit;
  return normalZoom_;
}

// None keeps the present facing. MapMonster is asked first because the follower can carry a
// Character as well, and the first match ends the search. What remains are cast figures, which
// turn by swapping their sprite; a still one has no other frames and is left alone.
void CutsceneStage::Face(engine::GameObject& who, FacingDirection dir) {
  if (dir == FacingDirection::None) return;
  if (auto* monster = who.GetComponent<MapMonster>()) {
    monster->Face(dir);
    return;
  }
  if (auto* character = who.GetComponent<Character>()) {
    if (CharacterAnimator* anim = character->animator()) anim->SetFacingDirection(dir);
    return;
  }
  for (const Figure& f : cast_) {
    if (f.object.Get() != &who || f.still) continue;
    if (auto* sprite = who.GetComponent<engine::SpriteRenderer>())
      sprite->SetSprite(FigureFrame(f.sprite, dir));
  }
}

void CutsceneStage::Teleport(const CutsceneAction& a) {
  // The map changes first, so the target is looked up and placed with the new map current. A
  // negative map means staying on this one.
  if (a.map >= 0 && maps && maps->currMapID != a.map) maps->ChangeMap(a.map);
  engine::GameObject* who = Target(a.target);
  if (!who) return;
  if (auto* character = who->GetComponent<Character>()) {
    character->SetPositionSnapToTile(a.telePos);
  } else {
    who->SetPosition(a.telePos);
  }
}

void CutsceneStage::ShowEmoji(const CutsceneAction& a) {
  EmojiPool* pool = emojis.Get();
  if (!pool) return;
  engine::GameObject* who = a.overTarget ? Target(a.target) : nullptr;
  // An emoji meant for a target that is not there is left out; it does not fall back to spawnPos.
  if (who) {
    pool->SpawnEmoji(*who, CutsceneEmojiSprite(a.emoji), a.timeToDisable);
  } else if (!a.overTarget) {
    pool->SpawnEmoji(a.spawnPos, CutsceneEmojiSprite(a.emoji), a.timeToDisable);
  }
}

void CutsceneStage::Shake(const CutsceneAction& a) {
  engine::GameObject* who = Target(a.target);
  if (!who || a.shakeDuration <= 0) return;
  engine()
      .tweens()
      .ShakePosition(*who, a.shakeDuration, a.shakeStrength, kShakeVibrato)
      .SetRealTime();
}

// An unknown species or a missing party gives nothing. The new Zephlet is healed before it is
// moved into the party, as `mon` must not be used after that.
void CutsceneStage::GiveZephlet(const CutsceneAction& a) {
  const ZephletBase* species = zephlets ? zephlets->FindSpecies(a.species) : nullptr;
  if (!species || !party) return;
  Zephlet mon = Zephlet::Create(*species, a.level, engine().random());
  mon.Heal();
  party->AddNewZephletToParty(std::move(mon));
}

// The action is taken by value, so it lives as long as this coroutine, whatever the caller does
// with its own. A step whose part, target or quest is missing is passed over and the scene goes on
// with the next one.
engine::Co CutsceneStage::Act(engine::Ref<CutsceneStage> self, CutsceneAction a) {
  if (!self) co_return;
  GameController* gc = self->controller;
  switch (a.kind) {
    case CutsceneKind::Talk:
      if (DialogueManager* d = self->dialogue.Get()) {
        Dialog dialog{a.lines};
        co_await d->ShowDialog(std::move(dialog), {}, nullptr, self->SpeakerName(a.speaker));
      }
      break;
    case CutsceneKind::FadeInOut:
      if (gc) gc->Fade(a.fadeToBlack);
      // Fade itself is not awaited; this fixed half second holds the scene back meanwhile, in real
      // time.
      co_await engine::WaitRealSeconds(kFadeSeconds);
      break;
    case CutsceneKind::Teleport:
      self->Teleport(a);
      break;
    case CutsceneKind::Move:
      if (a.waitToComplete) {
        co_await MoveCo(self, std::move(a));
      } else {
        // Such a move can still be under way when the scene ends and Clear destroys its figure.
        // MoveCo and MoveFigureCo hold a Ref and stop when it is empty.
        RunBeside(MoveCo(self, std::move(a)));
      }
      break;
    case CutsceneKind::FaceDir:
      if (engine::GameObject* who = self->Target(a.target)) self->Face(*who, a.dir);
      break;
    case CutsceneKind::EnableDisable:
      if (engine::GameObject* who = self->Target(a.target)) who->SetActive(a.enable);
      break;
    case CutsceneKind::GiveItem:
      co_await GiveItemCo(self, std::move(a));
      break;
    case CutsceneKind::Zephlet:
      self->GiveZephlet(a);
      break;
    case CutsceneKind::Emoji:
      self->ShowEmoji(a);
      // The scene waits for the emoji's full time, even when no emoji was shown.
      co_await engine::WaitRealSeconds(a.timeToDisable);
      break;
    case CutsceneKind::ChangeQuest:
      if (gc) {
        const int quest = gc->hooks.quests.findQuest(a.quest);
        if (quest >= 0) co_await gc->hooks.quests.alterQuestStatus(quest, a.questStatus);
      }
      break;
    case CutsceneKind::Camera:
      co_await CameraCo(self, std::move(a.camActions));
      break;
    case CutsceneKind::Shake:
      self->Shake(a);
      break;
    case CutsceneKind::SummonFollowMon:
      co_await SummonCo(self, std::move(a));
      break;
    case CutsceneKind::Battle:
    case CutsceneKind::CSHelper:
      // The battle step and the helper only pause.
      break;
  }
}

// The player and the follower walk their grid steps; a figure glides each step in `speed`
// seconds.
engine::Co CutsceneStage::MoveCo(engine::Ref<CutsceneStage> self, CutsceneAction a) {
  engine::GameObject* who = self ? self->Target(a.target) : nullptr;
  if (!who) co_return;
  engine::Ref<engine::GameObject> ref(*who);
  if (who->GetComponent<Character>()) {
    for (engine::Vec2 step : a.moves) {
      // Looked up again for each step, since the object may have gone during the last one.
      Character* ch = ref ? ref->GetComponent<Character>() : nullptr;
      if (!ch) co_return;
      co_await ch->Move(step, nullptr, false, true, a.speed);
    }
  } else {
    co_await MoveFigureCo(ref, a.moves, a.speed);
  }
  // A stopDir of None leaves the figure facing as it did.
  if (self && ref) self->Face(*ref, a.stopDir);
}

engine::Co CutsceneStage::MoveFigureCo(engine::Ref<engine::GameObject> figure,
                                       std::vector<engine::Vec2> moves, float seconds) {
  for (engine::Vec2 step : moves) {
    if (!figure) co_return;
    // Each step starts from where the last one ended and takes the same time whatever its length.
    // From (4, 2) with steps (0, 3) and (2, 0) at 0.5 seconds, the figure reaches (4, 5) and then
    // (6, 5) after one second in all. At 0 seconds or less it jumps.
    const engine::Vec2 to = figure->Position() + step;
    if (seconds <= 0) {
      figure->SetPosition(to);
      continue;
    }
    engine::TweenHandle move = figure->engine()
                                   .tweens()
                                   .Move(*figure, to, seconds)
                                   .SetEase(engine::Ease::Linear)
                                   .SetRealTime();
    co_await move;
  }
}

engine::Co CutsceneStage::GiveItemCo(engine::Ref<CutsceneStage> self, CutsceneAction a) {
  ItemSystem* it = self->items.Get();
  const ItemBase* item = it && it->db ? it->db->FindByName(a.item) : nullptr;
  // Through the bag's refusal: with no room it says so and gives nothing.
  if (!item || !it->GiveToBag(*item, a.itemCount) || !self->dialogue) co_return;
  Dialog said{{ItemGiver::ReceivedText(self->SpeakerName("$"), a.itemCount, item->itemName)}};
  co_await self->dialogue->ShowDialog(std::move(said));
}

engine::Co CutsceneStage::CameraCo(engine::Ref<CutsceneStage> self, std::vector<CameraStep> steps) {
  if (!self || !self->camera) co_return;
  engine::Ref<engine::GameObject> cam = self->camera;
  // The camera must let go of its target, or following it would work against the moves below. The
  // normal zoom is read now, before a step can change it.
  if (engine::Camera* c = self->Cam()) c->target.Reset();
  self->NormalZoom();
  for (const CameraStep& step : steps) {
    if (!self || !cam) co_return;
    if (step.type == CameraStep::Type::Zoom) {
      // A size of 0 or less means back to the normal zoom: if that was 32 and an earlier step set
      // 64, this step returns to 32.
      const int size = step.zoomSize > 0 ? step.zoomSize : self->NormalZoom();
      engine::PixelPerfectCamera* pp = self->PixelCam();
      if (pp && step.slowAct) {
        co_await CameraMoves::ZoomCam(engine::Ref<engine::PixelPerfectCamera>(*pp), size);
      } else if (pp) {
        pp->pixelsPerUnit = size;
      }
    } else {
      const bool revert = step.type == CameraStep::Type::Revert;
      // Target("") would mean the player, so an empty name is caught first and leads to posToMove.
      // A named target that is not there ends at posToMove as well.
      engine::GameObject* to = revert                ? self->Target("$")
                               : step.target.empty() ? nullptr
                                                     : self->Target(step.target);
      const engine::Vec2 dest = to ? to->Position() : step.posToMove;
      // Here `speed` is the length of the glide in seconds, so a larger value is slower; 0 or less
      // jumps.
      if (step.slowAct && step.speed > 0) {
        engine::TweenHandle glide =
            cam->engine().tweens().Move(*cam, dest, step.speed).SetRealTime();
        co_await glide;
      } else {
        cam->SetPosition(dest);
      }
      engine::Camera* c = self ? self->Cam() : nullptr;
      // Only after the glide has arrived does a Revert make the camera follow the player again.
      if (revert && c && self->player) {
        c->target = engine::Ref<engine::GameObject>(self->player->gameObject());
        c->SnapToTarget();
      }
    }
    if (step.waitTimeAfter > 0) co_await engine::WaitRealSeconds(step.waitTimeAfter);
  }
}

// Member 0 is the favourite and walks out beside the player, growing in as it lands.
engine::Co CutsceneStage::SummonCo(engine::Ref<CutsceneStage> self, CutsceneAction a) {
  ZephletParty* party = self->party.Get();
  PlayerController* player = self->player.Get();
  if (!party || !player || party->Zephlets.empty()) co_return;
  party->SetFavMon(0);
  party->SummonFollowMon(0);
  MapMonster* follower = party->follower.Get();
  Character* ch = follower ? follower->gameObject().GetComponent<Character>() : nullptr;
  if (!ch) co_return;
  engine::Ref<engine::GameObject> figure(follower->gameObject());
  // The player's position is read once, and both the start and the goal come from it. With the
  // player at (5, 3) and an offset of (-1, 0), the follower appears on the tile at (4, 3), grows
  // to full size and then walks to (6, 3).
  const engine::Vec2 at = player->gameObject().Position();
  ch->SetPositionSnapToTile(at + a.summonOffset);
  figure->localScale = engine::Vec2{0, 0};
  engine::TweenHandle grow =
      figure->engine().tweens().Scale(*figure, 1.f, kSummonSeconds).SetRealTime();
  co_await grow;
  // The follower may have been replaced or removed while it grew, so its Character is fetched
  // again through the Ref.
  ch = figure ? figure->GetComponent<Character>() : nullptr;
  if (!ch) co_return;
  co_await ch->MoveFreelyCo(at + engine::Vec2{1, 0}, kFollowerSpeed, false);
  if (self && figure) self->Face(*figure, a.dir);
}

}  // namespace game
