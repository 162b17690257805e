#include "game/cutscenes/CutsceneSetup.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/cutscenes/CutscenePlayer.h"
#include "game/items/ItemSystem.h"
#include "game/story/DialogueManager.h"
#include "game/ui/GameWindow.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

constexpr float kMaxWait = 60;
constexpr int kMaxCount = 9999;
constexpr float kMaxCell = 1 << 20;

engine::Vec2 ReadVec(const engine::DataNode& n) {
  if (n.Size() != 2) n.Fail("a point is two numbers");
  return {n[size_t{0}].AsFloat(-kMaxCell, kMaxCell), n[size_t{1}].AsFloat(-kMaxCell, kMaxCell)};
}

CutsceneAction ReadAction(const engine::DataNode& n) {
  n.ExpectKeys({"kind", "waitBetween", "speaker", "lines", "moves", "telePos", "fade", "item",
                "itemCount", "quest", "questStatus"});
  CutsceneAction a;
  const std::string kind = n.GetString("kind", "");
  if (!CutsceneKindFromName(kind, a.kind)) n.Fail("unknown kind '" + kind + "'");
  a.waitBetween = n.Has("waitBetween") ? n["waitBetween"].AsFloat(0, kMaxWait) : 0.f;
  a.speaker = n.GetString("speaker", "");
  if (n.Has("lines"))
    for (size_t i = 0; i < n["lines"].Size(); ++i) a.lines.push_back(n["lines"][i].AsString());
  if (n.Has("moves"))
    for (size_t i = 0; i < n["moves"].Size(); ++i) a.moves.push_back(ReadVec(n["moves"][i]));
  if (n.Has("telePos")) a.telePos = ReadVec(n["telePos"]);
  const std::string fade = n.GetString("fade", "Black");
  if (fade != "Black" && fade != "Clear") n.Fail("fade is Black or Clear");
  a.fadeToBlack = fade == "Black";
  a.item = n.GetString("item", "");
  a.itemCount = n.GetInt("itemCount", 1, 1, kMaxCount);
  a.quest = n.GetString("quest", "");
  a.questStatus = n.GetInt("questStatus", 1, 0, 3);
  return a;
}

void RegisterSave(SaveLoad& saves, CutscenePlayer& player) {
  engine::Ref<CutscenePlayer> p(player);
  saves.Register(SaveSection{"cutscenes",
                             [p](SaveRecords& r) {
                               if (p)
                                 r.SetString(StoreKeys::kCutScenes,
                                             CutsceneRecord::Write(p->cutscenes, p->mapCount));
                             },
                             [p](const SaveRecords& r) {
                               if (!p) return;
                               p->ResetAll();
                               if (auto text = r.FindString(StoreKeys::kCutScenes))
                                 CutsceneRecord::Read(p->cutscenes, p->mapCount, *text);
                             },
                             [p] {
                               if (p) p->ResetAll();
                             }});
}

void WriteDump(const CutscenePlayer& p, engine::JsonWriter& w) {
  w.Key("cutscene");
  if (p.playing < 0) {
    w.Null();
  } else {
    const Cutscene& c = p.cutscenes[static_cast<size_t>(p.playing)];
    w.BeginObject();
    w.Field("name", c.name);
    w.Field("action", p.action);
    const bool inRange = p.action >= 0 && p.action < static_cast<int>(c.actions.size());
    w.Field("kind", inRange ? CutsceneKindName(c.actions[static_cast<size_t>(p.action)].kind) : "");
    w.EndObject();
  }
  w.Key("cutscenes").BeginArray();
  for (const Cutscene& c : p.cutscenes) {
    w.BeginObject();
    w.Field("name", c.name);
    w.Field("map", c.map);
    w.Field("finished", c.isFinished);
    w.EndObject();
  }
  w.EndArray();
}

}  // namespace

std::vector<Cutscene> LoadCutscenes(const std::string& file, int mapCount) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"cutscenes"});
  std::vector<Cutscene> out;
  const engine::DataNode list = root["cutscenes"];
  for (size_t i = 0; i < list.Size(); ++i) {
    const engine::DataNode n = list[i];
    n.ExpectKeys(
        {"name", "map", "finishOnShow", "questToCheck", "questStatusToDisable", "actions"});
    Cutscene c;
    c.name = n.GetString("name", "");
    if (c.name.empty()) n.Fail("a cutscene needs its name");
    c.map = n.GetInt("map", 0, 0, mapCount > 0 ? mapCount - 1 : 0);
    c.finishOnShow = n.GetBool("finishOnShow", true);
    c.questToCheck = n.GetString("questToCheck", "");
    c.questStatusToDisable = n.GetInt("questStatusToDisable", 2, 0, 2);
    const engine::DataNode actions = n["actions"];
    for (size_t k = 0; k < actions.Size(); ++k) c.actions.push_back(ReadAction(actions[k]));
    out.push_back(std::move(c));
  }
  return out;
}

bool InstallCutscenes(PartContext& context) {
  if (!context.controller) return true;
  engine::GameObject& o = context.engine.CreateObject("CutscenePlayer");
  auto& player = o.AddComponent<CutscenePlayer>();
  player.controller = context.controller;
  if (context.dialogue) player.dialogue = engine::Ref<DialogueManager>(*context.dialogue);
  if (context.items) player.items = engine::Ref<ItemSystem>(*context.items);
  if (context.player) player.player = engine::Ref<PlayerController>(*context.player);
  player.mapCount = context.maps ? static_cast<int>(context.maps->GetAllMaps().size()) : 0;
  try {
    player.cutscenes = LoadCutscenes(context.contentDir + "/data/cutscenes.json", player.mapCount);
  } catch (const std::exception& e) {
    context.error = e.what();
    return false;
  }
  context.cutscenes = &player;
  if (context.saves) RegisterSave(*context.saves, player);
  if (GameWindow* window = context.gameWindow) {
    engine::Ref<CutscenePlayer> p(player);
    window->playFirstCutscene = [p]() -> engine::Co {
      if (!p) return {};
      return p->PlayAndWait(p->Find(CutscenePlayer::kTutorial));
    };
  }
  engine::Ref<CutscenePlayer> p(player);
  context.controller->hooks.cutscenes.playCutscene = [p](std::string name) -> engine::Co {
    if (!p) return {};
    return p->PlayAndWait(p->Find(name));
  };
  context.AddDump([p](engine::JsonWriter& w) {
    if (p) WriteDump(*p.Get(), w);
  });
  return true;
}

void SkipTutorial(PartContext& context) {
  CutscenePlayer* player = context.cutscenes;
  if (!player) return;
  const int tutorial = player->Find(CutscenePlayer::kTutorial);
  if (tutorial >= 0) player->cutscenes[static_cast<size_t>(tutorial)].isFinished = true;
  if (context.saves) context.saves->SetTutorial(1);
}

}  // namespace game
