/*
 * Runs the healing talk as one coroutine, from the question through the fade and the heal to the
 * closing line. A missing or empty party gets a talk of its own, in which either answer heals
 * nothing. Otherwise only "Yes" goes on: the screen goes black, the party is healed and its slots
 * refreshed, and the picture returns before the watch animation.
 */
#include "game/npcs/Healer.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/npcs/NPC.h"
#include "game/npcs/NpcServices.h"
#include "game/party/ZephletParty.h"
#include "game/story/DialogueManager.h"
#include "game/world/CharacterAnimator.h"

namespace game {

namespace {

// Clears the fader when the heal's sequence ends, also when it is cut short.
class ClearFaderAfter {
 public:
  explicit ClearFaderAfter(engine::Ref<Fader> fader) : fader_(std::move(fader)) {}
  // Runs when the scope is left and also when a suspended coroutine is destroyed. At alpha 0 it
  // changes nothing.
  ~ClearFaderAfter() {
    if (Fader* f = fader_.Get(); f && f->alpha() > 0) {
      f->SetAlpha(0);
      f->gameObject().SetActive(false);
    }
  }
  // A copy would clear the fader a second time, at the end of its own life.
  ClearFaderAfter(const ClearFaderAfter&) = delete;
  ClearFaderAfter& operator=(const ClearFaderAfter&) = delete;

 private:
  engine::Ref<Fader> fader_;
};

}  // namespace

engine::Co Healer::Heal(NPC& npc) {
  // Services, name and speaker are taken before the first wait; `npc` is not touched after it.
  std::shared_ptr<NpcServices> services = npc.services;
  DialogueManager* d = DialogueManager::Instance;
  if (!d || !services) co_return;
  const std::string title = npc.npcName;
  engine::Ref<engine::GameObject> speaker(npc.gameObject());
  ZephletParty* party = services->party.Get();
  // Stays -1 if no answer is reported, which both branches below treat as a refusal.
  int picked = -1;
  DialogueManager::ChoiceCallback pick = [&picked](int i) { picked = i; };
  if (!party || party->Zephlets.empty()) {
    const std::string hello = "Hey " + services->PlayerName() + "! How can I help?";
    std::vector<std::string> offer = {"Heal", "Nevermind"};
    co_await d->ShowDialogText(hello, true, true, offer, pick, title, speaker);
    const std::string answer = picked == 0 ? kLookFine : kSeeYou;
    co_await d->ShowDialogText(answer, true, true, {}, nullptr, title, speaker);
    co_return;
  }
  const std::string ask = kAsk;
  std::vector<std::string> answers = {"No", "Yes"};
  co_await d->ShowDialogText(ask, true, true, answers, pick, title, speaker);
  // Here "No" is 0 and "Yes" is 1, while the empty-party offer has its refusal second.
  if (picked != 1) {
    const std::string bye = kComeBack;
    co_await d->ShowDialogText(bye, true, true, {}, nullptr, title, speaker);
    co_return;
  }
  GameController* gc = services->controller;
  engine::Ref<Fader> fader = gc ? gc->fader : engine::Ref<Fader>();
  {
    ClearFaderAfter clear(fader);
    if (Fader* f = fader.Get()) {
      f->gameObject().SetActive(true);
      co_await f->FadeToBlack(kFadeSeconds);
    }
    // Looked up again, since the party may have gone during the waits. Without a fader the heal
    // still happens, just unhidden.
    if (ZephletParty* p = services->party.Get()) p->HealAll();
    if (gc) {
      gc->hooks.party.refreshPartySlots();
      if (services->healSound >= 0) gc->hooks.audio.playSound(services->healSound, false);
    }
    if (Fader* f = fader.Get()) co_await f->FadeToClear(kFadeSeconds);
  }
  // The player checks the party on the watch, as after every heal.
  engine::GameObject* player = gc ? gc->hooks.world.playerObject() : nullptr;
  CharacterAnimator* found = player ? player->GetComponent<CharacterAnimator>() : nullptr;
  engine::Ref<CharacterAnimator> anim =
      found ? engine::Ref<CharacterAnimator>(*found) : engine::Ref<CharacterAnimator>();
  if (anim) co_await anim->AccessDeviceAnim(kDeviceChecks);
  const std::string healed = kHealed;
  co_await d->ShowDialogText(healed, true, true, {}, nullptr, title, speaker);
}

}  // namespace game
