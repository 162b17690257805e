/*
 * Runs one cutscene at a time from the loaded list and decides which scenes may play. Play claims
 * the player, puts the controller in cutscene mode, has the stage spawn the cast and hands PlayCo
 * to the flow runner. PlayCo passes the steps to the stage in order and raises reachedEnd_ after
 * the last; the flow's completion callback then calls End, which uses that flag to tell a scene
 * played through from one cut short.
 */
#include "game/cutscenes/CutscenePlayer.h"

#include <utility>

#include "engine/seq/Wait.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/cutscenes/CutsceneStage.h"
#include "game/world/MapManager.h"

namespace game {

int CutscenePlayer::Find(std::string_view name) const {
  for (size_t i = 0; i < cutscenes.size(); ++i)
    if (cutscenes[i].name == name) return static_cast<int>(i);
  return -1;
}

// An index out of range is off, so the -1 that Find gives for an unknown name can be passed
// straight in. A scene whose `after` names an unknown or unfinished scene is off too. The quest
// status must match exactly to stop the scene: with questStatusToDisable 1, a quest at 0 or 2
// leaves it on, as does an unknown quest.
bool CutscenePlayer::IsActive(int index) const {
  if (index < 0 || index >= static_cast<int>(cutscenes.size())) return false;
  const Cutscene& c = cutscenes[static_cast<size_t>(index)];
  if (c.isFinished) return false;
  if (!c.after.empty()) {
    const int before = Find(c.after);
    if (before < 0 || !cutscenes[static_cast<size_t>(before)].isFinished) return false;
  }
  if (c.questToCheck.empty() || !controller) return true;
  const int quest = controller->hooks.quests.findQuest(c.questToCheck);
  return quest < 0 || controller->hooks.quests.questStatus(quest) != c.questStatusToDisable;
}

bool CutscenePlayer::Play(int index) {
  if (playing >= 0 || !IsActive(index) || !Flows::i || !controller) return false;
  playing = index;
  action = -1;
  controller->EnterMode(GameState::Cutscene, this);
  if (stage) stage->SpawnCast(cutscenes[static_cast<size_t>(index)].figures);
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

void CutscenePlayer::MarkFinished(std::string_view name) {
  const int index = Find(name);
  if (index >= 0) cutscenes[static_cast<size_t>(index)].isFinished = true;
}

// However the flow went, the figures go, the camera and the mode are handed back; a scene
// played to its end is finished.
void CutscenePlayer::End(int index, bool complete) {
  const bool inRange = index >= 0 && index < static_cast<int>(cutscenes.size());
  if (complete && inRange && cutscenes[static_cast<size_t>(index)].finishOnShow)
    cutscenes[static_cast<size_t>(index)].isFinished = true;
  // Cleared before the refresh and onSceneEnded below, so a scene started from that callback is
  // not refused as a second one.
  playing = -1;
  action = -1;
  if (stage) stage->Clear();
  if (controller) controller->LeaveMode(this);
  // A scene that finished or changed a quest may switch others on or off.
  if (MapManager* maps = stage ? stage->maps.Get() : nullptr) maps->checkSetCurrentCutscenes();
  if (complete && inRange && onSceneEnded) onSceneEnded(cutscenes[static_cast<size_t>(index)].name);
}

engine::Co CutscenePlayer::PlayCo(engine::Ref<CutscenePlayer> self, int index) {
  if (!self) co_return;
  // A copy, so the steps outlive the player if it goes during a wait; self is tested again before
  // each step for the same reason.
  const std::vector<CutsceneAction> actions = self->cutscenes[static_cast<size_t>(index)].actions;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (!self) co_return;
    self->action = static_cast<int>(i);
    co_await CutsceneStage::Act(self->stage, actions[i]);
    if (actions[i].waitBetween > 0) co_await engine::WaitRealSeconds(actions[i].waitBetween);
  }
  if (self) self->reachedEnd_ = true;
}

}  // namespace game
