#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FrameAnimation.h"

namespace engine {

class DataNode;

// One named rectangle of an atlas image. pivot is a fraction of the frame from its top-left
// (y down); border is the 9-slice left, top, right, bottom in pixels.
struct SpriteFrame {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  float pivotX = 0.5f, pivotY = 0.5f;
  int border[4] = {0, 0, 0, 0};
};

// The JSON index written next to an atlas PNG:
// {"image": "terrain.png", "frames": {"grass": {"x":0,"y":0,"w":16,"h":16,"pivot":[0.5,0.5],
//  "border":[0,0,0,0]}}, "animations": {"water": {"frames": [...], "fps": 4, "loop": true}}}
class SpriteAtlas {
 public:
  std::string source;  // the index file, for messages
  std::string image;   // PNG path relative to the index
  std::vector<SpriteFrame> frames;
  std::map<std::string, FrameAnimation, std::less<>> animations;

  // Throws ContentError naming the file and the frame.
  static SpriteAtlas Load(const std::string& indexPath);
  // The atlas indexes of a folder, sorted: JSON files with a PNG of the same name or an
  // "image" key (other JSON there, like the art generator's manifest, is not an atlas).
  static std::vector<std::string> FindIndexes(const std::string& artDir);
  static SpriteAtlas Parse(const DataNode& root);

  // An atlas made in code: placeholder, white, checker, coloured squares and a soft light.
  // Its image is empty; its pixels come from BuiltInPixels.
  static const SpriteAtlas& BuiltIn();
  static constexpr int kBuiltInWidth = 128;
  static constexpr int kBuiltInHeight = 96;
  // RGBA8 (r in the lowest byte) of the built-in atlas image, row by row from the top.
  static void BuiltInPixels(std::vector<uint32_t>& out);
};

// Frames of the built-in atlas.
inline constexpr std::string_view kPlaceholderFrame = "builtin_placeholder";
inline constexpr std::string_view kWhiteFrame = "builtin_white";
inline constexpr std::string_view kLightFrame = "builtin_light";

}  // namespace engine
