#include "game/npcs/NPC.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/npcs/Healer.h"
#include "game/npcs/ItemGiver.h"
#include "game/npcs/NpcServices.h"
#include "game/npcs/Teacher.h"
#include "game/npcs/ZephletGiver.h"
#include "game/presentation/EmojiPool.h"
#include "game/story/DialogueManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/DoorObject.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"

namespace game {

Character* NPC::character() const {
  return gameObject().GetComponent<Character>();
}

CharacterAnimator* NPC::animator() const {
  return gameObject().GetComponent<CharacterAnimator>();
}

int NPC::MinuteNow() const {
  return services && services->controller ? services->controller->clock.MinuteOfDay() : 0;
}

void NPC::Start() {
  engine::LayerMask mask;
  if (GameLayers::i) mask = GameLayers::i->solidObjectsLayer | GameLayers::i->waterLayer;
  const MapArea* map = gameObject().GetComponentInParent<MapArea>();
  paths_.Reset(map ? map->bounds : engine::BoundsInt{},
               Pathfinding::FreeOf(engine().physics(), mask));
  // A leg crosses its map at most a few times over: room for it now, not on the first walk.
  if (map) legCells_.reserve(static_cast<size_t>(2 * (map->bounds.size.x + map->bounds.size.y)));
}

// A walk cut short by its map being hidden leaves the figure between cells: put it where the
// schedule it was walking ends.
void NPC::OnEnable() {
  if (state == NPCState::Walking) state = NPCState::Idle;
  if (placed_ && current_ && !showing_ && !transition_.IsRunning()) Place(*current_);
}

void NPC::Update() {
  if (!movementPattern.empty() && state == NPCState::Idle && !transition_.IsRunning()) {
    idleTimer += engine().time().deltaTime;
    if (idleTimer > timeBetweenPattern) {
      idleTimer = 0;
      walkCo_ = StartCo(Walk());
    }
  }
  if (Character* c = character()) c->HandleUpdate();
}

// A blocked step keeps its index, so it is tried again next time.
engine::Co NPC::Walk() {
  Character* c = character();
  if (!c || movementPattern.empty()) co_return;
  state = NPCState::Walking;
  const engine::Vec2 before = gameObject().Position();
  const size_t at = static_cast<size_t>(currPattern) % movementPattern.size();
  co_await c->Move(movementPattern[at], nullptr, true, true, 0);
  if (!(gameObject().Position() == before))
    currPattern = (currPattern + 1) % static_cast<int>(movementPattern.size());
  if (state == NPCState::Walking) state = NPCState::Idle;
}

// Pooled: an emoji makes nothing new once the pool has its few.
void NPC::Emoji(const char* sprite) {
  if (EmojiPool* pool = services ? services->emojis.Get() : nullptr)
    pool->SpawnEmoji(gameObject(), sprite, kEmojiSeconds);
}

void NPC::StopWander() {
  walkCo_.Stop();
  if (Character* c = character()) c->CancelMove();
  if (state == NPCState::Walking) state = NPCState::Idle;
}

engine::Co NPC::Interact() {
  return TalkCo();
}

engine::Co NPC::TalkCo() {
  if (state != NPCState::Idle) co_return;
  engine::Ref<NPC> self(this);
  state = NPCState::Dialog;
  CharacterAnimator* anim = animator();
  const FacingDirection facing = anim ? anim->currDir : FacingDirection::Down;
  GameController* gc = services ? services->controller : nullptr;
  engine::GameObject* player = gc ? gc->hooks.world.playerObject() : nullptr;
  if (Character* c = character(); c && player) c->LookTowards(player->Position());
  if (anim && player)
    anim->SetFacingDirection(
        Helpers::GetFacingDirection(gameObject().Position(), player->Position()));
  Emoji("emoji_talk");
  const bool usedBefore = Used();
  co_await RoleCo();
  if (self && Used() && !usedBefore) Emoji("emoji_hearts");
  if (!self) co_return;
  if (CharacterAnimator* a = animator()) a->SetFacingDirection(facing);
  idleTimer = 0;
  state = NPCState::Idle;
}

NpcRoleFacts NPC::RoleFacts() const {
  const ItemGiver* item = gameObject().GetComponent<ItemGiver>();
  const ZephletGiver* mon = gameObject().GetComponent<ZephletGiver>();
  NpcRoleFacts f;
  f.quest = !quest.empty();
  f.itemGiver = item && item->CanBeGiven();
  f.zephletGiver = mon && mon->CanBeGiven();
  f.healer = gameObject().GetComponent<Healer>() != nullptr;
  f.merchant = !merchant.empty();
  f.teacher = gameObject().GetComponent<Teacher>() != nullptr;
  f.schedule = !schedule.Empty();
  return f;
}

// The quest first, then a chapter's news once, then the first role that can act speaks; a
// giver with nothing left to give, and a quest or a shop with nothing to say (or not there
// yet), let the next one.
engine::Co NPC::RoleCo() {
  const NpcRoleFacts facts = RoleFacts();
  NpcRole from = NpcRoles::First(facts);
  if (from == NpcRole::Quest) {
    bool handled = true;
    co_await ActCo(NpcRole::Quest, handled);
    if (handled) co_return;
    from = NpcRoles::First(facts, NpcRoles::After(NpcRole::Quest));
  }
  // The news of a chapter comes once, before the services; later talks reach them again.
  if (const Dialog* news = ChapterLines(); news && toldChapter_ != news) {
    toldChapter_ = news;
    co_await Show(*news);
    co_return;
  }
  for (NpcRole r = from;; r = NpcRoles::First(facts, NpcRoles::After(r))) {
    bool handled = true;
    co_await ActCo(r, handled);
    if (handled || r == NpcRole::Plain) co_return;
  }
}

engine::Co NPC::ActCo(NpcRole role, bool& handled) {
  switch (role) {
    case NpcRole::Quest: {
      std::optional<bool> done = co_await questTalk(quest, gameObject());
      handled = done.value_or(false);
      break;
    }
    case NpcRole::ItemGiver: {
      ItemGiver* item = gameObject().GetComponent<ItemGiver>();
      if (!item) break;
      if (item->HasRoom(*this)) {
        co_await item->GiveItem(*this);
        break;
      }
      DialogueManager* d = DialogueManager::Instance;
      if (d) co_await d->ShowDialogText(kNoRoom, true, true, {}, nullptr, npcName);
      break;
    }
    case NpcRole::ZephletGiver:
      if (ZephletGiver* mon = gameObject().GetComponent<ZephletGiver>())
        co_await mon->GiveZephlet(*this);
      break;
    case NpcRole::Healer:
      if (Healer* healer = gameObject().GetComponent<Healer>()) co_await healer->Heal(*this);
      break;
    case NpcRole::Merchant:
      handled = (co_await OfferShop()).value_or(false);
      break;
    case NpcRole::Teacher:
      if (Teacher* teacher = gameObject().GetComponent<Teacher>()) co_await teacher->Teach(*this);
      break;
    case NpcRole::Schedule:
      co_await StartNPCSchedDialog();
      break;
    case NpcRole::Plain: {
      const Dialog* told = ChapterLines();
      co_await Show(told ? *told : dialog);
      break;
    }
  }
}

// Asked first, "No" before "Yes", so a talk never walks into the shop unasked; with no shop
// reachable the next role answers.
engine::CoOf<bool> NPC::OfferShop() {
  DialogueManager* d = DialogueManager::Instance;
  if (!d || !trade) co_return false;
  engine::Ref<engine::GameObject> speaker(gameObject());
  int picked = -1;
  DialogueManager::ChoiceCallback pick = [&picked](int i) { picked = i; };
  std::vector<std::string> answers = {"No", "Yes"};
  co_await d->ShowDialogText(kShopAsk, true, true, answers, pick, npcName, speaker);
  if (picked == 1) co_await trade(merchant);
  co_return true;
}

engine::Co NPC::Show(const Dialog& d) {
  DialogueManager* dm = DialogueManager::Instance;
  if (!dm || d.lines.empty()) co_return;
  engine::Ref<engine::GameObject> speaker(gameObject());
  co_await dm->ShowDialog(d, {}, nullptr, npcName, speaker);
}

// The schedule in force now, never the one only named at its start minute; with no lines of
// its own, the plain dialogue.
engine::Co NPC::StartNPCSchedDialog() {
  const Schedule* s = schedule.GetPrevScheduleToFollow(MinuteNow());
  if (s && !s->quest.empty()) {
    std::optional<bool> done = co_await questTalk(s->quest, gameObject());
    if (done.value_or(false)) co_return;
  }
  if (const Dialog* told = ChapterLines()) {
    co_await Show(*told);
    co_return;
  }
  co_await Show(s && !s->dialog.lines.empty() ? s->dialog : dialog);
}

const Dialog* NPC::ChapterLines() const {
  if (chapterDialog.empty() || !services || !services->controller) return nullptr;
  const int chapter = services->controller->hooks.quests.storyChapter();
  const Dialog* told = nullptr;
  for (const ChapterDialog& c : chapterDialog)
    if (c.chapter <= chapter) told = &c.dialog;
  return told;
}

bool NPC::Used() const {
  const ItemGiver* item = gameObject().GetComponent<ItemGiver>();
  const ZephletGiver* mon = gameObject().GetComponent<ZephletGiver>();
  return (item && item->used) || (mon && mon->used);
}

void NPC::SetUsed(bool used) {
  if (ItemGiver* item = gameObject().GetComponent<ItemGiver>()) item->used = used;
  if (ZephletGiver* mon = gameObject().GetComponent<ZephletGiver>()) mon->used = used;
}

void NPC::SetPresent(bool present) {
  present_ = present;
  gameObject().SetActive(present);
}

void NPC::Place(const Schedule& s) {
  if (Character* c = character()) c->CancelMove();
  gameObject().localPosition = s.GetPosOnEnd();
  if (CharacterAnimator* a = animator()) a->SetFacingDirection(s.dirOnStop);
  state = NPCState::Idle;
  SetPresent(s.activeAfter);
}

void NPC::SetTimeState(int minuteOfDay) {
  transition_.Stop();
  current_ = schedule.GetPrevScheduleToFollow(minuteOfDay);
  placed_ = true;
  if (current_) Place(*current_);
}

void NPC::StartTimeState(int minuteOfDay) {
  const Schedule* s = schedule.GetCurrTimeSchedule(minuteOfDay);
  if (!s) return;
  current_ = s;
  placed_ = true;
  showing_ = true;  // shown to walk: not to be put at the walk's end by OnEnable
  SetPresent(true);
  showing_ = false;
  // A hidden map runs no walks: its townspeople go straight to where the walk ends.
  if (!gameObject().ActiveInHierarchy()) {
    Place(*s);
    return;
  }
  StopWander();
  transition_.Stop();
  transition_ = StartCo(TransitionCo(s));
}

engine::Co NPC::TransitionCo(const Schedule* s) {
  engine::Ref<NPC> self(this);
  state = NPCState::Walking;
  gameObject().localPosition = NPCSchedule::GetTelePos(s->startPos);
  for (const MoveActionPattern& leg : s->moveToActions) {
    co_await WalkLegCo(leg.walkTo);
    if (!self) co_return;
    if (!leg.doorToInteract.empty()) OpenDoor(leg.doorToInteract);
    if (leg.hasTeleport) gameObject().localPosition = NPCSchedule::GetTelePos(leg.teleportSpot);
  }
  if (CharacterAnimator* a = animator()) a->SetFacingDirection(s->dirOnStop);
  state = NPCState::Idle;
  SetPresent(s->activeAfter);
}

// Not waited: the walk goes on while the door swings.
void NPC::OpenDoor(const std::string& name) {
  const MapArea* map = gameObject().GetComponentInParent<MapArea>();
  if (!map) return;
  for (const auto& child : map->gameObject().children()) {
    if (child->name != name || !child->ActiveInHierarchy()) continue;
    if (auto* door = child->GetComponent<DoorObject>()) door->StartCo(door->OpenThenCloseDoor());
  }
}

// Around walls and water by the map's paths, one step at a time from a kept buffer (a
// walk allocates nothing); a goal no path reaches is stepped onto.
engine::Co NPC::WalkLegCo(engine::Vec2 goal) {
  engine::Ref<NPC> self(this);
  const Pathfinding::Cell from = Pathfinding::CellOf(gameObject().Position());
  if (!paths_.FindPath(from, Pathfinding::CellOf(goal), legCells_)) {
    gameObject().localPosition = NPCSchedule::GetTelePos(goal);
    co_return;
  }
  for (size_t k = 1; self && k < legCells_.size(); ++k) {
    Character* c = character();
    if (!c) co_return;
    const engine::Vec2 step{static_cast<float>(legCells_[k].x - legCells_[k - 1].x),
                            static_cast<float>(legCells_[k].y - legCells_[k - 1].y)};
    co_await c->Move(step, nullptr, false, true, 0);
  }
}

}  // namespace game
