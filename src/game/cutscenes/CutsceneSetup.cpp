/*
 * Builds the cutscene system on one game object and ties it to the rest of the game.
 * InstallCutscenes adds the stage, the player and the opening, loads and checks their content,
 * links the maps' trigger areas, then hands out callbacks for saving, the window, the story hooks
 * and the dump. Those callbacks hold a Ref to the player and test it before use, so they do
 * nothing once it is gone. The isFinished flags are the shared state: the saves, the traps and the
 * two skip functions all work through them.
 */
#include "game/cutscenes/CutsceneSetup.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/cutscenes/CutsceneLoader.h"
#include "game/cutscenes/CutscenePlayer.h"
#include "game/cutscenes/CutsceneStage.h"
#include "game/cutscenes/CutsceneTrigger.h"
#include "game/cutscenes/FirstMonster.h"
#include "game/cutscenes/OpeningStory.h"
#include "game/items/ItemSystem.h"
#include "game/npcs/NpcServices.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/presentation/EmojiPool.h"
#include "game/story/DialogueManager.h"
#include "game/ui/GameWindow.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// What the scene after the choice starts, and the crew's scene that follows it.
constexpr const char* kRangersErrand = "Herbs for the Healer";
constexpr const char* kCrewCutscene = "CrewRunsOff";

// A part missing from the context leaves its Ref empty, and the stage's steps test for that. The
// emoji pool is the one exception: without the NPCs' shared pool, one is taken from the cutscene
// object itself, so stage.emojis starts out filled.
CutsceneStage& MakeStage(engine::GameObject& o, PartContext& context) {
  auto& stage = o.AddComponent<CutsceneStage>();
  stage.controller = context.controller;
  if (context.dialogue) stage.dialogue = engine::Ref<DialogueManager>(*context.dialogue);
  if (context.items) stage.items = engine::Ref<ItemSystem>(*context.items);
  if (context.player) stage.player = engine::Ref<PlayerController>(*context.player);
  if (context.party) stage.party = engine::Ref<ZephletParty>(context.party->party);
  if (context.maps) stage.maps = engine::Ref<MapManager>(*context.maps);
  if (context.camera) stage.camera = engine::Ref<engine::GameObject>(*context.camera);
  EmojiPool* shared = context.npcServices ? context.npcServices->emojis.Get() : nullptr;
  stage.emojis = engine::Ref<EmojiPool>(shared ? *shared : EmojiPool::On(o));
  stage.zephlets = context.zephlets;
  return stage;
}

// Every map's areas reach the player; each names a scene of its own map, and a map's indices
// run 0.. without gaps. The maps' refresh shows exactly the areas whose scene can play.
void LinkTriggers(MapManager& maps, CutscenePlayer& player) {
  engine::Ref<CutscenePlayer> p(player);
  for (MapArea* area : maps.GetAllMaps()) {
    area->checkCutscene = [](engine::GameObject& child) {
      if (auto* trigger = child.GetComponent<CutsceneTrigger>()) trigger->CheckQuest();
    };
    if (!area->cutSceneParent) continue;
    // Counts only children that carry a trigger. The check needs them in index order among their
    // siblings, which the trigger's template sees to when it places them: indices 0, 1, 3 fail at
    // the third, where 2 is expected. The errors thrown here reach the catch in InstallCutscenes.
    int expected = 0;
    for (const auto& child : area->cutSceneParent->children()) {
      auto* trigger = child->GetComponent<CutsceneTrigger>();
      if (!trigger) continue;
      const std::string where = area->gameObject().name + ": cutscene area " +
                                std::to_string(trigger->index) + " ('" + trigger->cutscene + "')";
      const int scene = player.Find(trigger->cutscene);
      if (scene < 0) throw engine::ContentError(where + " names no cutscene");
      if (player.cutscenes[static_cast<size_t>(scene)].map != area->mapID)
        throw engine::ContentError(where + " plays a scene of another map");
      if (trigger->index != expected++)
        throw engine::ContentError(where + ": indices run 0.. without gaps");
      trigger->player = p;
    }
  }
  engine::Ref<MapManager> m(maps);
  // CutscenePlayer::End calls this after each scene. It covers the current map and the maps it
  // loads beside it, since the player can walk into those areas without a map change.
  maps.checkSetCurrentCutscenes = [m] {
    MapArea* current = m ? m->currMapArea.Get() : nullptr;
    if (!current) return;
    current->CheckCutscenes();
    for (const auto& near : current->mapsToLoad)
      if (near) near->CheckCutscenes();
  };
}

// The opening, then the tutorial: the window's first cutscene.
engine::Co FirstCutscenes(engine::Ref<CutscenePlayer> p) {
  if (!p) co_return;
  if (auto* opening = p->gameObject().GetComponent<OpeningStory>()) co_await opening->Play();
  // The opening may have run for a while, so the player is tested again. Without a "Tutorial"
  // scene Find gives -1 and the wait ends at once.
  if (p) co_await p->PlayAndWait(p->Find(CutscenePlayer::kTutorial));
}

// The crew's scene takes the traps not chosen: the traps follow its flag, also after a load.
void LinkCrew(CutscenePlayer& player, const std::shared_ptr<StarterLinks>& links) {
  if (!links) return;
  engine::Ref<CutscenePlayer> p(player);
  links->crewTookTheRest = [p] {
    const int crew = p ? p->Find(kCrewCutscene) : -1;
    return crew >= 0 && p->cutscenes[static_cast<size_t>(crew)].isFinished;
  };
  // End sets isFinished before it calls this, so when the scene finishes on show, crewTookTheRest
  // already answers true as the traps are shown anew.
  player.onSceneEnded = [links](const std::string& name) {
    if (name == kCrewCutscene) links->ShowTraps();
  };
}

// The three callbacks write the flags, read them and reset them without a record. Reading resets
// first, so a save that lacks the cutscene text leaves every scene unfinished instead of keeping
// the flags of the game that was running. The traps are refreshed last in both cases because they
// depend on the crew scene's flag.
void RegisterSave(SaveLoad& saves, CutscenePlayer& player, std::shared_ptr<StarterLinks> links) {
  engine::Ref<CutscenePlayer> p(player);
  saves.Register(SaveSection{"cutscenes",
                             [p](SaveRecords& r) {
                               if (p)
                                 r.SetString(StoreKeys::kCutScenes,
                                             CutsceneRecord::Write(p->cutscenes, p->mapCount));
                             },
                             [p, links](const SaveRecords& r) {
                               if (!p) return;
                               p->ResetAll();
                               if (auto text = r.FindString(StoreKeys::kCutScenes))
                                 CutsceneRecord::Read(p->cutscenes, p->mapCount, *text);
                               if (links) links->ShowTraps();
                             },
                             [p, links] {
                               if (p) p->ResetAll();
                               if (links) links->ShowTraps();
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
    // The step is still -1 between Play and the first step of the flow; the kind is then written
    // as an empty string, so the action list is not indexed with it.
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

bool InstallCutsceneMapObjects(PartContext& context) {
  CutsceneTrigger::Register(context.engine.templates());
  return true;
}

// Without a controller nothing is installed and that counts as success. A content error stores its
// text in context.error and returns false before context.cutscenes, the save section or a hook is
// set, so no other part gets hold of a half-loaded player.
bool InstallCutscenes(PartContext& context) {
  if (!context.controller) return true;
  engine::GameObject& o = context.engine.CreateObject("CutscenePlayer");
  auto& player = o.AddComponent<CutscenePlayer>();
  player.controller = context.controller;
  player.stage = engine::Ref<CutsceneStage>(MakeStage(o, context));
  player.mapCount = context.maps ? static_cast<int>(context.maps->GetAllMaps().size()) : 0;
  auto& opening = o.AddComponent<OpeningStory>();
  opening.controller = context.controller;
  opening.cutscenes = engine::Ref<CutscenePlayer>(player);
  try {
    const std::string file = context.contentDir + "/data/cutscenes.json";
    // The order matters: the scenes are checked against the map count set above, the opening's
    // names against the loaded scenes, and the triggers need those scenes to find their names and
    // maps.
    player.cutscenes = LoadCutscenes(file, player.mapCount, context.zephlets.get());
    opening.sequences = LoadOpening(file, player.cutscenes);
    if (context.maps) LinkTriggers(*context.maps, player);
  } catch (const std::exception& e) {
    context.error = e.what();
    return false;
  }
  context.cutscenes = &player;
  LinkCrew(player, context.starters);
  if (context.saves) RegisterSave(*context.saves, player, context.starters);
  engine::Ref<CutscenePlayer> p(player);
  if (GameWindow* window = context.gameWindow)
    window->playFirstCutscene = [p]() -> engine::Co { return FirstCutscenes(p); };
  // The name is looked up at each call. An unknown or switched-off scene does not block the
  // caller, since PlayAndWait then returns without waiting.
  context.controller->hooks.cutscenes.playCutscene = [p](std::string name) -> engine::Co {
    if (!p) return {};
    return p->PlayAndWait(p->Find(name));
  };
  if (context.starters) {
    engine::Ref<OpeningStory> story(opening);
    context.starters->openingSequence = [story] { return story ? story->Sequence() : 0; };
  }
  context.AddDump([p](engine::JsonWriter& w) {
    if (p) WriteDump(*p.Get(), w);
  });
  return true;
}

// Sets flags and the tutorial step directly and runs no flow, so it needs the player that
// InstallCutscenes leaves in the context; before that it does nothing.
void SkipTutorial(PartContext& context) {
  CutscenePlayer* player = context.cutscenes;
  if (!player) return;
  player->MarkFinished(CutscenePlayer::kTutorial);
  if (auto* opening = player->gameObject().GetComponent<OpeningStory>()) opening->MarkAllFinished();
  if (context.saves) context.saves->SetTutorial(GameWindow::kTopButtonStep);
  if (context.controller) context.controller->hooks.gameWindow.showTopButton(true);
}

// The scenes are marked and the first trap is taken before ShowTraps, so the traps are drawn from
// the final state. A starter that was already taken is kept, and no second one is handed out.
void SkipIntro(PartContext& context) {
  SkipTutorial(context);
  CutscenePlayer* player = context.cutscenes;
  if (!player) return;
  player->MarkFinished(FirstMonster::kChosenCutscene);
  player->MarkFinished(kCrewCutscene);
  std::shared_ptr<StarterLinks> links = context.starters;
  if (links && !links->StarterTaken() && !links->traps.empty())
    if (FirstMonster* trap = links->traps.front().Get()) trap->Take();
  if (links) links->ShowTraps();
  GameController* gc = context.controller;
  const int quest = gc ? gc->hooks.quests.findQuest(kRangersErrand) : -1;
  // Only a quest at status 0 is moved to 1, so an errand already further on is not set back. The
  // change is itself a flow, so it needs the runner.
  if (quest >= 0 && gc->hooks.quests.questStatus(quest) == 0 && Flows::i)
    Flows::i->Run(gc->hooks.quests.alterQuestStatus(quest, 1), nullptr);
}

}  // namespace game
