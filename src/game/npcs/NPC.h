#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "engine/seq/CoOf.h"
#include "engine/seq/SeqHandle.h"
#include "game/core/Directions.h"
#include "game/core/Hook.h"
#include "game/npcs/NPCSchedule.h"
#include "game/npcs/NpcInfo.h"
#include "game/npcs/NpcRoles.h"
#include "game/story/Dialog.h"
#include "game/world/Interactable.h"
#include "game/world/Pathfinding.h"

namespace game {

class Character;
class CharacterAnimator;
class Healer;
class ItemGiver;
class Teacher;
class ZephletGiver;
struct NpcServices;

// A townsperson: wanders its short walk, follows its daily schedule, and talks by role when
// the player uses it. Its role components (givers, healer, teacher) sit on the same object.
class NPC : public engine::Component, public Interactable {
 public:
  enum class NPCState { Idle = 0, Walking = 1, Dialog = 2 };
  static constexpr const char* kTalkIcon = "ui_icon_talk";
  static constexpr float kEmojiSeconds = 1.f;
  static constexpr const char* kNoRoom = "No room in inventory for more items.";
  static constexpr const char* kShopAsk = "Shall I open the shop for you?";

  std::string npcName;
  int friendship = 0;
  Dialog dialog;
  std::vector<engine::Vec2> movementPattern;
  float timeBetweenPattern = 2;
  NPCSchedule schedule;
  std::string quest;     // a quest it hands out and takes back; "": none
  std::string merchant;  // the shop it keeps; "": none
  std::shared_ptr<NpcServices> services;
  std::vector<ChapterDialog> chapterDialog;  // by chapter, rising

  float idleTimer = 0;
  NPCState state = NPCState::Idle;
  int currPattern = 0;

  // LATER(quests, trade): the quest branch and the shop; each gives true when it spoke, so
  // unplugged (or with nothing to say) the next role answers.
  Hook<engine::CoOf<bool>(std::string, engine::GameObject&)> questTalk;
  Hook<engine::CoOf<bool>(std::string)> trade;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("questTalk", questTalk);
    v("trade", trade);
  }

  void Start() override;
  void Update() override;
  void OnEnable() override;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kTalkIcon; }
  engine::Co Interact() override;

  // The clock's tick: the walk of the schedule starting at this minute.
  void StartTimeState(int minuteOfDay);
  // At set-up and after a load: where the schedule in force leaves it.
  void SetTimeState(int minuteOfDay);
  const Schedule* currSchedule() const { return current_; }
  bool Used() const;
  NpcRoleFacts RoleFacts() const;
  void SetUsed(bool used);
  // Whether it is out (a schedule may have taken it indoors).
  bool Present() const { return present_; }
  bool InTransition() const { return transition_.IsRunning(); }

  Character* character() const;
  CharacterAnimator* animator() const;

 private:
  engine::Co Walk();
  engine::Co TalkCo();
  engine::Co RoleCo();
  engine::Co ActCo(NpcRole role, bool& handled);
  engine::Co TransitionCo(const Schedule* s);
  engine::Co WalkLegCo(engine::Vec2 goal);
  engine::Co StartNPCSchedDialog();
  engine::Co Show(const Dialog& d);
  engine::CoOf<bool> OfferShop();
  // The lines of the latest chapter reached, or null.
  const Dialog* ChapterLines() const;
  void OpenDoor(const std::string& name);
  void Emoji(const char* sprite);
  void Place(const Schedule& s);
  void SetPresent(bool present);
  void StopWander();
  int MinuteNow() const;

  const Schedule* current_ = nullptr;
  const Dialog* toldChapter_ = nullptr;  // the chapter's news last said
  engine::SeqHandle walkCo_;
  engine::SeqHandle transition_;
  Pathfinding paths_;
  std::vector<Pathfinding::Cell> legCells_;
  bool present_ = true;
  bool placed_ = false;
  bool showing_ = false;
};

}  // namespace game
