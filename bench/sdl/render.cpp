// Render cost of one full frame with SDL, offscreen: two tile layers covering the view, 300
// sprites and 40 panels with text, with the software renderer and with OpenGL. Reported per frame
// and as a share of the 16.7 ms budget; a steady frame must not allocate. BM_FrameOverFloor
// sets the frame against the same scene drawn with bare SDL calls (BareScene.h);
// BM_UnchangedFrame is the scene at rest in a window that leaves its picture up.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/sdl/SdlPlatform.h"

#include "../AllocationCounter.h"
#include "BareScene.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60;

std::shared_ptr<engine::Tile> MakeTile(std::string_view sprite) {
  auto t = std::make_shared<engine::Tile>();
  t->sprite = std::string(sprite);
  return t;
}

void BuildScene(engine::Engine& e) {
  auto& cam = e.CreateObject("camera");
  cam.AddComponent<engine::Camera>();
  cam.AddComponent<engine::PixelPerfectCamera>().SetReference(160);
  // 1280 x 720 at 4x shows 20 x 11.25 units: both layers cover it with a margin.
  const char* layers[] = {"Ground", "Above"};
  std::string_view sprites[] = {"builtin_green", "builtin_checker"};
  for (int l = 0; l < 2; ++l) {
    auto& map = e.CreateObject(layers[l]).AddComponent<engine::Tilemap>();
    map.sortingLayerName = layers[l];
    auto tile = MakeTile(sprites[l]);
    auto other = MakeTile("builtin_grey");
    for (int y = -8; y < 8; ++y) {
      for (int x = -12; x < 12; ++x) map.SetTile({x, y}, (x + y) % 5 ? tile : other);
    }
  }
  const std::string_view figures[] = {"builtin_red", "builtin_blue", "builtin_yellow",
                                      engine::kWhiteFrame};
  for (int i = 0; i < 300; ++i) {
    auto& o = e.CreateObject("figure");
    // A fixed scatter over the view, whole pixels apart.
    o.SetPosition({((i * 37) % 300) / 16.f - 9.f, ((i * 53) % 170) / 16.f - 5.f});
    auto& r = o.AddComponent<engine::SpriteRenderer>(std::string(figures[i % 4]));
    r.SetSortingLayer("Player");
    r.sortByY = true;
    r.flipX = i % 3 == 0;
  }
}

// 40 panels with a line of text each, in an 8 x 5 grid over a 320 x 180 canvas.
void BuildWidgets(engine::Engine& e) {
  auto& root = e.CreateObject("canvas");
  root.AddComponent<engine::Canvas>().referenceResolution = {320, 180};
  for (int i = 0; i < 40; ++i) {
    auto& panel = root.CreateChild("panel");
    panel.AddComponent<engine::UiRect>().Place({0, 0}, {38, 34},
                                               {2.f + 40 * (i % 8), 2.f + 36 * (i / 8)});
    panel.AddComponent<engine::UiImage>().sprite = "builtin_grey";
    auto& label = panel.CreateChild("label");
    label.AddComponent<engine::UiRect>().Stretch();
    auto& text = label.AddComponent<engine::UiText>();
    text.text = "Item " + std::to_string(i) + " x3";
    text.fontSize = 8;
  }
}

bool Open(engine::Engine& e, platform::SdlPlatform& sdl, const char* driver,
          bool keepUnchangedFrames = false) {
  platform::SdlOptions o;
  o.keepUnchangedFrames = keepUnchangedFrames;
  o.width = 1280;
  o.height = 720;
  o.offscreen = true;
  o.videoDriver = "offscreen";
  o.renderDriver = driver;
  o.contentDir = ZEPH_CONTENT_DIR;
  o.audio = false;
  if (!sdl.Init(o, e)) return false;
  BuildScene(e);
  BuildWidgets(e);
  for (int i = 0; i < 5; ++i) e.Step(1.f / 60);  // chunks built, lists grown
  return true;
}

// Seconds of `draw`, waiting for the GPU too, so OpenGL is not timed by how fast it queues.
template <typename Draw>
double Timed(SDL_Renderer* renderer, Draw&& draw) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 t0 = SDL_GetPerformanceCounter();
  draw();
  uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  return static_cast<double>(SDL_GetPerformanceCounter() - t0) / freq;
}

void BM_Frame(benchmark::State& state, const char* driver) {
  engine::Engine e;
  platform::SdlPlatform sdl;
  if (!Open(e, sdl, driver)) {
    state.SkipWithError("renderer not available");
    return;
  }
  double seconds = 0;
  long allocs = 0;
  for (auto _ : state) {
    long before = bench::Allocations();
    seconds += Timed(sdl.renderer(), [&] { e.Step(1.f / 60); });
    allocs += bench::Allocations() - before;
  }
  double ms = seconds * 1000;
  state.counters["frame_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  state.counters["budget_pct"] =
      benchmark::Counter(ms / kBudgetMs * 100, benchmark::Counter::kAvgIterations);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["draw_items"] = static_cast<double>(e.render().drawList().size());
  sdl.Shutdown();
}

// The engine's frame against the bare floor on the same renderer, frame about frame, so the
// machine's load weighs on both alike: `over_floor` is the engine's time over the floor's.
void BM_FrameOverFloor(benchmark::State& state, const char* driver) {
  engine::Engine e;
  platform::SdlPlatform sdl;
  if (!Open(e, sdl, driver)) {
    state.SkipWithError("renderer not available");
    return;
  }
  SDL_Renderer* r = sdl.renderer();
  double engineSeconds = 0;
  double floorSeconds = 0;
  {
    // Its textures go before the renderer does.
    bench::BareScene floor(r);
    auto bare = [&] {
      floor.Draw();
      SDL_RenderPresent(r);
    };
    for (int i = 0; i < 5; ++i) Timed(r, bare);
    for (auto _ : state) {
      engineSeconds += Timed(r, [&] { e.Step(1.f / 60); });
      floorSeconds += Timed(r, bare);
    }
  }
  state.counters["frame_ms"] =
      benchmark::Counter(engineSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["floor_ms"] =
      benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["over_floor"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
  sdl.Shutdown();
}

// The same scene standing still in a window that leaves an unchanged picture up: a frame
// costs its simulation and its digest, and one a second is drawn anyway (`drawn_pct`).
void BM_UnchangedFrame(benchmark::State& state, const char* driver) {
  engine::Engine e;
  platform::SdlPlatform sdl;
  if (!Open(e, sdl, driver, true)) {
    state.SkipWithError("renderer not available");
    return;
  }
  const long drawnBefore = sdl.framesPresented();
  double seconds = 0;
  long allocs = 0;
  for (auto _ : state) {
    long before = bench::Allocations();
    seconds += Timed(sdl.renderer(), [&] { e.Step(1.f / 60); });
    allocs += bench::Allocations() - before;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["frame_ms"] =
      benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["drawn_pct"] =
      frames > 0 ? 100.0 * static_cast<double>(sdl.framesPresented() - drawnBefore) / frames : 0;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  sdl.Shutdown();
}

BENCHMARK_CAPTURE(BM_Frame, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, opengl, "opengl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOverFloor, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOverFloor, opengl, "opengl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnchangedFrame, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnchangedFrame, opengl, "opengl")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
