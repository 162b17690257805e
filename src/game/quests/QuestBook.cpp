/*
 * Keeps the status of each quest and carries out its changes. Quests are addressed by their index
 * in the list, and an index out of range is refused or ignored. StartQuest and CompleteQuest set
 * the status and then queue a banner, which one coroutine shows in turn. The coroutines are static
 * and hold a Ref to the book, because it can be destroyed while they wait.
 */
#include "game/quests/QuestBook.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSlot.h"
#include "game/items/ItemSystem.h"
#include "game/party/ZephletParty.h"
#include "game/story/Dialog.h"
#include "game/story/DialogueManager.h"
#include "game/world/MapManager.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

// Null for an empty name as well as for an unknown one, so callers treat both as no item.
const ItemBase* ItemOf(const ItemSystem* items, const std::string& name) {
  if (name.empty() || !items || !items->db) return nullptr;
  return items->db->FindByName(name);
}

int Held(const ItemSystem* items, const ItemBase* item) {
  if (!items || !items->bag || !item) return 0;
  const ItemSlot* slot = items->bag->GetItemSlot(*item);
  return slot ? slot->quantity : 0;
}

}  // namespace

// The pointer goes into the vector, so it holds only until the list changes size.
Quest* QuestBook::Get(int id) {
  return id >= 0 && id < static_cast<int>(quests.size()) ? &quests[static_cast<size_t>(id)]
                                                         : nullptr;
}

int QuestBook::Find(std::string_view name) const {
  for (size_t i = 0; i < quests.size(); ++i)
    if (quests[i].questName == name) return static_cast<int>(i);
  return -1;
}

// One fitting requirement is enough: the item, the beaten trainer or a party monster of the right
// kind and level. A quest that asks for nothing gives false here and can be completed only by
// calling CompleteQuest directly, which doesn't ask this method.
bool QuestBook::CanBeCompleted(int id) const {
  if (id < 0 || id >= static_cast<int>(quests.size())) return false;
  const Quest& q = quests[static_cast<size_t>(id)];
  if (const ItemBase* item = ItemOf(items.Get(), q.requiredItem);
      item && Held(items.Get(), item) >= q.requiredAmt)
    return true;
  if (!q.beatTrainer.empty() && controller && controller->hooks.npcs.trainerBeaten(q.beatTrainer))
    return true;
  if (q.monNeeded.empty() || !party) return false;
  return std::any_of(party->Zephlets.begin(), party->Zephlets.end(), [&q](const Zephlet& m) {
    return m.Base().monName == q.monNeeded && m.Level() >= q.levelNeeded;
  });
}

int QuestBook::Needed(int id) const {
  if (id < 0 || id >= static_cast<int>(quests.size())) return 0;
  const Quest& q = quests[static_cast<size_t>(id)];
  // The item comes first, as in Progress, so both numbers describe the same requirement. A trainer
  // or a monster counts as 1.
  if (!q.requiredItem.empty()) return q.requiredAmt;
  return q.monNeeded.empty() && q.beatTrainer.empty() ? 0 : 1;
}

int QuestBook::Progress(int id) const {
  if (id < 0 || id >= static_cast<int>(quests.size())) return 0;
  const Quest& q = quests[static_cast<size_t>(id)];
  if (!q.requiredItem.empty())
    return std::min(q.requiredAmt, Held(items.Get(), ItemOf(items.Get(), q.requiredItem)));
  return CanBeCompleted(id) ? 1 : 0;
}

bool QuestBook::HasRoomForReward(int id) const {
  if (id < 0 || id >= static_cast<int>(quests.size())) return false;
  const ItemBase* reward = ItemOf(items.Get(), quests[static_cast<size_t>(id)].rewardItem);
  return !reward || (items && items->bag && items->bag->CanTake(*reward));
}

// Works from any status, which lets a completed repeatable quest begin again. The status is set
// before the banner is queued, because the banner reads it to tell a start from a completion.
void QuestBook::StartQuest(int id) {
  Quest* q = Get(id);
  if (!q) return;
  q->status = QuestStatus::During;
  QueueBanner(id);
}

engine::CoOf<bool> QuestBook::CompleteQuest(int id) {
  return CompleteCo(engine::Ref<QuestBook>(*this), id);
}

engine::CoOf<bool> QuestBook::CompleteCo(engine::Ref<QuestBook> self, int id) {
  Quest* q = self ? self->Get(id) : nullptr;
  if (!q) co_return false;
  // The reward's room is checked first, so a full bag takes nothing and loses nothing.
  if (!self->HasRoomForReward(id)) {
    if (self->items) self->items->Message(ItemSystem::kNoRoom);
    co_return false;
  }
  q->status = QuestStatus::Completed;
  if (self->controller) self->controller->hooks.audio.playSound(kDoneSound, false);
  self->TakeRequired(*q);
  const Quest done = *q;
  self->GiveReward(*q);
  if (!done.rewardItem.empty() && self->controller) {
    const ItemBase* item = ItemOf(self->items.Get(), done.rewardItem);
    const std::string text =
        Quest::RewardText(self->PlayerName(), done.rewardsAmt, item ? item->itemName : "");
    // As a dialogue of its own, so it reads in whatever mode completed it (a scene's too).
    if (DialogueManager* d = self->dialogue.Get()) {
      Dialog said;
      said.lines.push_back(text);
      co_await d->ShowDialog(std::move(said));
    }
  }
  // The dialogue may have outlasted the book. The quest was completed before the wait, so the
  // answer is still true.
  if (!self) co_return true;
  // Runs once the status is Completed and the reward text has been read; the banner is queued last
  // so that it doesn't start under that dialogue.
  if (self->maps) self->maps->checkSetCurrentCutscenes();
  self->QueueBanner(id);
  co_return true;
}

void QuestBook::TakeRequired(const Quest& q) {
  const ItemBase* item = ItemOf(items.Get(), q.requiredItem);
  if (!item || !items || !items->bag) return;
  const ItemSlot* slot = items->bag->GetItemSlot(*item);
  if (!slot) return;
  // At most what is held: a completion from a scene or a repeat never drives a slot below 0.
  items->bag->RemoveItem(*slot, std::min(slot->quantity, q.requiredAmt));
}

// A recipe comes on top of the other rewards. Of those, an item wins over a monster, and a list of
// choices wins over rewardMon. rewardsAmt is a count for an item but the level for a monster.
// Having nothing to give counts as success.
bool QuestBook::GiveReward(Quest& q) {
  if (!q.rewardRecipe.empty() && controller) controller->hooks.trade.unlockRecipe(q.rewardRecipe);
  if (const ItemBase* item = ItemOf(items.Get(), q.rewardItem))
    return items->GiveToBag(*item, std::max(1, q.rewardsAmt));
  const std::string given = q.rewardMonChoices.empty() ? q.rewardMon : ChosenReward(q);
  if (given.empty() || !party || !zephlets) return true;
  const ZephletBase* species = zephlets->FindSpecies(given);
  if (!species) return false;
  Zephlet mon = Zephlet::Create(*species, std::max(1, q.rewardsAmt), engine().random());
  mon.Heal();
  party->AddNewZephletToParty(std::move(mon));
  return true;
}

// The first choice the party holds none of; with all held, the last, so a gift still comes.
std::string QuestBook::ChosenReward(const Quest& q) const {
  // With choices A, B and C and a party holding A, this gives B. Without a party the first choice
  // is taken.
  for (const std::string& name : q.rewardMonChoices) {
    const bool held =
        party && std::any_of(party->Zephlets.begin(), party->Zephlets.end(),
                             [&name](const Zephlet& m) { return m.Base().monName == name; });
    if (!held) return name;
  }
  return q.rewardMonChoices.empty() ? std::string() : q.rewardMonChoices.back();
}

engine::Co QuestBook::AlterQuestStatusFromInt(int id, int value) {
  return AlterCo(engine::Ref<QuestBook>(*this), id, value);
}

engine::Co QuestBook::AlterCo(engine::Ref<QuestBook> self, int id, int value) {
  if (!self) co_return;
  if (value == 0) {
    if (Quest* q = self->Get(id)) q->status = QuestStatus::None;
  } else if (value == 1) {
    self->StartQuest(id);
  } else {
    co_await self->CompleteQuest(id);
  }
  // The reset, the start and the completion all end with a frame's wait, so a caller resumes a
  // frame after the change.
  co_await engine::WaitFrame();
}

bool QuestBook::IsOffered(int id) const {
  if (id < 0 || id >= static_cast<int>(quests.size())) return false;
  const Quest& q = quests[static_cast<size_t>(id)];
  if (q.after.empty()) return true;
  const int before = Find(q.after);
  // An "after" that matches no quest keeps this one from being offered.
  return before >= 0 && quests[static_cast<size_t>(before)].status == QuestStatus::Completed;
}

// List order decides, not status: with one quest completed, the second on offer and the third in
// progress, the second is returned. Completed quests are passed over, repeatable ones too.
int QuestBook::NextOf(std::string_view giver) const {
  int last = -1;
  for (size_t i = 0; i < quests.size(); ++i) {
    const Quest& q = quests[i];
    if (q.giver != giver) continue;
    last = static_cast<int>(i);
    if (q.status == QuestStatus::During) return last;
    if (q.status == QuestStatus::None && IsOffered(last)) return last;
  }
  return -1;
}

std::vector<int> QuestBook::InProgress() const {
  std::vector<int> out;
  for (size_t i = 0; i < quests.size(); ++i)
    if (quests[i].status == QuestStatus::During) out.push_back(static_cast<int>(i));
  return out;
}

void QuestBook::ResetAll() {
  // Banners already queued are left to play.
  for (Quest& q : quests) q.status = QuestStatus::None;
}

std::string QuestBook::PlayerName() const {
  if (!controller) return "";
  return controller->hooks.saveLoad.getString(StoreKeys::kPlayerName);
}

// First in, first out: one banner at a time, in the order asked.
void QuestBook::QueueBanner(int id) {
  if (!Get(id)) return;
  bannerQueue_.push_back(id);
  // The flag marks a live runner, so a second request only joins the queue. ShowNextBanner clears
  // it on finding the queue empty, and the next request then starts a new runner.
  if (bannerRunning_) return;
  bannerRunning_ = true;
  StartCo(BannerCo(engine::Ref<QuestBook>(*this)));
}

bool QuestBook::ShowNextBanner() {
  if (bannerQueue_.empty()) {
    bannerRunning_ = false;
    return false;
  }
  const int id = bannerQueue_.front();
  bannerQueue_.pop_front();
  const Quest* q = Get(id);
  bannerQuest = q ? q->questName : "";
  // Read when the banner shows, not when it was queued: a quest completed while its start banner
  // still waits is announced as completed.
  bannerCompleted = q && q->status == QuestStatus::Completed;
  bannerShown = true;
  // Called after the fields are set, since listeners take the new state from them.
  if (onBannerChanged) onBannerChanged();
  return true;
}

void QuestBook::HideBanner() {
  bannerShown = false;
  if (onBannerChanged) onBannerChanged();
}

engine::Co QuestBook::BannerCo(engine::Ref<QuestBook> self) {
  // 0.5 in, 2 held and 0.5 out make 3 seconds.
  const float seconds = kSlideSeconds * 2 + kHoldSeconds;
  while (self && self->ShowNextBanner()) {
    co_await engine::WaitRealSeconds(seconds);
    if (!self) co_return;
    self->HideBanner();
    // Leaves the banner hidden for a frame, so two in a row are seen as separate ones.
    co_await engine::WaitFrame();
  }
}

}  // namespace game
