#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Quest.h"

namespace game {

class DialogueManager;
class GameController;
class ItemSystem;
class MapManager;
class ZephletDatabase;
class ZephletParty;

// The quest list and what changes it: starting, handing in, completing, and the banner
// queue that announces each start and completion in turn. One object, never hidden.
class QuestBook : public engine::Component {
 public:
  static constexpr const char* kNoQuests = "You don't have any quests";
  static constexpr const char* kNoSpace = "Looks like you don't have any space for my item";
  // The banner: sliding in, held, sliding out (real seconds).
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kHoldSeconds = 2.f;
  static constexpr int kDoneSound = 18;  // in the sound list (sounds.json)

  std::vector<Quest> quests;
  engine::Ref<ItemSystem> items;
  engine::Ref<ZephletParty> party;
  engine::Ref<MapManager> maps;
  engine::Ref<DialogueManager> dialogue;
  std::shared_ptr<const ZephletDatabase> zephlets;
  GameController* controller = nullptr;

  // Banner state, for the banner's widgets and the dump.
  bool bannerShown = false;
  std::string bannerQuest;
  bool bannerCompleted = false;
  const std::deque<int>& bannerQueue() const { return bannerQueue_; }
  // Told when the banner shows or hides (its widgets).
  std::function<void()> onBannerChanged;

  Quest* Get(int id);
  int Find(std::string_view name) const;  // -1 when none

  bool CanBeCompleted(int id) const;
  // How much of the requirement the player holds: items held (at most the amount), or 1
  // for a fitting monster; and the amount needed.
  int Progress(int id) const;
  int Needed(int id) const;
  // Whether its giver offers it yet: the quest named by its "after" is completed.
  bool IsOffered(int id) const;
  // The giver's quest to talk about: the first in progress or offered, in list order; -1
  // when none is left.
  int NextOf(std::string_view giver) const;
  // The monster a choice of monsters gives now.
  std::string ChosenReward(const Quest& q) const;
  // A completion that gives an item needs room for it in the bag.
  bool HasRoomForReward(int id) const;

  void StartQuest(int id);
  // Takes what is asked (at most what is held), gives the reward (an item through the bag's
  // refusal path: with no room the quest stays as it was) and queues the banner. False
  // when the reward could not be given.
  engine::CoOf<bool> CompleteQuest(int id);
  // 0 resets, 1 starts, any other value completes.
  engine::Co AlterQuestStatusFromInt(int id, int value);
  // The quests in progress, in list order (the watch's Quests page).
  std::vector<int> InProgress() const;

  void QueueBanner(int id);
  void ResetAll();

 private:
  static engine::CoOf<bool> CompleteCo(engine::Ref<QuestBook> self, int id);
  static engine::Co BannerCo(engine::Ref<QuestBook> self);
  static engine::Co AlterCo(engine::Ref<QuestBook> self, int id, int value);
  bool ShowNextBanner();  // false, and the runner ends, when none waits
  void HideBanner();
  bool GiveReward(Quest& q);
  void TakeRequired(const Quest& q);
  std::string PlayerName() const;

  std::deque<int> bannerQueue_;
  bool bannerRunning_ = false;
};

}  // namespace game
