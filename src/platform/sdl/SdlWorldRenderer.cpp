/*
 * Renders the world into an off-screen target at its native size, multiplies it by a light map
 * when lighting is active, and copies it scaled into the window. Prepare syncs the frame table and
 * builds the draw list; DrawPrepared reads that list, so it needs a Prepare with the same view
 * first. Tile layers go through the tile cache and other items through DrawSprite, in list order.
 * Sprite textures are shared between draws, so each draw sets its own modulation and puts back any
 * blend mode it changed.
 */
#include "platform/sdl/SdlWorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Lamp.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/sdl/SdlChannel.h"
#include "platform/sdl/SdlMaterialEffects.h"
#include "platform/sdl/SdlTextures.h"

namespace platform {

namespace {

int Round(float v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

// tiles_ keeps a reference to frames_, so frames_ must be built first and outlive it.
SdlWorldRenderer::SdlWorldRenderer(SDL_Renderer* renderer, const SdlTextures& textures)
    : renderer_(renderer), textures_(textures), frames_(textures), tiles_(renderer, frames_) {}

SdlWorldRenderer::~SdlWorldRenderer() = default;

// Everything held in textures is dropped together; with world_ gone, the next EnsureTargets
// creates both targets again.
void SdlWorldRenderer::Invalidate() {
  frames_.Invalidate();
  tiles_.Invalidate();
  world_.reset();
  light_.reset();
  targetWidth_ = targetHeight_ = 0;
}

bool SdlWorldRenderer::EnsureTargets(int width, int height) {
  if (world_ && width == targetWidth_ && height == targetHeight_) return true;
  auto make = [&] {
    return TexturePtr(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height));
  };
  world_ = make();
  light_ = make();
  if (!world_ || !light_) return false;
  // The finished world overwrites the window pixels it covers, while the light map multiplies what
  // is already in the world target.
  SDL_SetTextureBlendMode(world_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(light_.get(), SDL_BLENDMODE_MOD);
  targetWidth_ = width;
  targetHeight_ = height;
  return true;
}

void SdlWorldRenderer::Draw(engine::Engine& engine, const engine::RenderView& view) {
  Prepare(engine, view);
  DrawPrepared(engine, view);
}

void SdlWorldRenderer::Prepare(engine::Engine& engine, const engine::RenderView& view) {
  engine::RenderWorld& world = engine.render();
  frames_.Sync(world.sprites());
  world.BuildDrawList(view);
}

void SdlWorldRenderer::DrawPrepared(engine::Engine& engine, const engine::RenderView& view) {
  engine::RenderWorld& world = engine.render();
  // Reset before the targets are checked, so a frame that cannot be drawn reports zero instead of
  // the previous counts.
  spritesDrawn_ = tileLayersDrawn_ = 0;
  const auto& items = world.drawList();
  if (!EnsureTargets(view.targetWidth, view.targetHeight)) return;
  tiles_.BeginFrame();

  SDL_SetRenderTarget(renderer_, world_.get());
  engine::Color bg = world.backgroundColor;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, SdlChannel(bg.r), SdlChannel(bg.g), SdlChannel(bg.b), 255);
  SDL_RenderClear(renderer_);
  for (const engine::DrawItem& item : items) {
    if (item.kind == engine::DrawItem::Kind::Tiles) {
      tiles_.Draw(*item.tiles, world.sprites(), view, engine.time().unscaledTime);
      ++tileLayersDrawn_;
    } else {
      DrawSprite(item, view);
      ++spritesDrawn_;
    }
  }
  tiles_.EndFrame();
  // Light is applied once all items are in the world target and before the copy to the window, so
  // it affects tiles and sprites alike but not the letterbox.
  if (world.LightingActive()) DrawLight(world, view);

  SDL_SetRenderTarget(renderer_, nullptr);
  // Position and size are in window pixels: a 320 x 180 target at scale 3 covers 960 x 540.
  SDL_Rect dst{view.offsetX, view.offsetY, view.targetWidth * view.scale,
               view.targetHeight * view.scale};
  ClearLetterbox(dst, view);
  SDL_RenderCopy(renderer_, world_.get(), nullptr, &dst);
  textures_.ResetModulation();
}

// Only the window's bars around the world are cleared: the world's copy (unblended) writes
// every pixel it covers, and a whole-window clear under it cost OpenGL about a tenth of its
// frame.
void SdlWorldRenderer::ClearLetterbox(const SDL_Rect& world, const engine::RenderView& view) {
  const int w = view.windowWidth, h = view.windowHeight;
  // Clamping keeps the bars inside the window when the world is larger than it or partly outside.
  // For a 1000 x 600 window and a 960 x 540 world at (20, 30), the top and bottom bars are 1000 x
  // 30 and the side bars 20 x 540. The side bars span only the rows between the others, so no
  // pixel is filled twice.
  const int top = std::clamp(world.y, 0, h), bottom = std::clamp(world.y + world.h, top, h);
  const int left = std::clamp(world.x, 0, w), right = std::clamp(world.x + world.w, left, w);
  const SDL_Rect bars[4] = {{0, 0, w, top},
                            {0, bottom, w, h - bottom},
                            {0, top, left, bottom - top},
                            {right, top, w - right, bottom - top}};
  SDL_Rect shown[4];
  int count = 0;
  for (const SDL_Rect& b : bars) {
    if (b.w > 0 && b.h > 0) shown[count++] = b;
  }
  if (count == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_, shown, count);
}

void SdlWorldRenderer::DrawSprite(const engine::DrawItem& item, const engine::RenderView& view) {
  const engine::SpriteRenderer& r = *item.sprite;
  const SdlSprite& s = frames_.Get(item.frame);
  if (!s.texture) return;
  const engine::GameObject& o = r.gameObject();
  engine::Vec2 pos = o.Position();
  // Target pixels per art pixel. The size uses the absolute scale because SDL takes mirroring as a
  // flag, not as a negative width.
  float k = view.pixelsPerUnit / engine::SpriteCatalog::kPixelsPerUnit;
  int w = Round(s.rect.w * k * std::abs(o.localScale.x));
  int h = Round(s.rect.h * k * std::abs(o.localScale.y));
  // A zero scale, or one so small that a side rounds to 0, draws nothing.
  if (w == 0 || h == 0) return;
  // A negative scale mirrors too, so together with the flip flag on the same axis it cancels out.
  bool fx = r.flipX != (o.localScale.x < 0), fy = r.flipY != (o.localScale.y < 0);
  // A flipped sprite turns about its pivot, so it stays where it stands.
  SDL_Point pivot{Round((fx ? 1 - s.pivotX : s.pivotX) * w),
                  Round((fy ? 1 - s.pivotY : s.pivotY) * h)};
  SDL_Rect dst{view.PixelX(pos.x) - pivot.x, view.PixelY(pos.y) - pivot.y, w, h};
  int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
  double angle = -o.rotation;  // ours turns counter-clockwise with y up; SDL's clockwise, y down

  float alpha = r.color.a;
  const auto* floats = r.materialFloats();
  for (int i = 0; i < r.materialFloatCount(); ++i) {
    float v = std::clamp(floats[i].value, 0.f, 1.f);
    // Fades multiply, so their order does not matter: two effects with fade 0.5 at full strength
    // leave a quarter of the colour's alpha.
    if (v > 0) alpha *= 1 - MaterialEffectFor(floats[i].name).fade * v;
  }
  // Shared by the base pass and the glow passes so that they cover exactly the same pixels.
  auto copy = [&] {
    if (flip == 0 && angle == 0) {
      SDL_RenderCopy(renderer_, s.texture, &s.rect, &dst);
    } else {
      SDL_RenderCopyEx(renderer_, s.texture, &s.rect, &dst, angle, &pivot,
                       static_cast<SDL_RendererFlip>(flip));
    }
  };
  SDL_SetTextureColorMod(s.texture, SdlChannel(r.color.r), SdlChannel(r.color.g),
                         SdlChannel(r.color.b));
  SDL_SetTextureAlphaMod(s.texture, SdlChannel(alpha));
  copy();
  for (int i = 0; i < r.materialFloatCount(); ++i) {
    float v = std::clamp(floats[i].value, 0.f, 1.f);
    engine::Color glow = MaterialEffectFor(floats[i].name).glow;
    if (v <= 0 || glow.a <= 0) continue;
    // Each glow is a further additive copy over the sprite. Its strength includes the faded alpha,
    // so a sprite that fades out takes its glow with it. Blending is restored at once because
    // later sprites may use the same texture.
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(s.texture, SdlChannel(glow.r), SdlChannel(glow.g), SdlChannel(glow.b));
    SDL_SetTextureAlphaMod(s.texture, SdlChannel(v * alpha));
    copy();
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  }
}

void SdlWorldRenderer::DrawLight(const engine::RenderWorld& world, const engine::RenderView& view) {
  // The light map starts at the drawn light (the global light over the moonlit floor); lamps
  // add to it; the world is multiplied by it.
  SDL_SetRenderTarget(renderer_, light_.get());
  engine::Color g = world.DrawnLight();
  SDL_SetRenderDrawColor(renderer_, SdlChannel(g.r), SdlChannel(g.g), SdlChannel(g.b), 255);
  SDL_RenderClear(renderer_);
  // Without the glow picture no lamps are drawn, but the base light still multiplies the world.
  const SdlSprite* glow = textures_.Find(engine::kLightFrame);
  if (glow && glow->texture) {
    SDL_SetTextureBlendMode(glow->texture, SDL_BLENDMODE_ADD);
    for (const engine::Lamp* lamp : world.visibleLamps()) {
      engine::Vec2 p = lamp->gameObject().Position();
      // The radius is in world units: radius 3 at 16 pixels per unit gives a 96 pixel square
      // starting 48 pixels left of and above the lamp.
      int size = Round(2 * lamp->radius * view.pixelsPerUnit);
      SDL_Rect dst{view.PixelX(p.x) - size / 2, view.PixelY(p.y) - size / 2, size, size};
      float k = std::clamp(lamp->intensity, 0.f, 1.f);
      // Intensity dims the colour rather than the alpha. Overlapping lamps add up until a channel
      // reaches 255, which leaves the world's own colour unchanged.
      SDL_SetTextureColorMod(glow->texture, SdlChannel(lamp->color.r * k),
                             SdlChannel(lamp->color.g * k), SdlChannel(lamp->color.b * k));
      SDL_SetTextureAlphaMod(glow->texture, 255);
      SDL_RenderCopy(renderer_, glow->texture, &glow->rect, &dst);
    }
    SDL_SetTextureBlendMode(glow->texture, SDL_BLENDMODE_BLEND);
  }
  // The light map has the world target's size, so it is copied whole. A channel of 200 under a
  // light of 128 ends near 100.
  SDL_SetRenderTarget(renderer_, world_.get());
  SDL_RenderCopy(renderer_, light_.get(), nullptr, nullptr);
}

}  // namespace platform
