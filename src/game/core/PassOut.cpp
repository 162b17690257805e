#include "game/core/PassOut.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Wait.h"
#include "game/core/DeathPack.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"

namespace game {

void PassOut::StartDeathCo() {
  // Energy can stay at 0 while the sequence runs; a second run would take the money twice.
  // The sequence runs eagerly until it first waits, and with no screens to wait on it can reach
  // a step's energy use (and so this again) before the handle below is set.
  if (IsPassingOut()) return;
  starting_ = true;
  deathCo_ = StartCo(DeathSequenceCo());
  starting_ = false;
}

namespace {

constexpr float kNoticeGap = 3.f;  // real seconds: a notice replaces the one before it

}  // namespace

// Waking with no word of why looks like a lost game: say where, and where the items went.
// Its own sequence, so the pass-out itself is over meanwhile.
engine::Co PassOut::TellWhatHappenedCo(bool packed) {
  GameHooks& hooks = gc().hooks;
  // No spawn saved (the wake leaves the player where they are): not at home, and no parse
  // of an empty position, which throws.
  const std::string spawn = hooks.saveLoad.getString(StoreKeys::kSpawnPos);
  const bool atHome = !spawn.empty() &&
                      hooks.saveLoad.getInt(StoreKeys::kSpawnMap) == NewGameStart::kSpawnMap &&
                      hooks.world.getSpawnPosFromFloat(spawn) == NewGameStart::kSpawn;
  hooks.ui.localMessage(atHome ? kWokeAtHomeText : kWokeInBedText);
  if (!packed) co_return;
  co_await engine::WaitRealSeconds(kNoticeGap);
  gc().hooks.ui.localMessage(kItemsPackedText);
}

engine::Co PassOut::DeathSequenceCo() {
  GameHooks& hooks = gc().hooks;
  // Whatever mode it interrupts (a menu, free roam) comes back when it ends; a lost battle's
  // screen holds the world until then.
  if (gc().state() != GameState::Battle) gc().EnterMode(GameState::Dialog, this);
  engine::Co passOut = hooks.sleep.deathCo();
  co_await passOut;
  // Tools are never lost, so a bag of only tools leaves nothing to pack.
  const bool packed = hooks.inventory.bagNonToolSlotCount() > 0;
  if (packed) {
    // The pack gets what was lost from here, not back from the store: where no store keeps
    // the record it would be empty.
    const std::string lost = hooks.inventory.bagGetSlotData(true);
    const std::string where = hooks.world.getPlayerPosString();
    hooks.saveLoad.setString(StoreKeys::kDeathPack, lost);
    hooks.saveLoad.setString(StoreKeys::kDeathPos, where);
    hooks.inventory.bagClearSlotsButTools();
    hooks.trade.loseMoneyOnDeath();
    SpawnDeathPack(lost, where);
  }
  engine::Co toSpawnMap = hooks.world.setMap(hooks.saveLoad.getInt(StoreKeys::kSpawnMap));
  co_await toSpawnMap;
  hooks.world.setPlayerPos(hooks.saveLoad.getString(StoreKeys::kSpawnPos));
  hooks.world.onMoveOver();
  hooks.sleep.modifyEnergy(100, true);
  hooks.world.moveFollowMon();
  co_await engine::WaitRealSeconds(1.5f);
  co_await gc().FadeCo(false);
  hooks.party.healAll();
  hooks.gameWindow.showWorldCamera(true);
  gc().EndPassOut(this);
  hooks.saveLoad.saveAll();
  tellCo_ = StartCo(TellWhatHappenedCo(packed));
}

engine::GameObject& PassOut::MakeDeathPackObject() {
  engine::GameObject* player = gc().hooks.world.playerObject();
  engine::GameObject* parent = player ? player->parent() : nullptr;
  engine::Templates& templates = engine().templates();
  if (templates.Has(kDeathPackTemplate)) {
    if (engine::GameObject* made = templates.Instantiate(kDeathPackTemplate, parent)) {
      return *made;
    }
  }
  return parent ? parent->CreateChild(kDeathPackTemplate)
                : engine().CreateObject(kDeathPackTemplate);
}

void PassOut::SpawnDeathPack() {
  GameHooks& hooks = gc().hooks;
  SpawnDeathPack(hooks.saveLoad.getString(StoreKeys::kDeathPack),
                 hooks.saveLoad.getString(StoreKeys::kDeathPos));
}

void PassOut::SpawnDeathPack(const std::string& slots, const std::string& pos) {
  if (DeathPack* old = prevDeathPack.Get()) engine().Destroy(old->gameObject());
  engine::GameObject& object = MakeDeathPackObject();
  DeathPack* pack = object.GetComponent<DeathPack>();
  if (!pack) pack = &object.AddComponent<DeathPack>();
  prevDeathPack = engine::Ref<DeathPack>(pack);
  object.SetPosition(gc().hooks.world.getSpawnPosFromFloat(pos));
  pack->slotData = slots;
}

}  // namespace game
