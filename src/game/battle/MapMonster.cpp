/*
 * Builds monster figures for the map, moves them about and lets the player pet them. Build
 * assembles the components and Reskin later swaps the species on the same object. Update counts a
 * pause while the state is Idle and then starts Walk, which holds the state at Walking until its
 * step ends, so pauses and steps alternate. Interact goes through Pet, which pops hearts and may
 * raise the friendship of the monster set as currMon.
 */
#include "game/battle/MapMonster.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

constexpr int kWalkFrames = 2;
constexpr size_t kFrameNameRoom = 48;  // any species' longest frame name
constexpr float kHeartsTime = 0.6f;

std::string Lower(std::string s) {
  // The cast to unsigned char is required: tolower is undefined for negative values other than
  // EOF, which a plain char may hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// In place: names that fit the room of the old ones build nothing.
void SetFrames(std::vector<std::string>& list, const std::string& prefix, const char* dir) {
  // Once the list has its two entries this changes nothing, so the strings keep their storage for
  // the assignments below. A prefix "abc" with "up" gives abc_walk_up_0 and abc_walk_up_1.
  list.resize(kWalkFrames);
  for (int i = 0; i < kWalkFrames; ++i) {
    std::string& name = list[static_cast<size_t>(i)];
    name.reserve(kFrameNameRoom);
    name.assign(prefix);
    name.append("_walk_");
    name.append(dir);
    name.push_back('_');
    // One character per index, so this works only while there are at most ten frames.
    name.push_back(static_cast<char>('0' + i));
  }
}

void SetAllFrames(CharacterAnimator& anim, const std::string& prefix) {
  SetFrames(anim.walkUpSprites, prefix, "up");
  SetFrames(anim.walkDownSprites, prefix, "down");
  SetFrames(anim.walkLeftSprites, prefix, "left");
  SetFrames(anim.walkRightSprites, prefix, "right");
}

}  // namespace

MapMonster& MapMonster::Build(engine::GameObject& o, const ZephletBase& species) {
  const std::string prefix = Lower(species.monName);
  auto& ren = o.AddComponent<engine::SpriteRenderer>(prefix + "_walk_down_0");
  ren.SetSortingLayer("Figures");
  ren.sortByY = true;
  auto& anim = o.AddComponent<CharacterAnimator>();
  SetAllFrames(anim, prefix);
  anim.isBattleMon = true;
  o.AddComponent<Character>();
  return o.AddComponent<MapMonster>();
}

void MapMonster::Reskin(engine::GameObject& o, const ZephletBase& species) {
  auto* anim = o.GetComponent<CharacterAnimator>();
  // Without an animator the object is left wholly as it was, sprite included.
  if (!anim) return;
  SetAllFrames(*anim, Lower(species.monName));
  // Called after the name lists are rewritten, so that the refresh sees the new species' names.
  anim->RefreshWalkFrames();
  if (auto* ren = o.GetComponent<engine::SpriteRenderer>())
    ren->SetSprite(anim->walkDownSprites[0]);
}

void MapMonster::Awake() {
  // The first pause is exactly timeBetweenPattern; variation starts with the pause after the first
  // step.
  currTimeBetween = timeBetweenPattern;
}

Character* MapMonster::Char() const {
  return gameObject().GetComponent<Character>();
}

void MapMonster::SetUpMapMonster(Zephlet* mon) {
  currMon = mon;
}

void MapMonster::Face(FacingDirection dir) {
  if (auto* anim = gameObject().GetComponent<CharacterAnimator>()) anim->SetFacingDirection(dir);
}

void MapMonster::Update() {
  const bool walks = isRandomMove || !movementPattern.empty();
  // Time counts only in Idle, so a long step does not eat into the pause that follows it.
  if (walks && state == NPCState::Idle) {
    idleTimer += engine().time().deltaTime;
    if (idleTimer > currTimeBetween) {
      idleTimer = 0;
      StartCo(Walk());
      // A timeBetweenPattern of 1 gives a next pause between 0.5 and 1.5.
      if (randomTimeBetweenPattern)
        currTimeBetween =
            engine().random().Range(0.5f * timeBetweenPattern, 1.5f * timeBetweenPattern);
    }
  }
  // Runs for monsters that never walk by themselves too.
  if (Character* c = Char()) c->HandleUpdate();
}

engine::Co MapMonster::Walk() {
  if (state == NPCState::Dialog) co_return;
  Character* c = Char();
  // Leaves before the state becomes Walking; otherwise nothing would set it back and the monster
  // would stop for good.
  if (!c) co_return;
  state = NPCState::Walking;
  // Compared after a pattern step to tell whether the monster really moved; currPattern advances
  // only then and wraps to 0 after the last entry.
  const engine::Vec2 before = gameObject().Position();
  if (isRandomMove) {
    const engine::Vec2 step = randomMoves[static_cast<size_t>(engine().random().Range(0, 4))];
    co_await c->Move(step, nullptr, true, true, 0);
  } else if (!movementPattern.empty()) {
    co_await c->Move(movementPattern[static_cast<size_t>(currPattern)], nullptr, true, true, 0);
    // A blocked step is tried again next time.
    if (gameObject().Position() != before)
      currPattern = (currPattern + 1) % static_cast<int>(movementPattern.size());
  }
  state = NPCState::Idle;
}

void MapMonster::PopHearts(float height) {
  engine::GameObject& e = engine().CreateObject("Hearts");
  e.localPosition = gameObject().Position() + engine::Vec2{0, height};
  e.AddComponent<engine::SpriteRenderer>("emoji_hearts_0").SetSortingLayer("Effects");
  // The hearts may be destroyed before the tween ends, so the callback holds a checked reference.
  // It takes the engine pointer instead of `this`, as the monster may be gone by then.
  engine::Ref<engine::GameObject> ref(e);
  engine::Engine* eng = &engine();
  auto seq = engine().tweens().Sequence();
  seq.Append(engine().tweens().MoveY(e, e.localPosition.y + 0.3f, kHeartsTime));
  seq.AppendCallback([ref, eng] {
    if (ref) eng->Destroy(*ref);
  });
}

bool MapMonster::Pet() {
  PopHearts(1.f);
  // A figure with no monster behind it still gets the first hearts, but no second ones and no
  // friendship.
  if (!currMon) return false;
  PopHearts(1.3f);
  // Petting again shows both hearts but returns false, so friendship rises by 10 just once while
  // hasPet stays set.
  if (currMon->hasPet) return false;
  currMon->AddToFriendship(kPetFriendship);
  currMon->hasPet = true;
  return true;
}

engine::Co MapMonster::Interact() {
  Pet();
  // Holds the interaction for as long as the hearts rise.
  co_await engine::WaitSeconds(kHeartsTime);
}

}  // namespace game
