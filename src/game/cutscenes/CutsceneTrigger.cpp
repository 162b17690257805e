/*
 * Turns "cutscene" map objects into trigger areas that start a scene when the player steps in.
 * Make builds each area from its data, moves it under the map's "Cutscenes" object and sorts it by
 * index. Its `player` link is filled in later by the cutscene setup; until then stepping in and
 * CheckQuest both do nothing.
 */
#include "game/cutscenes/CutsceneTrigger.h"

#include <algorithm>

#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/core/GameController.h"
#include "game/cutscenes/CutscenePlayer.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"

namespace game {

namespace {

// Taken off the width and the height, so a 1 by 1 area gets a 0.8 by 0.8 box. It is also the
// smallest box side: a width of 0.3 would leave 0.1 and is raised to 0.2.
constexpr float kInset = 0.2f;
constexpr int kMaxIndex = 1000;
constexpr float kMaxSize = 256;
const engine::Templates::Keys kKeys = {"cutscene", "index", "width", "height"};

engine::GameObject& CutsceneParent(MapArea& area) {
  if (!area.cutSceneParent)
    area.cutSceneParent =
        engine::Ref<engine::GameObject>(area.gameObject().CreateChild("Cutscenes"));
  return *area.cutSceneParent;
}

// Its place under the parent is its index among the areas already there.
void PlaceByIndex(engine::GameObject& o, CutsceneTrigger& trigger, const engine::DataNode& c) {
  // Counting the smaller indices gives the sibling position whatever order the areas are made in:
  // with 0 and 3 present, index 1 counts one and lands between them. Gaps pass here and are caught
  // when the triggers are linked.
  size_t before = 0;
  for (const auto& child : o.parent()->children()) {
    const auto* other = child->GetComponent<CutsceneTrigger>();
    if (!other || other == &trigger) continue;
    if (other->index == trigger.index)
      c["index"].Fail("cutscene index " + std::to_string(trigger.index) + " is used twice");
    if (other->index < trigger.index) ++before;
  }
  o.SetSiblingIndex(before);
}

void Make(engine::GameObject& o, const engine::DataNode& c) {
  // The map is read from the parent before SetParent moves the object away from it.
  MapArea* area = o.parent() ? o.parent()->GetComponent<MapArea>() : nullptr;
  if (!area) c.Fail("a cutscene area made outside a map");
  const std::string name = c.GetString("cutscene", "");
  if (name.empty()) c.Fail("a cutscene area names its cutscene");
  o.SetParent(&CutsceneParent(*area));
  o.name = name;
  o.layer = GameLayers::kTriggerLayer;
  const float w = c.GetFloat("width", 1, kInset, kMaxSize);
  const float h = c.GetFloat("height", 1, kInset, kMaxSize);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = {std::max(w - kInset, kInset), std::max(h - kInset, kInset)};
  box.isTrigger = true;
  auto& trigger = o.AddComponent<CutsceneTrigger>();
  trigger.cutscene = name;
  if (!c.Has("index")) c.Fail("a cutscene area carries its index");
  trigger.index = c.GetInt("index", 0, 0, kMaxIndex);
  PlaceByIndex(o, trigger, c);
}

}  // namespace

void CutsceneTrigger::Register(engine::Templates& templates) {
  templates.Register(kTemplate, kKeys, Make);
}

void CutsceneTrigger::Declare(engine::Templates& templates) {
  templates.Declare(kTemplate, kKeys);
}

void CutsceneTrigger::OnPlayerTriggered(PlayerController&) {
  CutscenePlayer* p = player.Get();
  // Outside free roam the step is ignored, so a running scene that moves the player across an area
  // starts nothing.
  if (!p || !p->controller || p->controller->state() != GameState::FreeRoam) return;
  p->Play(p->Find(cutscene));
}

void CutsceneTrigger::CheckQuest() {
  CutscenePlayer* p = player.Get();
  // An area whose scene is unknown or off is deactivated; a later check can switch it on again.
  if (p) gameObject().SetActive(p->IsActive(p->Find(cutscene)));
}

}  // namespace game
