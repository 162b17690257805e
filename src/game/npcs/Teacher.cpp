/*
 * Runs a teacher's talk as a coroutine: the opening with its topics, then the lesson picked.
 */
#include "game/npcs/Teacher.h"

#include "engine/scene/GameObject.h"
#include "game/npcs/NPC.h"
#include "game/story/DialogueManager.h"

namespace game {

engine::Co Teacher::Teach(NPC& npc) {
  engine::Ref<Teacher> self(this);
  DialogueManager* d = DialogueManager::Instance;
  if (!d) co_return;
  const std::string title = npc.npcName;
  engine::Ref<engine::GameObject> speaker(npc.gameObject());
  int picked = -1;
  DialogueManager::ChoiceCallback pick = [&picked](int i) { picked = i; };
  co_await d->ShowDialog(teaching.startTalk, teaching.choices, pick, title, speaker);
  // The teacher may be gone after the wait, so self is tested before teaching is read. An index
  // still at -1 means no pick.
  if (!self || picked < 0 || picked >= static_cast<int>(teaching.teachings.size())) co_return;
  co_await d->ShowDialog(teaching.teachings[static_cast<size_t>(picked)], {}, nullptr, title,
                         speaker);
}

}  // namespace game
