// A cutscene played 1,000 times in a row on the shipped world (its own figures made and
// removed, moves that wait and moves that do not, a shake, an emoji, the camera gliding out
// and back, facing, hiding): after a warm-up, the plays must leave no object, no mode, no
// running flow and no heap memory behind. Reports the time of a play and what grew.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/cutscenes/CutscenePlayer.h"
#include "game/cutscenes/CutsceneSetup.h"
#include "game/party/PartyInstall.h"
#include "game/world/MapManager.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/ZephletSaves.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kPlays = 1000;
constexpr int kWarmPlays = 20;
constexpr int kMaxFramesAPlay = 60 * 30;
constexpr int kNorthFields = 4;

constexpr const char* kScene = R"({"cutscenes": [{"name": "Soak", "map": 4,
  "figures": [{"name": "Tamsin", "sprite": "npc_2", "pos": [22.5, 120.5], "facing": "Left"},
              {"name": "Rain", "sprite": "weather_rain", "still": true, "pos": [21.5, 122.5]}],
  "actions": [
    {"kind": "CS_Move", "target": "Tamsin", "moves": [[1, 0]], "speed": 0.1,
     "waitToComplete": false},
    {"kind": "CS_Move", "moves": [[1, 0], [-1, 0]], "stopDir": "Down"},
    {"kind": "CS_Shake", "target": "Tamsin", "shakeDuration": 0.2, "shakeStrength": 0.2},
    {"kind": "CS_Emoji", "target": "Tamsin", "emoji": "Hearts", "timeToDisable": 0.1},
    {"kind": "CS_Camera", "camActions": [
      {"camType": "Move", "target": "Tamsin", "speed": 0.1},
      {"camType": "Zoom", "zoomSize": 20, "slowAct": false},
      {"camType": "Revert", "speed": 0.1}]},
    {"kind": "CS_FaceDir", "target": "Tamsin", "dir": "Up"},
    {"kind": "CS_EnableDisable", "target": "Rain", "enable": false, "waitBetween": 0.1}]}]})";

// A game frame: the step and the draw list, which takes the scene's changes (as a window
// does every frame).
void Frame(engine::Engine& e) {
  e.Step(kFrame);
  const engine::RenderView view = e.render().ComputeView(1280, 720);
  benchmark::DoNotOptimize(e.render().BuildDrawList(view).data());
}

size_t CountObjects(const engine::GameObject& o) {
  size_t n = 1;
  for (const auto& child : o.children()) n += CountObjects(*child);
  return n;
}

size_t CountObjects(engine::Engine& e) {
  size_t n = 0;
  for (engine::Scene* scene : {&e.activeScene(), &e.persistentScene()})
    for (const auto& root : scene->roots()) n += CountObjects(*root);
  return n;
}

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

struct SoakWorld {
  SoakWorld() : context(engine) {
    context.contentDir = ZEPH_CONTENT_DIR;
    gametest::DeclareObjectTypesOfEveryPart(engine);
    ok = game::InstallParts(context, {{"core", game::InstallCore},
                                      {"zephlets", game::InstallZephlets},
                                      {"party map objects", game::InstallPartyMapObjects},
                                      {"starter map objects", game::InstallStarterMapObjects},
                                      {"cutscene map objects", game::InstallCutsceneMapObjects},
                                      {"world", game::InstallWorld},
                                      {"party", game::InstallParty},
                                      {"party links", game::InstallPartyLinks},
                                      {"cutscenes", game::InstallCutscenes}});
    if (!ok) return;
    game::SetUpNewGameCore(*context.controller);
    context.maps->ChangeMap(kNorthFields);
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("zeph_soak_" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << kScene;
    context.cutscenes->cutscenes = game::LoadCutscenes(file.string(), context.cutscenes->mapCount);
    std::filesystem::remove(file);
    context.cutscenes->cutscenes[0].finishOnShow = false;  // so it plays again and again
    for (int i = 0; i < 10; ++i) Frame(engine);
  }

  // One play from its start to the frame after its end; false when it does not end.
  bool Play() {
    if (!context.cutscenes->Play(0)) return false;
    for (int f = 0; f < kMaxFramesAPlay && context.cutscenes->playing >= 0; ++f) Frame(engine);
    Frame(engine);
    return context.cutscenes->playing < 0;
  }

  engine::Engine engine;
  game::PartContext context;
  bool ok = false;
};

void BM_ThousandPlaysOfACutscene(benchmark::State& state) {
  SoakWorld w;
  if (!w.ok) {
    state.SkipWithError(w.context.error.c_str());
    return;
  }
  for (int i = 0; i < kWarmPlays; ++i) w.Play();
  const size_t objects = CountObjects(w.engine);
  const int modes = w.context.controller->modes().depth();
  const size_t flows = game::Flows::i->RunningCount();
  const size_t heap = HeapInUse();
  const long allocations = bench::Allocations();
  int ended = 0;
  for (auto _ : state)
    for (int i = 0; i < kPlays; ++i) ended += w.Play() ? 1 : 0;
  const long plays = static_cast<long>(state.iterations()) * kPlays;
  const double heapGrowth = static_cast<double>(HeapInUse()) - static_cast<double>(heap);
  state.counters["plays"] = static_cast<double>(plays);
  state.counters["object_growth"] =
      static_cast<double>(CountObjects(w.engine)) - static_cast<double>(objects);
  state.counters["mode_growth"] = w.context.controller->modes().depth() - modes;
  state.counters["flow_growth"] =
      static_cast<double>(game::Flows::i->RunningCount()) - static_cast<double>(flows);
  state.counters["heap_growth_bytes"] = heapGrowth;
  state.counters["allocs_per_play"] =
      static_cast<double>(bench::Allocations() - allocations) / static_cast<double>(plays);
  if (ended != plays) state.SkipWithError("a play did not end");
  if (CountObjects(w.engine) != objects) state.SkipWithError("the plays left objects behind");
  if (w.context.controller->modes().depth() != modes) state.SkipWithError("a mode was left");
  if (game::Flows::i->RunningCount() != flows) state.SkipWithError("a flow was left running");
  // A few pages the allocator keeps for reuse are not growth; a leak of one allocation a play
  // would be thousands of bytes.
  if (heapGrowth > 4096)
    state.SkipWithError(
        ("the plays left " + std::to_string(static_cast<long>(heapGrowth)) + " bytes behind")
            .c_str());
}
BENCHMARK(BM_ThousandPlaysOfACutscene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
