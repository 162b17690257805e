#include "game/cutscenes/CutscenePlayer.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/story/Dialog.h"
#include "game/story/DialogueManager.h"
#include "game/world/Character.h"
#include "game/world/PlayerController.h"

namespace game {

std::string CutscenePlayer::ReceivedText(const std::string& player, int count,
                                         const std::string& item) {
  if (count > 1) return player + " received " + std::to_string(count) + " " + item + "s";
  return player + " received " + item;
}

int CutscenePlayer::Find(std::string_view name) const {
  for (size_t i = 0; i < cutscenes.size(); ++i)
    if (cutscenes[i].name == name) return static_cast<int>(i);
  return -1;
}

bool CutscenePlayer::IsActive(int index) const {
  if (index < 0 || index >= static_cast<int>(cutscenes.size())) return false;
  const Cutscene& c = cutscenes[static_cast<size_t>(index)];
  if (c.isFinished) return false;
  if (c.questToCheck.empty() || !controller) return true;
  const int quest = controller->hooks.quests.findQuest(c.questToCheck);
  return quest < 0 || controller->hooks.quests.questStatus(quest) != c.questStatusToDisable;
}

bool CutscenePlayer::Play(int index) {
  if (playing >= 0 || !IsActive(index) || !Flows::i || !controller) return false;
  playing = index;
  action = -1;
  controller->EnterMode(GameState::Cutscene, this);
  engine::Ref<CutscenePlayer> self(*this);
  reachedEnd_ = false;
  Flows::i->Run(PlayCo(self, index), [self, index] {
    if (self) self->End(index, self->reachedEnd_);
  });
  return true;
}

engine::Co CutscenePlayer::PlayAndWait(int index) {
  engine::Ref<CutscenePlayer> self(*this);
  if (!Play(index)) co_return;
  auto over = [self] { return !self || self->playing < 0; };
  co_await engine::WaitUntil(over);
}

void CutscenePlayer::ResetAll() {
  for (Cutscene& c : cutscenes) c.isFinished = false;
}

// However the flow went, the mode is handed back; a scene played to its end is finished.
void CutscenePlayer::End(int index, bool complete) {
  if (complete && index >= 0 && index < static_cast<int>(cutscenes.size()) &&
      cutscenes[static_cast<size_t>(index)].finishOnShow)
    cutscenes[static_cast<size_t>(index)].isFinished = true;
  playing = -1;
  action = -1;
  if (controller) controller->LeaveMode(this);
}

engine::Co CutscenePlayer::PlayCo(engine::Ref<CutscenePlayer> self, int index) {
  if (!self) co_return;
  const std::vector<CutsceneAction> actions = self->cutscenes[static_cast<size_t>(index)].actions;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (!self) co_return;
    self->action = static_cast<int>(i);
    co_await ActionCo(self, actions[i]);
    if (actions[i].waitBetween > 0) co_await engine::WaitRealSeconds(actions[i].waitBetween);
  }
  if (self) self->reachedEnd_ = true;
}

std::string CutscenePlayer::SpeakerName(const std::string& speaker) const {
  if (speaker != "$") return speaker;
  return controller ? controller->hooks.saveLoad.getString(StoreKeys::kPlayerName) : "";
}

engine::Co CutscenePlayer::ActionCo(engine::Ref<CutscenePlayer> self, CutsceneAction a) {
  if (!self) co_return;
  GameController* gc = self->controller;
  PlayerController* player = self->player.Get();
  switch (a.kind) {
    case CutsceneKind::Talk:
      if (DialogueManager* d = self->dialogue.Get()) {
        Dialog dialog{a.lines};
        co_await d->ShowDialog(std::move(dialog), {}, nullptr, self->SpeakerName(a.speaker));
      }
      break;
    case CutsceneKind::FadeInOut:
      if (gc) gc->Fade(a.fadeToBlack);
      co_await engine::WaitRealSeconds(kFadeSeconds);
      break;
    case CutsceneKind::Teleport:
      if (Character* ch = player ? player->gameObject().GetComponent<Character>() : nullptr)
        ch->SetPositionSnapToTile(a.telePos);
      break;
    case CutsceneKind::Move:
      for (engine::Vec2 step : a.moves) {
        Character* ch =
            self && self->player ? self->player->gameObject().GetComponent<Character>() : nullptr;
        if (!ch) break;
        co_await ch->Move(step, nullptr, false, true, 0);
      }
      break;
    case CutsceneKind::GiveItem: {
      ItemSystem* it = self->items.Get();
      const ItemBase* item = it && it->db ? it->db->FindByName(a.item) : nullptr;
      // Through the bag's refusal: with no room it says so and gives nothing.
      if (!item || !it->GiveToBag(*item, a.itemCount) || !self->dialogue) break;
      Dialog said{{ReceivedText(self->SpeakerName("$"), a.itemCount, item->itemName)}};
      co_await self->dialogue->ShowDialog(std::move(said));
      break;
    }
    case CutsceneKind::ChangeQuest:
      if (gc) {
        const int quest = gc->hooks.quests.findQuest(a.quest);
        if (quest >= 0) co_await gc->hooks.quests.alterQuestStatus(quest, a.questStatus);
      }
      break;
    default:
      // The battle step and kinds this player does not draw yet only pause.
      break;
  }
}

}  // namespace game
