/*
 * Lays out and draws the interface over the window. Prepare gives the ui system this renderer's
 * text measurer, the window size and the pointer scale before it lays out, and DrawPrepared then
 * walks each canvas's object tree, so Prepare has to run first. DrawNode draws an object before
 * its children and narrows the clip stack around the children of a scroll view. The renderer stays
 * attached to one engine at a time and withdraws its measurer when it moves to another or is
 * destroyed.
 */
#include "platform/sdl/SdlUiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "platform/sdl/SdlTextures.h"

namespace platform {

namespace {
SDL_Color ToSdl(engine::Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

// measurer_ and texts_ are built on atlas_, so atlas_ has to be declared before them.
SdlUiRenderer::SdlUiRenderer(SDL_Renderer* renderer, const SdlTextures& textures,
                             const std::string& fontPath)
    : renderer_(renderer),
      textures_(textures),
      atlas_(renderer, fontPath),
      measurer_(atlas_),
      images_(renderer, textures),
      texts_(renderer, atlas_) {}

SdlUiRenderer::~SdlUiRenderer() {
  // The ui must not measure with a font that is gone.
  if (attached_) attached_->ui().SetTextMeasurer(nullptr);
}

void SdlUiRenderer::Draw(engine::Engine& engine, const SdlView& view) {
  Prepare(engine, view);
  DrawPrepared(engine);
}

void SdlUiRenderer::Prepare(engine::Engine& engine, const SdlView& view) {
  engine::UiSystem& ui = engine.ui();
  if (attached_ != &engine) {
    if (attached_) attached_->ui().SetTextMeasurer(nullptr);
    attached_ = &engine;
    ui.SetTextMeasurer(&measurer_);
  }
  // The font error lasts from frame to frame; reported_ limits it to one log entry.
  if (!reported_ && !atlas_.error().empty()) {
    reported_ = true;
    engine.log().Error("interface text: " + atlas_.error());
  }
  ui.SetScreenSize(view.windowWidth, view.windowHeight);
  ui.SetPointerScale(view.uiScale);
  ui.Prepare();
  FollowTextEntry(engine);
}

void SdlUiRenderer::DrawPrepared(engine::Engine& engine) {
  engine::UiSystem& ui = engine.ui();
  SDL_SetRenderTarget(renderer_, nullptr);
  clipDepth_ = 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (engine::Canvas* c : ui.canvases()) {
    // Nested canvases are left to DrawNode, which reaches them as children of the outer tree and
    // draws them at the outer canvas's scale.
    if (!c->IsNested()) DrawCanvas(engine, *c);
  }
  atlas_.Upload();
  texts_.EndFrame();
  textures_.ResetModulation();
}

// Desktops have text entry on from the start; only what this renderer turned on is turned off.
void SdlUiRenderer::FollowTextEntry(engine::Engine& engine) {
  bool editing = engine.ui().IsEditingText();
  if (editing && !SDL_IsTextInputActive()) {
    SDL_StartTextInput();
    startedTextInput_ = true;
  } else if (!editing && startedTextInput_) {
    SDL_StopTextInput();
    startedTextInput_ = false;
  }
}

void SdlUiRenderer::DrawCanvas(engine::Engine& engine, engine::Canvas& canvas) {
  DrawNode(engine, canvas.gameObject(), canvas.scaleFactor());
  DrawFocus(engine, canvas);
}

// Returning early hides the whole subtree, not just this object. An object without a rect draws
// nothing itself, but its children are still visited.
void SdlUiRenderer::DrawNode(engine::Engine& engine, engine::GameObject& object, float scale) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  auto* rect = object.GetComponent<engine::UiRect>();
  if (auto* s = object.GetComponent<engine::UiSelectable>();
      s && s->IsOnScreenControl() && !engine.ui().onScreenControlsShown()) {
    return;
  }
  if (rect) {
    for (auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* image = dynamic_cast<engine::UiImage*>(c.get())) {
        images_.Draw(*image, *rect, scale);
      } else if (auto* text = dynamic_cast<engine::UiText*>(c.get())) {
        texts_.Draw(*text, *rect, scale, engine.ui().measurer());
      }
    }
  }
  auto* scroll = object.GetComponent<engine::UiScrollView>();
  bool clipped = false;
  // The clip starts after the object's own images and texts, so it limits only the children. It is
  // popped only if PushClip succeeded, which keeps the stack balanced.
  if (rect && scroll && scroll->enabled()) {
    const engine::UiRectF& w = rect->worldRect();
    clipped = PushClip(SdlUiImages::ToWindow(w.x, w.y, w.width, w.height, scale));
  }
  for (auto& child : object.children()) DrawNode(engine, *child, scale);
  if (clipped) PopClip();
}

void SdlUiRenderer::DrawFocus(engine::Engine& engine, const engine::Canvas& canvas) {
  engine::UiSelectable* f = engine.ui().Focused();
  engine::UiRect* r = f ? f->Rect() : nullptr;
  if (!r || r->canvas() != &canvas || !f->CanFocus()) return;
  const engine::UiRectF& w = r->worldRect();
  float scale = canvas.scaleFactor();
  images_.Outline(SdlUiImages::ToWindow(w.x, w.y, w.width, w.height, scale),
                  static_cast<int>(std::max(1.f, scale)), ToSdl(focusColor));
}

// Nested viewports clip to what both let through.
bool SdlUiRenderer::PushClip(const SDL_Rect& r) {
  // With all 16 slots in use nothing is pushed, and deeper children draw under the clip already
  // set.
  if (clipDepth_ >= static_cast<int>(clips_.size())) return false;
  SDL_Rect next = r;
  if (clipDepth_ > 0 &&
      !SDL_IntersectRect(&clips_[static_cast<size_t>(clipDepth_ - 1)], &r, &next)) {
    // Viewports that do not overlap leave an empty clip, and anything nested deeper stays empty
    // too. Where they do overlap, (0, 0, 100, 100) and (50, 50, 100, 100) leave (50, 50, 50, 50).
    next = {r.x, r.y, 0, 0};
  }
  clips_[static_cast<size_t>(clipDepth_++)] = next;
  SDL_RenderSetClipRect(renderer_, &next);
  return true;
}

// Each stored rect is already cut by its parents, so the one below can be set again as it is; null
// turns clipping off at the outermost level.
void SdlUiRenderer::PopClip() {
  --clipDepth_;
  SDL_RenderSetClipRect(renderer_,
                        clipDepth_ > 0 ? &clips_[static_cast<size_t>(clipDepth_ - 1)] : nullptr);
}

}  // namespace platform
