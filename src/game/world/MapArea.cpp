#include "game/world/MapArea.h"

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
  for (const auto& child : lightParent->children()) child->SetActive(on);
}

}  // namespace game
