/*
 * Reads the clip lists from a JSON file, finds the night version of a music and checks that the
 * named clips exist. Load does not look at the audio files, so CheckClips is a separate call on
 * the filled lists, and it throws at the first entry that fails.
 */
#include "game/audio/SoundLists.h"

#include <algorithm>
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
  root.ExpectKeys(
      {"musics", "nightTheme", "nightLayers", "sounds", "battleSounds", "hitToolSounds"});
  SoundLists lists;
  lists.musics = ReadList(root, "musics");
  lists.nightTheme = root["nightTheme"].AsString();
  const engine::DataNode layers = root["nightLayers"];
  // Null is accepted and leaves nightLayers empty; a value that is neither null nor an object is
  // refused.
  if (!layers.IsNull() && !layers.IsObject()) layers.Fail("expected day music: night music");
  if (!layers.IsNull()) {
    for (const std::string& day : layers.Keys())
      lists.nightLayers.emplace_back(day, layers[day].AsString());
  }
  lists.sounds = ReadList(root, "sounds");
  lists.battleSounds = ReadList(root, "battleSounds");
  lists.hitToolSounds = ReadList(root, "hitToolSounds");
  return lists;
}

const std::string& SoundLists::NightLayerOf(std::string_view music) const {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNone;
  if (music.empty()) return kNone;
  // The first music is settled here, even when nightTheme is empty, so a nightLayers entry for it
  // is never consulted.
  if (!musics.empty() && music == musics.front()) return nightTheme;
  for (const auto& [day, night] : nightLayers) {
    if (day == music) return night;
  }
  return kNone;
}

void SoundLists::CheckClips(const std::string& audioDir, const std::string& path) const {
  auto check = [&](const std::string& where, const std::string& name) {
    std::error_code ec;
    // With the error code a failed file query returns false instead of throwing its own exception,
    // so it too ends in the ContentError that names the entry, such as sounds[3].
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
  for (const auto& [day, night] : nightLayers) {
    check("nightLayers." + day, night);
    if (std::find(musics.begin(), musics.end(), day) == musics.end())
      throw engine::ContentError(path + ": nightLayers." + day + ": not one of the musics");
  }
  checkList("sounds", sounds);
  checkList("battleSounds", battleSounds);
  checkList("hitToolSounds", hitToolSounds);
}

}  // namespace game
