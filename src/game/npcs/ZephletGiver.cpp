/*
 * Hands over a gift as a coroutine: the talk first, then the transfer and its message.
 */
#include "game/npcs/ZephletGiver.h"

#include "game/npcs/NPC.h"
#include "game/npcs/NpcServices.h"
#include "game/party/ZephletParty.h"
#include "game/story/DialogueManager.h"
#include "game/zephlets/ZephletBase.h"

namespace game {

engine::Co ZephletGiver::GiveZephlet(NPC& npc) {
  engine::Ref<ZephletGiver> self(this);
  std::shared_ptr<NpcServices> services = npc.services;
  DialogueManager* d = DialogueManager::Instance;
  if (!d || !services) co_return;
  co_await d->ShowDialog(dialog);
  ZephletParty* party = services->party.Get();
  // Tested after the talk, since things may have changed while it ran; a failed test leaves the
  // gift unused.
  if (!self || !party || !services->random || !CanBeGiven()) co_return;
  Zephlet mon = *zephletToGive;
  mon.Init(*services->random);
  const std::string name = mon.Base().monName;
  party->AddNewZephletToParty(std::move(mon));
  // Set before the last wait, so a second talk can't give it again.
  used = true;
  const std::string received = services->PlayerName() + " received " + name;
  co_await d->ShowDialogText(received, true, true);
}

}  // namespace game
