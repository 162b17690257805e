#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The audio manager's numbered clip lists, read from content/data/sounds.json. Other parts
// name sounds by their number in these lists, so entries only ever grow at the end.
struct SoundLists {
  std::vector<std::string> musics;  // musics[0] is the main theme
  std::string nightTheme;           // the main theme's night version, as long as it
  // Every other area's night version of its music, as long as its day theme: day, night.
  std::vector<std::pair<std::string, std::string>> nightLayers;
  std::vector<std::string> sounds;
  std::vector<std::string> battleSounds;
  std::vector<std::string> hitToolSounds;

  // The clip that takes over from music at night: empty when it has none.
  const std::string& NightLayerOf(std::string_view music) const;

  // A content error names the file and the entry.
  static SoundLists Load(const std::string& path);
  // Every named clip must be a file "<name>.wav" of audioDir: a content error names the file
  // (path, the list's own) and the entry otherwise.
  void CheckClips(const std::string& audioDir, const std::string& path) const;
};

}  // namespace game
