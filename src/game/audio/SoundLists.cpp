#include "game/audio/SoundLists.h"

#include <filesystem>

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
  root.ExpectKeys({"musics", "nightTheme", "sounds", "battleSounds", "hitToolSounds"});
  SoundLists lists;
  lists.musics = ReadList(root, "musics");
  lists.nightTheme = root["nightTheme"].AsString();
  lists.sounds = ReadList(root, "sounds");
  lists.battleSounds = ReadList(root, "battleSounds");
  lists.hitToolSounds = ReadList(root, "hitToolSounds");
  return lists;
}

void SoundLists::CheckClips(const std::string& audioDir, const std::string& path) const {
  auto check = [&](const std::string& where, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(audioDir + "/" + name + ".wav", ec)) {
      throw engine::ContentError(path + ": " + where + ": no clip \"" + name + ".wav\" in " +
                                 audioDir);
    }
  };
  auto checkList = [&](const char* key, const std::vector<std::string>& list) {
    for (size_t i = 0; i < list.size(); ++i)
      check(std::string(key) + "[" + std::to_string(i) + "]", list[i]);
  };
  checkList("musics", musics);
  if (!nightTheme.empty()) check("nightTheme", nightTheme);
  checkList("sounds", sounds);
  checkList("battleSounds", battleSounds);
  checkList("hitToolSounds", hitToolSounds);
}

}  // namespace game
