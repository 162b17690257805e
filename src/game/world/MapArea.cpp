/*
 * Answers questions about one map's cells and neighbours, and passes day changes, refreshes and
 * light switching on to the objects under its parents. A parent that is not set is skipped, so a
 * map may lack any of these groups.
 */
#include "game/world/MapArea.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/world/ILoadable.h"
#include "game/world/ObjectLoader.h"

namespace game {

std::vector<int> MapArea::GetMapIDList() const {
  std::vector<int> ids;
  for (const auto& m : mapsToLoad)
    if (m) ids.push_back(m->mapID);
  return ids;
}

namespace {

// Ranges exclude their upper end: 0..10 and 10..20 do not overlap, 0..10 and 9..20 do.
bool Overlap(int a0, int a1, int b0, int b1) {
  return a0 < b1 && b0 < a1;
}

}  // namespace

// A side opens when a neighbour's edge lies on it and the two share cells along it. For a map at x
// 0..20, y 0..10, a neighbour at x 20..30, y 5..15 opens the right side; one at y 10..20 meets
// only the corner and opens nothing.
engine::CameraBounds MapArea::ViewBounds() const {
  const engine::BoundsInt& b = bounds;
  engine::CameraBounds out;
  out.min = {static_cast<float>(b.xMin()), static_cast<float>(b.yMin())};
  out.max = {static_cast<float>(b.xMax()), static_cast<float>(b.yMax())};
  for (const auto& ref : mapsToLoad) {
    if (!ref) continue;
    const engine::BoundsInt& n = ref->bounds;
    const bool besideX = Overlap(b.yMin(), b.yMax(), n.yMin(), n.yMax());
    const bool besideY = Overlap(b.xMin(), b.xMax(), n.xMin(), n.xMax());
    out.openLeft |= besideX && n.xMax() == b.xMin();
    out.openRight |= besideX && n.xMin() == b.xMax();
    out.openBottom |= besideY && n.yMax() == b.yMin();
    out.openTop |= besideY && n.yMin() == b.yMax();
  }
  return out;
}

bool MapArea::Contains(engine::Vec2 world) const {
  // The upper edges are excluded, so a point on the border of two adjoining maps belongs to just
  // one.
  return world.x >= static_cast<float>(bounds.xMin()) &&
         world.x < static_cast<float>(bounds.xMax()) &&
         world.y >= static_cast<float>(bounds.yMin()) &&
         world.y < static_cast<float>(bounds.yMax());
}

void MapArea::ResetAllLoadablesNewDay(int currMapID) {
  if (mapID == currMapID || !loadableParent) return;
  for (const auto& child : loadableParent->children()) {
    auto* l = child->GetComponent<ILoadable>();
    if (l && l->IsForageObject()) l->ResetObjNewDay();
  }
}

void MapArea::RefreshMapDataObjects() {
  CheckOtherObjects();
  CheckCutscenes();
}

void MapArea::CheckOtherObjects() {
  if (loadableParent) {
    for (const auto& child : loadableParent->children()) {
      // Set before the loader's check on the same child, so the check runs after it.
      setNPCQuestState(*child);
      if (auto* loader = child->GetComponent<ObjectLoader>()) loader->CheckObject();
    }
  }
  if (NPCParent) {
    for (const auto& child : NPCParent->children()) setNPCQuestState(*child);
  }
}

void MapArea::CheckCutscenes() {
  if (!cutSceneParent) return;
  for (const auto& child : cutSceneParent->children()) checkCutscene(*child);
}

void MapArea::SetLightsOn(bool on) {
  if (!lightParent) return;
  // Switches the children one by one; lamp posts hang from the map itself and stay visible.
  for (const auto& child : lightParent->children()) child->SetActive(on);
}

}  // namespace game
