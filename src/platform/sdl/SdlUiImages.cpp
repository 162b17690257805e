/*
 * Converts a ui image's rectangle to window pixels and draws it in one of three ways: a filled
 * box, nine pieces of a bordered sprite, or a single copy that may be cut, fitted, turned or
 * mirrored. Colour and alpha are set on the sprite's texture before drawing and stay there, so a
 * later draw from that texture has to set its own or have them reset. Textures are expected to be
 * in blend mode between draws.
 */
#include "platform/sdl/SdlUiImages.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "platform/sdl/SdlChannel.h"
#include "platform/sdl/SdlTextures.h"

namespace platform {

namespace {
int Px(float v) {
  return static_cast<int>(std::lround(v));
}
}  // namespace

SdlUiImages::SdlUiImages(SDL_Renderer* renderer, const SdlTextures& textures)
    : renderer_(renderer), textures_(textures) {
  SDL_RendererInfo info{};
  // With a null renderer or a failed query software_ stays false, and copies are blended.
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlUiImages::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, bool solid) {
  // solid is the caller's promise that the source pixels and the tint are both fully opaque.
  if (!solid || !software_) {
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, &src, &dst);
  // Other frames in the same texture may be transparent, so blending has to be back on before they
  // are drawn.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SDL_Rect SdlUiImages::ToWindow(float x, float y, float w, float h, float scale) {
  // Round the edges, not the size, so neighbouring rects never leave a seam.
  int left = Px(x * scale);
  int top = Px(y * scale);
  // At scale 1.5, rects at x 0 and 1 with width 1 become 0 to 2 and 2 to 3. Rounding each width
  // instead would make both 2 wide, and they would overlap.
  return {left, top, Px((x + w) * scale) - left, Px((y + h) * scale) - top};
}

void SdlUiImages::Draw(const engine::UiImage& image, const engine::UiRect& rect,
                       float canvasScale) {
  engine::Color c = image.DrawColor();
  if (c.a <= 0) return;
  engine::UiRectF area = rect.worldRect();
  if (image.sprite.empty()) {
    // A box without a sprite still honours the fill, but only the destination part matters.
    engine::UiRectF f = image.Fill(area).dest;
    SDL_Rect dst = ToWindow(f.x, f.y, f.width, f.height, canvasScale);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b),
                           SdlChannel(c.a));
    SDL_RenderFillRect(renderer_, &dst);
    return;
  }
  const SdlSprite& s = textures_.FindOrPlaceholder(image.sprite);
  // Even the placeholder has no texture if the built-in atlas could not be made.
  if (!s.texture) return;
  SDL_SetTextureColorMod(s.texture, SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b));
  SDL_SetTextureAlphaMod(s.texture, SdlChannel(c.a));
  if (image.type == engine::UiImageType::Sliced) {
    SDL_Rect dst = ToWindow(area.x, area.y, area.width, area.height, canvasScale);
    // A mirrored object has a negative scale, but border sizes must stay positive. The x scale
    // serves both directions, so corners keep their shape.
    float k = image.sliceScale * canvasScale * std::fabs(rect.worldScale().x);
    DrawSliced(s, dst, k, s.opaqueCenter && c.a >= 1);
    return;
  }
  // Fitting comes before Fill, so a partial fill cuts the fitted sprite and not the empty space
  // beside it.
  if (image.preserveAspect) {
    area = engine::UiImage::FitAspect(area, static_cast<float>(s.rect.w),
                                      static_cast<float>(s.rect.h));
  }
  engine::UiImage::FillResult f = image.Fill(area);
  // source is in fractions of the frame: 0.5 in a frame at x 64 with width 32 starts at pixel 80.
  SDL_Rect src{s.rect.x + Px(s.rect.w * f.source.x), s.rect.y + Px(s.rect.h * f.source.y),
               Px(s.rect.w * f.source.width), Px(s.rect.h * f.source.height)};
  SDL_Rect dst = ToWindow(f.dest.x, f.dest.y, f.dest.width, f.dest.height, canvasScale);
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  float rotation = image.gameObject().rotation;
  engine::Vec2 flip = rect.worldScale();
  int flags = (flip.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (flip.y < 0 ? SDL_FLIP_VERTICAL : 0);
  // Only upright, unmirrored copies can use the unblended path; the others blend even for an
  // opaque frame.
  if (rotation == 0 && flags == 0) {
    Copy(s.texture, src, dst, s.opaque && c.a >= 1);
  } else {
    // Object rotation runs counter-clockwise; the renderer's runs clockwise.
    SDL_RenderCopyEx(renderer_, s.texture, &src, &dst, -rotation, nullptr,
                     static_cast<SDL_RendererFlip>(flags));
  }
}

void SdlUiImages::DrawSliced(const SdlSprite& sprite, const SDL_Rect& dst, float borderScale,
                             bool solidCentre) {
  const SDL_Rect& src = sprite.rect;
  const int* border = sprite.border;
  float l = border[0] * borderScale, t = border[1] * borderScale;
  float r = border[2] * borderScale, b = border[3] * borderScale;
  // A panel smaller than its corners shrinks them evenly instead of overlapping them.
  if (l + r > dst.w && l + r > 0) {
    float k = dst.w / (l + r);
    l *= k;
    r *= k;
  }
  if (t + b > dst.h && t + b > 0) {
    float k = dst.h / (t + b);
    t *= k;
    b *= k;
  }
  // Four cut lines make three bands, and neighbours share a line, so the pieces meet. A 32 pixel
  // source with borders of 8 is cut at 0, 8, 24 and 32; at scale 2, a 100 pixel target is cut at
  // 0, 16, 84 and 100.
  const int sx[4] = {src.x, src.x + border[0], src.x + src.w - border[2], src.x + src.w};
  const int sy[4] = {src.y, src.y + border[1], src.y + src.h - border[3], src.y + src.h};
  const int dx[4] = {dst.x, dst.x + Px(l), dst.x + dst.w - Px(r), dst.x + dst.w};
  const int dy[4] = {dst.y, dst.y + Px(t), dst.y + dst.h - Px(b), dst.y + dst.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      SDL_Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // Zero borders give empty bands, and rounding two shrunken borders up can make the centre -1
      // wide; both are skipped.
      if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) {
        // Opacity is known for the centre only, so edges and corners are blended.
        Copy(sprite.texture, s, d, solidCentre && row == 1 && col == 1);
      }
    }
  }
}

void SdlUiImages::Outline(const SDL_Rect& r, int thickness, SDL_Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  int t = std::max(1, thickness);
  // The top and bottom bars include the corners and the side bars do not, so no pixel is blended
  // twice with a translucent colour.
  const SDL_Rect sides[4] = {{r.x - t, r.y - t, r.w + 2 * t, t},
                             {r.x - t, r.y + r.h, r.w + 2 * t, t},
                             {r.x - t, r.y, t, r.h},
                             {r.x + r.w, r.y, t, r.h}};
  SDL_RenderFillRects(renderer_, sides, 4);
}

}  // namespace platform
