#include "platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FrameDigest.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "platform/sdl/SdlWorldRenderer.h"

#include "engine/app/AppServices.h"
#include "platform/sdl/SdlAppEvents.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlUiRenderer.h"

namespace platform {

namespace {
constexpr double kStep = engine::Engine::kFixedStep;
constexpr int kMostStepsPerLoop = 5;  // a longer stall is dropped, not caught up
// A picture left up is drawn again after this long even if nothing changed, in case the
// window system lost it without saying so.
constexpr double kRedrawAtLeastEvery = 1.0;
}  // namespace

// audioOpen remembers whether Open succeeded, because Shutdown closes the audio only then; ui
// stays null when the options turn the interface off.
struct SdlPlatform::Devices {
  SdlInput input;
  SdlAppEvents appEvents;
  SdlAudio audio;
  bool audioOpen = false;
  std::unique_ptr<SdlUiRenderer> ui;
};

// Defined here rather than in the header because the unique_ptr members need complete types to
// destroy what they own.
SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  Shutdown();
}

bool SdlPlatform::Init(const SdlOptions& options, engine::Engine& engine) {
  Shutdown();
  options_ = options;
  engine_ = &engine;
  // Measured defaults that cost 2x to 17x: see the architecture notes.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // SDL reads the driver hints when video starts and when the renderer is created, so they are set
  // before both; an empty option leaves the choice to SDL.
  if (!options.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
  if (!options.renderDriver.empty()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
  }
  if (!StartSdl()) {
    engine.log().Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  // Controllers are optional: a machine without them still plays with keys.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  IMG_Init(IMG_INIT_PNG);
  if (!OpenWindow(options, engine)) {
    Shutdown();
    return false;
  }
  engine::RenderWorld& world = engine.render();
  int reference = engine::PixelPerfectCamera::ReferenceFor(options.platform);
  world.defaultReferenceX = world.defaultReferenceY = reference;
  engine.app().SetPlatformType(options.platform);
  world_ = std::make_unique<SdlWorldRenderer>(renderer(), textures_);
  ReloadTextures(engine);
  OpenDevices(engine);
  // Last, because PollEvents and Render rely on devices_ and world_ being there.
  engine.SetPlatform(this);
  return true;
}

bool SdlPlatform::OpenWindow(const SdlOptions& options, engine::Engine& engine) {
  int w = options.width, h = options.height;
  bool full = options.fullscreen;
  const char* layout = engine::PlatformTypeName(options.platform);
  if (!options.offscreen) sizeFile_ = SdlWindowSize::DefaultPath(layout);
  // One missing side discards both: 0 by 720 takes the saved or default pair, not a width to go
  // with 720.
  if (w <= 0 || h <= 0) {
    if (auto saved = SdlWindowSize::Load(sizeFile_)) {
      w = saved->width;
      h = saved->height;
      full = full || saved->fullscreen;
    } else {
      DefaultWindowSize(options.platform, w, h);
    }
  }
  if (options.platform == engine::PlatformType::Watch) w = h = std::min(w, h);
  // Noted before fullscreen can change anything, so the remembered size is a windowed one.
  windowed_ = {w, h, false};
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, w, h, flags));
  if (!window_) {
    engine.log().Error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  bool wantVsync = options.vsync && !options.offscreen;
  Uint32 rflags = SDL_RENDERER_TARGETTEXTURE | (wantVsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  rflags |= options.renderDriver == "software" ? SDL_RENDERER_SOFTWARE : 0;
  renderer_.reset(SDL_CreateRenderer(window(), -1, rflags));
  if (!renderer_) {
    engine.log().Info(std::string("no accelerated renderer, drawing in software: ") +
                      SDL_GetError());
    renderer_.reset(
        SDL_CreateRenderer(window(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer_) {
    engine.log().Error(std::string("no renderer: ") + SDL_GetError());
    return false;
  }
  // The software renderer turns vsync on by itself; timing runs must not wait for it.
  SDL_RenderSetVSync(renderer(), wantVsync ? 1 : 0);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer(), &info);
  // Read back from the renderer, since a request for vsync can be turned down. Run skips its sleep
  // when vsync_ is true, so a wrong true would leave the loop unpaced.
  vsync_ = wantVsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (full) SetFullscreen(true);
  return true;
}

void SdlPlatform::ReloadTextures(engine::Engine& engine) {
  std::string art = options_.contentDir.empty() ? std::string() : options_.contentDir + "/art";
  engine.render().LoadSprites(art);
  textures_.LoadAll(renderer(), art, engine.log());
  if (world_) world_->Invalidate();
}

// Needs the renderer from OpenWindow. A failed audio Open does not fail Init: the game runs on
// with audioOpen false.
void SdlPlatform::OpenDevices(engine::Engine& engine) {
  devices_ = std::make_unique<Devices>();
  if (options_.audio) {
    std::string audio =
        options_.contentDir.empty() ? std::string() : options_.contentDir + "/audio";
    devices_->audioOpen = devices_->audio.Open(audio, engine);
  }
  if (options_.ui) {
    std::string font = options_.fontFile.empty() ? ZEPH_FONT_FILE : options_.fontFile;
    devices_->ui = std::make_unique<SdlUiRenderer>(renderer(), textures_, font);
  }
}

bool SdlPlatform::StartSdl() {
  // A busy display server can refuse a connection for a moment (seen under a virtual X
  // server with many clients starting at once); a few short retries ride that out.
  constexpr int kTries = 4;
  // Waits 100 ms after each failure, the last included, so giving up takes at least 400 ms.
  for (int i = 0; i < kTries; ++i) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0) return true;
    SDL_Delay(100);
  }
  return false;
}

void SdlPlatform::Shutdown() {
  // Unplugged first, so the engine is not left holding a platform that is being taken apart.
  if (engine_) engine_->SetPlatform(nullptr);
  // Must precede window_.reset(): without a window nothing is saved. That also keeps a repeated
  // Shutdown from writing the file again.
  RememberWindow();
  if (devices_ && devices_->audioOpen) devices_->audio.Close();
  devices_.reset();  // the interface's textures go before the renderer
  world_.reset();
  textures_.Unload();
  // Destroying an SDL renderer frees its textures too, so their owners above have to let go first.
  renderer_.reset();
  window_.reset();
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
    sdlStarted_ = false;
  }
  engine_ = nullptr;
  quit_ = false;
}

void SdlPlatform::RememberWindow() {
  if (!window_ || sizeFile_.empty()) return;
  // Quitting in fullscreen on a 1920 by 1080 desktop, after a 1280 by 720 window, stores 1280 by
  // 720 with the fullscreen flag set.
  SdlWindowSize s = windowed_;
  s.fullscreen = fullscreen_;
  s.Save(sizeFile_);
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
  if (!window_) return;
  // Takes the desktop's own resolution, with no mode switch. fullscreen_ changes only on success,
  // so a refusal leaves it truthful.
  if (SDL_SetWindowFullscreen(window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = fullscreen;
  }
}

void SdlPlatform::HandleWindowEvent(const SDL_Event& e, engine::Engine& engine) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      // Sizes reported in fullscreen are the desktop's and must not overwrite the remembered
      // window size.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreen_) {
        windowed_.width = std::max(e.window.data1, SdlWindowSize::kMin);
        windowed_.height = std::max(e.window.data2, SdlWindowSize::kMin);
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = e.key.keysym;
      bool altEnter = (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT);
      // Key repeats are skipped: holding F11 would otherwise flip the mode back and forth.
      if (!e.key.repeat && (k.sym == SDLK_F11 || altEnter)) SetFullscreen(!fullscreen_);
      break;
    }
    // This reset loses what was drawn into target textures, so nothing is loaded again; a device
    // reset loses the loaded textures as well and needs the art read anew.
    case SDL_RENDER_TARGETS_RESET:
      if (world_) world_->Invalidate();
      break;
    case SDL_RENDER_DEVICE_RESET:
      ReloadTextures(engine);
      break;
    default:
      break;
  }
}

void SdlPlatform::PollEvents(engine::Engine& engine) {
  if (!window_) return;
  devices_->input.SetView(view_);
  devices_->input.BeginFrame(engine);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    eventsSinceDrawn_ = true;  // input, a resize, an uncovered window: draw the next frame
    HandleWindowEvent(e, engine);
    devices_->input.HandleEvent(e, engine);
    devices_->appEvents.HandleEvent(e, engine);
  }
}

void SdlPlatform::DrawFrame(engine::Engine& engine) {
  PrepareFrame(engine);
  DrawPrepared(engine);
}

void SdlPlatform::PrepareFrame(engine::Engine& engine) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer(), &w, &h);
  renderView_ = engine.render().ComputeView(w, h);
  view_.windowWidth = w;
  view_.windowHeight = h;
  view_.worldWidth = renderView_.targetWidth;
  view_.worldHeight = renderView_.targetHeight;
  view_.scale = renderView_.scale;
  view_.worldRect = {renderView_.offsetX, renderView_.offsetY,
                     renderView_.targetWidth * renderView_.scale,
                     renderView_.targetHeight * renderView_.scale};
  view_.uiScale = static_cast<float>(renderView_.scale);
  world_->Prepare(engine, renderView_);
  if (devices_->ui) devices_->ui->Prepare(engine, view_);
}

void SdlPlatform::DrawPrepared(engine::Engine& engine) {
  world_->DrawPrepared(engine, renderView_);
  if (devices_->ui) devices_->ui->DrawPrepared(engine);
}

void SdlPlatform::Render(engine::Engine& engine) {
  if (!renderer_) return;
  PrepareFrame(engine);
  if (!FrameChanged(engine)) {
    ++framesLeftUp_;
    return;
  }
  DrawPrepared(engine);
  SDL_RenderPresent(renderer());
  ++framesPresented_;
}

// Whether the prepared frame would differ from the picture in the window: any event (input,
// a resize, an uncovered window), a new digest, an animated tile turning, or a second gone
// by. Without keepUnchangedFrames every frame counts as changed.
bool SdlPlatform::FrameChanged(engine::Engine& engine) {
  if (!options_.keepUnchangedFrames) return true;
  const uint64_t digest = engine::FrameDigest::Of(engine, renderView_);
  const double now = engine.time().unscaledTime;
  const bool changed = eventsSinceDrawn_ || framesPresented_ == 0 || digest != shownDigest_ ||
                       now >= world_->nextTileChange() || now - shownAt_ >= kRedrawAtLeastEvery;
  if (!changed) return false;
  eventsSinceDrawn_ = false;
  shownDigest_ = digest;
  shownAt_ = now;
  return true;
}

const SdlUiRenderer* SdlPlatform::uiRenderer() const {
  return devices_ ? devices_->ui.get() : nullptr;
}

bool SdlPlatform::ShouldStop(engine::Engine& engine) const {
  return quit_ || engine.app().QuitRequested();
}

int SdlPlatform::Run(engine::Engine& engine, int maxSteps) {
  if (!renderer_) return 1;
  for (int steps = 0; !ShouldStop(engine) && (maxSteps < 0 || steps < maxSteps);) {
    if (options_.offscreen) {  // the same frames on every run, as fast as they come
      engine.Step(engine::Engine::kFixedStep);
      ++steps;
      continue;
    }
    const int left = maxSteps < 0 ? kMostStepsPerLoop : maxSteps - steps;
    steps += RunDueSteps(engine, std::min(left, kMostStepsPerLoop));
    // The last due step drew and presented (under vsync the present waits for the
    // display); a loop with no step due draws nothing again. Then the loop sleeps to the
    // next step, also when the driver only says it waits for the display.
    SleepUntilStepDue();
  }
  return 0;
}

double SdlPlatform::SecondsSince(Uint64 counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps to the moment the next step is due, rounded up to whole milliseconds: waking a
// little late costs nothing (the accumulator keeps the real time), waking early would spin
// through loops that run no step.
void SdlPlatform::SleepUntilStepDue() {
  const double wait = kStep - accumulated_ - SecondsSince(lastCounter_);
  if (wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
}

// Adds the real time since the last loop and runs the whole steps it holds (at most most),
// drawing after the last of them only.
int SdlPlatform::RunDueSteps(engine::Engine& engine, int most) {
  const Uint64 now = SDL_GetPerformanceCounter();
  // The first loop steps at once.
  accumulated_ += lastCounter_ == 0 ? kStep
                                    : static_cast<double>(now - lastCounter_) /
                                          static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  accumulated_ = std::min(accumulated_, kStep * kMostStepsPerLoop);
  const int due = std::min(static_cast<int>(accumulated_ / kStep), most);
  for (int i = 0; i < due && !ShouldStop(engine); ++i) {
    accumulated_ -= kStep;
    engine.Step(engine::Engine::kFixedStep, i == due - 1);
  }
  return due;
}

bool SdlPlatform::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (!renderer_ || !engine_) return false;
  // Presenting leaves the back buffer undefined, so the frame is drawn again before reading.
  DrawFrame(*engine_);
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  // Four bytes a pixel with no row padding: 320 by 180 takes 230400 bytes. The cast comes first so
  // the product is formed in size_t.
  rgba.resize(static_cast<size_t>(width) * height * 4);
  return SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                              width * 4) == 0;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPixels(rgba, w, h)) return false;
  // The surface borrows rgba's memory instead of copying it, so rgba must outlive it.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok && engine_) engine_->log().Error("screenshot " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform
