/*
 * Fills the core's table of world hooks with closures over the player and the map manager, and
 * registers with the save manager what the world stores and restores. The closures hold Refs, so a
 * hook called after its object is gone does nothing or answers a fixed default. Control runs from
 * the core into the world through these hooks, and the save sections work on the same two objects.
 * Malformed position text is reported by throwing ContentError.
 */
#include "game/world/WorldHooks.h"

#include <cmath>

#include "engine/data/DataNode.h"
#include "engine/render/Lamp.h"
#include "engine/scene/GameObject.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

namespace {

// The closures test only that the player still exists, so it must carry its movement, character
// and animator, as BuildPlayer arranges.
void InstallPlayer(GameHooks::World& h, PlayerController& player) {
  engine::Ref<PlayerController> p(player);
  h.movementHandleUpdate = [p] {
    if (p) p->movement()->HandleUpdate();
  };
  h.characterHandleUpdate = [p] {
    if (p) p->character()->HandleUpdate();
  };
  // Input only: a step under way ends on its tile rather than between two.
  h.cancelMove = [p] {
    if (p) p->movement()->CancelMove();
  };
  h.setPlayerPos = [p](std::string data) {
    if (p && !p->movement()->SetPlayerPos(data))
      throw engine::ContentError("bad saved position \"" + data + "\"");
  };
  h.getPlayerPosString = [p] { return p ? p->movement()->GetPlayerPosString() : std::string(); };
  h.getSpawnPosFromFloat = [](std::string data) {
    engine::Vec2 at;
    if (!PlayerMovement::GetSpawnPosFromFloat(data, at))
      throw engine::ContentError("bad saved position \"" + data + "\"");
    // Snaps to the centre of the tile: "3.2,-1.7" gives (3.5, -1.5), since floor takes -1.7 down
    // to -2.
    return engine::Vec2{std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f};
  };
  h.onMoveOver = [p] {
    if (p) p->movement()->OnMoveOver();
  };
  h.moveFollowMon = [p] {
    if (p) p->MoveFollowMon();
  };
  h.isLayingDown = [p] { return p && p->isLayingDown; };
  // Switches the light's whole object, while enablePlayerLight switches only the lamp component,
  // so neither call undoes the other.
  h.showPlayerLight = [p](bool on) {
    if (p && p->playerLight) p->playerLight->gameObject().SetActive(on);
  };
  h.enablePlayerLight = [p](bool on) {
    if (p && p->playerLight) p->playerLight->SetEnabled(on);
  };
  h.playerObject = [p]() -> engine::GameObject* { return p ? &p->gameObject() : nullptr; };
  h.pickupAnim = [p](int pulls) -> engine::Co {
    if (p) return p->animator()->PickupAnim(pulls);
    return engine::Co();
  };
  // With no player left the answer is grid movement.
  h.isGridMovement = [p] { return !p || p->movement()->isGridMovement; };
}

void InstallMaps(GameHooks::World& h, MapManager& maps) {
  engine::Ref<MapManager> m(maps);
  h.setMap = [m](int id) -> engine::Co {
    if (m) return m->SetMap(id);
    return engine::Co();
  };
  h.hasCurrentMapArea = [m] { return m && m->currMapArea; };
  h.currentMapUsesLighting = [m] {
    // Without a current map, lighting counts as used; hasCurrentMapArea tells that case apart.
    return !m || !m->currMapArea || m->currMapArea->doesUseLighting;
  };
  h.setMapLights = [m](bool on) {
    if (m) m->SetMapLights(on);
  };
  h.resetAllLoadablesNewDay = [m] {
    if (m) m->ResetAllLoadablesNewDay();
  };
}

void InstallSaveSections(SaveLoad& saves, PlayerController& player, MapManager& maps) {
  engine::Ref<PlayerController> p(player);
  engine::Ref<MapManager> m(maps);
  // This section and world.map have a save step only; neither puts its value back on load.
  saves.Register({.name = "world.position", .save = [p](SaveRecords& r) {
                    if (p) r.SetString(StoreKeys::kPlayerPos, p->movement()->GetPlayerPosString());
                  }});
  saves.Register({.name = "world.loadables",
                  .save =
                      [m](SaveRecords& r) {
                        if (m) r.SetString(StoreKeys::kLoadables, m->GetLoadablesString());
                      },
                  // From the built world's states, so a second load in one run (the
                  // backup's) keeps nothing of the first.
                  .load =
                      [m](const SaveRecords& r) {
                        if (!m) return;
                        m->ResetLoadables();
                        m->ApplyLoadables(r.GetString(StoreKeys::kLoadables));
                      },
                  .newGame =
                      [m] {
                        if (m) m->ResetLoadables();
                      }});
  saves.Register({.name = "world.map", .save = [m](SaveRecords& r) {
                    if (m) r.SetInt(StoreKeys::kCurrMap, m->currMapID);
                  }});
  // The load and new-game steps share the closure below, which the save manager itself runs, so it
  // holds a plain pointer. It copies the gender from there, which must therefore be set before the
  // sections run.
  SaveLoad* s = &saves;
  auto heroSprites = [p, s] {
    if (!p) return;
    p->gender = s->gender;
    p->SetHeroSprites();
  };
  saves.Register({.name = "world.hero",
                  .load = [heroSprites](const SaveRecords&) { heroSprites(); },
                  .newGame = heroSprites});
  saves.AddStarterData([m] {
    if (m) m->SetMapsStarterData();
  });
}

}  // namespace

void InstallWorldHooks(GameHooks::World& hooks, PlayerController& player, MapManager& maps,
                       SaveLoad* saves) {
  InstallPlayer(hooks, player);
  InstallMaps(hooks, maps);
  if (saves) InstallSaveSections(*saves, player, maps);
}

}  // namespace game
