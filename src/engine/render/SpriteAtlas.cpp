/*
 * Turns the JSON index of an atlas into a SpriteAtlas and supplies one more atlas made in code.
 * FindIndexes picks the index files of a folder, Load reads one and hands it to Parse, and Parse
 * checks keys, ranges and shapes while it fills frames and animations through the small readers
 * above it. A fault ends the parse through Fail, so no half-read atlas is returned. The built-in
 * atlas comes in two halves that must agree: BuiltIn gives the rectangles, BuiltInPixels paints
 * the same places.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/data/DataNode.h"

namespace engine {

namespace {

constexpr int kMaxPixels = 1 << 16;  // beyond any texture a renderer can hold

void ReadPivot(const DataNode& node, SpriteFrame& f) {
  DataNode pivot = node["pivot"];
  if (pivot.IsNull()) return;
  if (!pivot.IsArray() || pivot.Size() != 2) pivot.Fail("expected [x, y]");
  // Pivots are fractions of the frame; a little outside it is allowed (a shadow below feet).
  f.pivotX = pivot[0].AsFloat(-kMaxPixels, kMaxPixels);
  f.pivotY = pivot[1].AsFloat(-kMaxPixels, kMaxPixels);
}

void ReadBorder(const DataNode& node, SpriteFrame& f) {
  DataNode border = node["border"];
  if (border.IsNull()) return;
  if (!border.IsArray() || border.Size() != 4) border.Fail("expected [left, top, right, bottom]");
  for (size_t i = 0; i < 4; ++i) {
    f.border[i] = border[i].AsInt(0, kMaxPixels);
  }
  // Opposite borders may meet but not overlap: on a frame 16 wide, 8 and 8 pass, 8 and 9 fail.
  // Needs w and h, so ReadFrame reads those first.
  if (f.border[0] + f.border[2] > f.w || f.border[1] + f.border[3] > f.h) {
    border.Fail("wider or taller than the frame");
  }
}

SpriteFrame ReadFrame(const std::string& name, const DataNode& node) {
  if (!node.IsObject()) node.Fail("expected an object");
  node.ExpectKeys({"x", "y", "w", "h", "pivot", "border"});
  SpriteFrame f;
  f.name = name;
  f.x = node["x"].AsInt(0, kMaxPixels);
  f.y = node["y"].AsInt(0, kMaxPixels);
  f.w = node["w"].AsInt(1, kMaxPixels);
  f.h = node["h"].AsInt(1, kMaxPixels);
  ReadPivot(node, f);
  ReadBorder(node, f);
  return f;
}

FrameAnimation ReadAnimation(const DataNode& node) {
  if (!node.IsObject()) node.Fail("expected an object");
  node.ExpectKeys({"frames", "fps", "loop"});
  FrameAnimation a;
  DataNode frames = node["frames"];
  if (!frames.IsArray() || frames.Size() == 0) frames.Fail("expected a list of frame names");
  // Names are only gathered here; SpriteCatalog::Add looks them up, as a frame may belong to an
  // atlas added earlier.
  for (size_t i = 0; i < frames.Size(); ++i) a.frames.push_back(frames[i].AsString());
  a.fps = node.GetFloat("fps", a.fps, 0, 1000);
  // The range above lets 0 through, so it is turned away here; written as a negation, the test
  // catches not-a-number too.
  if (!(a.fps > 0)) node["fps"].Fail("must be above 0");
  a.loop = node.GetBool("loop", a.loop);
  return a;
}

}  // namespace

SpriteAtlas SpriteAtlas::Load(const std::string& indexPath) {
  return Parse(DataNode::LoadFile(indexPath));
}

std::vector<std::string> SpriteAtlas::FindIndexes(const std::string& artDir) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  if (artDir.empty() || !fs::is_directory(artDir, ec)) return out;
  for (const auto& entry : fs::directory_iterator(artDir, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".json") continue;
    // A PNG beside it settles the matter without parsing; only a JSON file on its own is opened to
    // look for the key.
    bool atlas = fs::exists(fs::path(p).replace_extension(".png"), ec);
    if (!atlas) {
      try {
        atlas = DataNode::LoadFile(p.string()).Has("image");
      } catch (const ContentError&) {
        atlas = true;  // broken JSON: let loading report it
      }
    }
    if (atlas) out.push_back(p.string());
  }
  // Directory order is unspecified; sorting fixes the frame ids and which of two atlases with a
  // clashing frame name is refused.
  std::sort(out.begin(), out.end());
  return out;
}

SpriteAtlas SpriteAtlas::Parse(const DataNode& root) {
  SpriteAtlas atlas;
  atlas.source = root.Source();
  if (!root.IsObject()) root.Fail("expected an object");
  root.ExpectKeys({"image", "frames", "animations"});
  atlas.image = root["image"].AsString();
  if (atlas.image.empty()) root["image"].Fail("must name the PNG");
  DataNode frames = root["frames"];
  if (!frames.IsObject()) frames.Fail("expected an object of frames");
  for (const std::string& name : frames.Keys())
    atlas.frames.push_back(ReadFrame(name, frames[name]));
  DataNode anims = root["animations"];
  if (!anims.IsNull() && !anims.IsObject()) anims.Fail("expected an object of animations");
  for (const std::string& name : anims.Keys()) atlas.animations[name] = ReadAnimation(anims[name]);
  return atlas;
}

namespace {

struct BuiltInRect {
  std::string_view name;
  int x, y, w, h;
};

// Order matters on the top row: the square at x belongs to case x / 16 of SquarePixel, so
// builtin_red at 48 is case 3.
constexpr BuiltInRect kBuiltIn[] = {
    {kPlaceholderFrame, 0, 0, 16, 16}, {"builtin_checker", 16, 0, 16, 16},
    {kWhiteFrame, 32, 0, 16, 16},      {"builtin_red", 48, 0, 16, 16},
    {"builtin_green", 64, 0, 16, 16},  {"builtin_blue", 80, 0, 16, 16},
    {"builtin_yellow", 96, 0, 16, 16}, {"builtin_grey", 112, 0, 16, 16},
    {kLightFrame, 0, 32, 64, 64},
};

// Casting before the shift keeps an alpha of 255 out of the sign bit of int; (220, 40, 40) packs
// to 0xFF2828DC.
uint32_t Rgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// A soft round light: full at the centre, fading to nothing at the rim.
uint32_t LightPixel(int x, int y) {
  // The half pixel samples pixel centres. At (48, 32) the distance is about 0.516, so t is 0.484
  // and v is 60; corners lie beyond 1 and clamp to black.
  float dx = (x + 0.5f - 32) / 32, dy = (y + 0.5f - 32) / 32;
  float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
  int v = static_cast<int>(std::lround(255 * t * t));
  return Rgba(v, v, v, 255);
}

uint32_t SquarePixel(int index, int x, int y) {
  bool check = ((x / 4) + (y / 4)) % 2 == 0;
  switch (index) {
    case 0:
      return check ? Rgba(255, 0, 255) : Rgba(0, 0, 0);
    case 1:
      return check ? Rgba(200, 200, 200) : Rgba(120, 120, 120);
    case 2:
      return Rgba(255, 255, 255);
    case 3:
      return Rgba(220, 40, 40);
    case 4:
      return Rgba(40, 180, 60);
    case 5:
      return Rgba(40, 80, 220);
    case 6:
      return Rgba(240, 210, 40);
    default:
      return Rgba(128, 128, 128);
  }
}

}  // namespace

const SpriteAtlas& SpriteAtlas::BuiltIn() {
  static const SpriteAtlas atlas = [] {
    SpriteAtlas a;
    a.source = "(built-in atlas)";
    for (const BuiltInRect& r : kBuiltIn) {
      SpriteFrame f;
      f.name = std::string(r.name);
      f.x = r.x;
      f.y = r.y;
      f.w = r.w;
      f.h = r.h;
      a.frames.push_back(f);
    }
    return a;
  }();
  return atlas;
}

void SpriteAtlas::BuiltInPixels(std::vector<uint32_t>& out) {
  // Zero first: rows 16 to 31 and the area right of the light are never painted and stay
  // transparent.
  out.assign(static_cast<size_t>(kBuiltInWidth) * kBuiltInHeight, 0);
  for (int y = 0; y < kBuiltInHeight; ++y) {
    for (int x = 0; x < kBuiltInWidth; ++x) {
      uint32_t& p = out[static_cast<size_t>(y) * kBuiltInWidth + x];
      if (y < 16) {
        p = SquarePixel(x / 16, x % 16, y);
      } else if (y >= 32 && x < 64) {
        p = LightPixel(x, y - 32);
      }
    }
  }
}

}  // namespace engine
