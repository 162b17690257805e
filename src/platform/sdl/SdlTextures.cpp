/*
 * Turns atlas images into textures and keeps their frames in one map keyed by name. LoadAll
 * empties everything, adds the built-in atlas first, then adds each index file in catalog order,
 * so a name that is already taken makes the later atlas fail. The sprites in the map hold plain
 * texture pointers, while textures_ owns the textures, so the two are filled and cleared together.
 * Opacity is measured during loading, while the pixels are still in a surface.
 */
#include "platform/sdl/SdlTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/DataNode.h"
#include "engine/render/SpriteAtlas.h"

namespace platform {

namespace {

SdlSprite ToSprite(SDL_Texture* texture, const engine::SpriteFrame& f) {
  SdlSprite s;
  s.texture = texture;
  s.rect = {f.x, f.y, f.w, f.h};
  s.pivotX = f.pivotX;
  s.pivotY = f.pivotY;
  std::copy(std::begin(f.border), std::end(f.border), s.border);
  return s;
}

// True when every pixel of the rect has alpha 255 (rgba: RGBA32 pixels, row by row).
bool Opaque(const SDL_Surface* rgba, SDL_Rect r) {
  // A missing surface or an empty rect counts as not opaque, which makes the drawing code fall
  // back to blending.
  if (!rgba || r.w <= 0 || r.h <= 0) return false;
  for (int y = r.y; y < r.y + r.h; ++y) {
    // pitch is the row length in bytes and can be more than width * 4, so rows are found through
    // it.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

// Opaque frames can be drawn without blending, which the software renderer does much faster.
void MarkOpaque(const SDL_Surface* rgba, SdlSprite& s) {
  s.opaque = Opaque(rgba, s.rect);
  // The centre is what the borders leave: a 32 x 32 frame with borders of 8 has a 16 x 16 centre,
  // offset by 8 each way. Borders that meet leave no centre, and opaqueCenter is then false.
  SDL_Rect centre{s.rect.x + s.border[0], s.rect.y + s.border[1],
                  s.rect.w - s.border[0] - s.border[2], s.rect.h - s.border[1] - s.border[3]};
  s.opaqueCenter = Opaque(rgba, centre);
}

}  // namespace

SdlTextures::SdlTextures() = default;
SdlTextures::~SdlTextures() = default;

void SdlTextures::Clear() {
  // Pointers returned earlier by Find are dangling after this.
  frames_.clear();
  textures_.clear();
  placeholder_ = {};
}

bool SdlTextures::LoadAll(SDL_Renderer* renderer, const std::string& artDir, engine::Log& log) {
  Clear();
  MakeBuiltIn(renderer);
  bool ok = true;
  // The same files in the same order as the sprite catalog.
  for (const std::string& path : engine::SpriteAtlas::FindIndexes(artDir)) {
    // LoadAtlas stands left of && so that it still runs after an earlier atlas has failed.
    ok = LoadAtlas(renderer, path, log) && ok;
  }
  return ok;
}

bool SdlTextures::LoadAtlas(SDL_Renderer* renderer, const std::string& indexPath,
                            engine::Log& log) {
  engine::SpriteAtlas atlas;
  try {
    atlas = engine::SpriteAtlas::Load(indexPath);
  } catch (const engine::ContentError& e) {
    log.Error(e.what());
    return false;
  }
  // Names are checked before anything is stored, so a clash leaves no part of this atlas in the
  // map.
  for (const engine::SpriteFrame& f : atlas.frames) {
    if (frames_.contains(f.name)) {
      log.Error(indexPath + ": frames." + f.name + ": already in another atlas");
      return false;
    }
  }
  std::string imagePath = (std::filesystem::path(indexPath).parent_path() / atlas.image).string();
  SDL_Surface* surface = IMG_Load(imagePath.c_str());
  if (!surface) {
    log.Error(indexPath + ": image \"" + atlas.image + "\": " + IMG_GetError());
    return false;
  }
  int w = surface->w, h = surface->h;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  // Only the opacity test needs this copy; if the conversion fails, the frames still load and are
  // drawn blended.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!texture) {
    if (rgba) SDL_FreeSurface(rgba);
    log.Error(indexPath + ": image \"" + atlas.image + "\": " + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  bool ok = true;
  for (const engine::SpriteFrame& f : atlas.frames) {
    // An edge may touch the image's edge: in a 64 pixel wide image, x 48 with w 16 fits and x 49
    // does not. A frame outside is skipped and the result is false, but the other frames stay
    // usable.
    if (f.x + f.w > w || f.y + f.h > h) {
      log.Error(indexPath + ": frames." + f.name + ": outside the " + std::to_string(w) + "x" +
                std::to_string(h) + " image");
      ok = false;
      continue;
    }
    SdlSprite sprite = ToSprite(texture.get(), f);
    MarkOpaque(rgba, sprite);
    frames_[f.name] = sprite;
  }
  if (rgba) SDL_FreeSurface(rgba);
  // Moving the owner does not move the SDL_Texture, so the pointers already stored in frames_ stay
  // valid.
  textures_.push_back(std::move(texture));
  return ok;
}

void SdlTextures::MakeBuiltIn(SDL_Renderer* renderer) {
  std::vector<uint32_t> pixels;
  engine::SpriteAtlas::BuiltInPixels(pixels);
  constexpr int w = engine::SpriteAtlas::kBuiltInWidth, h = engine::SpriteAtlas::kBuiltInHeight;
  // The surface borrows the memory of pixels instead of copying it, so the vector has to outlive
  // the surface.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr);
  if (!texture) {
    if (surface) SDL_FreeSurface(surface);
    return;  // no renderer: Find still answers, drawing does nothing
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  for (const engine::SpriteFrame& f : engine::SpriteAtlas::BuiltIn().frames) {
    SdlSprite sprite = ToSprite(texture.get(), f);
    MarkOpaque(surface, sprite);
    frames_[f.name] = sprite;
  }
  SDL_FreeSurface(surface);
  // Kept as a copy so that FindOrPlaceholder can return a reference without a second lookup.
  placeholder_ = frames_[std::string(engine::kPlaceholderFrame)];
  textures_.push_back(std::move(texture));
}

void SdlTextures::ResetModulation() const {
  // SDL keeps colour and alpha modulation on the texture, so one tinted frame would otherwise tint
  // later draws from the same atlas.
  for (const TexturePtr& t : textures_) {
    SDL_SetTextureColorMod(t.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(t.get(), 255);
  }
}

const SdlSprite* SdlTextures::Find(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

const SdlSprite& SdlTextures::FindOrPlaceholder(std::string_view name) const {
  const SdlSprite* s = Find(name);
  // If the built-in atlas could not be made, the placeholder's texture is null, so callers test
  // texture before drawing.
  return s ? *s : placeholder_;
}

}  // namespace platform
