#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class Log;

// Every atlas of the art folder (and the built-in one), frames found by name. A frame id is
// its index in the catalog: stable until the next load, so renderers can cache it.
class SpriteCatalog {
 public:
  static constexpr int kPixelsPerUnit = 16;  // art pixels per world unit

  SpriteCatalog();

  // Loads every *.json atlas index in artDir (sorted by file name). A bad atlas is reported
  // and skipped; returns false when one was. The built-in atlas is always there.
  bool LoadDirectory(const std::string& artDir, Log& log);
  // Adds one atlas; throws ContentError for a frame name another atlas already has.
  void Add(SpriteAtlas atlas);
  void Clear();

  // -1 when no atlas has the frame.
  int FindFrame(std::string_view name) const;
  const SpriteFrame& Frame(int id) const { return frames_[static_cast<size_t>(id)].frame; }
  int AtlasOf(int id) const { return frames_[static_cast<size_t>(id)].atlas; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  const FrameAnimation* FindAnimation(std::string_view name) const;
  const std::vector<SpriteAtlas>& atlases() const { return atlases_; }
  // True once an atlas beyond the built-in one is loaded: only then is an unknown frame
  // name a content fault worth reporting.
  bool HasContent() const { return atlases_.size() > 1; }
  // Changes on every load, so caches of frame ids know to look again.
  int version() const { return version_; }

  // Logs an unknown frame name the first time it is asked for.
  void ReportUnknown(std::string_view name, Log& log) const;

 private:
  struct Entry {
    SpriteFrame frame;
    int atlas;
  };
  std::vector<SpriteAtlas> atlases_;
  std::vector<Entry> frames_;
  std::map<std::string, int, std::less<>> byName_;
  mutable std::set<std::string, std::less<>> reported_;
  int version_ = 0;
};

}  // namespace engine
