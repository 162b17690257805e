/*
 * Reads the clip lists from a data file, keeping the file's order so that a clip's index is its
 * position there.
 */
#include "game/audio/SoundLists.h"

#include "engine/data/DataNode.h"

namespace game {

namespace {

std::vector<std::string> ReadList(const engine::DataNode& root, const char* key) {
  const engine::DataNode list = root[key];
  std::vector<std::string> out;
  out.reserve(list.Size());
  for (size_t i = 0; i < list.Size(); ++i) out.push_back(list[i].AsString());
  return out;
}

}  // namespace

SoundLists SoundLists::Load(const std::string& path) {
  const engine::DataNode root = engine::DataNode::LoadFile(path);
  // These names must stay in step with the keys read below; a new list needs an entry in both
  // places.
  root.ExpectKeys({"musics", "nightTheme", "sounds", "battleSounds", "hitToolSounds"});
  SoundLists lists;
  lists.musics = ReadList(root, "musics");
  lists.nightTheme = root["nightTheme"].AsString();
  lists.sounds = ReadList(root, "sounds");
  lists.battleSounds = ReadList(root, "battleSounds");
  lists.hitToolSounds = ReadList(root, "hitToolSounds");
  return lists;
}

}  // namespace game
