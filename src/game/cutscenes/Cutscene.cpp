/*
 * Maps cutscene kinds and emojis to their text names, and packs the finished flags of all
 * cutscenes into one record. Both tables are indexed by enum value, and the record holds no names,
 * so the meaning of each entry or flag rests on order alone.
 */
#include "game/cutscenes/Cutscene.h"

#include <array>

#include "engine/core/NumberText.h"

namespace game {

namespace {

// In the order of CutsceneKind: a name's index is cast straight to the kind, so both lists change
// together.
constexpr std::array<const char*, 15> kNames{
    "CS_Move",      "CS_Talk",     "CS_Teleport", "CS_FaceDir",         "CS_EnableDisable",
    "CS_FadeInOut", "CS_GiveItem", "CS_Zephlet",  "CS_Emoji",           "CS_ChangeQuest",
    "CS_Battle",    "CS_Camera",   "CS_Shake",    "CS_SummonFollowMon", "CS_CSHelper"};

constexpr std::array<const char*, 6> kEmojiSprites{"emoji_exclaim_0", "emoji_question_0",
                                                   "emoji_talk_0",    "emoji_hearts_0",
                                                   "emoji_water_0",   "emoji_tired_0"};

}  // namespace

const char* CutsceneEmojiSprite(CutsceneEmoji emoji) {
  const auto i = static_cast<size_t>(emoji);
  return i < kEmojiSprites.size() ? kEmojiSprites[i] : kEmojiSprites[0];
}

const char* CutsceneKindName(CutsceneKind kind) {
  const auto i = static_cast<size_t>(kind);
  return i < kNames.size() ? kNames[i] : "CS_CSHelper";
}

bool CutsceneKindFromName(std::string_view name, CutsceneKind& out) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) {
      out = static_cast<CutsceneKind>(i);
      return true;
    }
  }
  return false;
}

// With three maps, where map 0 has a finished and an unfinished scene, map 1 none and map 2 a
// finished one, the record is "1,0!!1".
std::string CutsceneRecord::Write(const std::vector<Cutscene>& cutscenes, int mapCount) {
  std::string out;
  for (int m = 0; m < mapCount; ++m) {
    if (m) out += '!';
    bool first = true;
    for (const Cutscene& c : cutscenes) {
      if (c.map != m) continue;
      if (!first) out += ',';
      out += c.isFinished ? '1' : '0';
      first = false;
    }
  }
  return out;
}

void CutsceneRecord::Read(std::vector<Cutscene>& cutscenes, int mapCount, std::string_view record) {
  if (record.empty()) return;
  const std::vector<std::string_view> groups = engine::SplitView(record, '!');
  for (int m = 0; m < mapCount && m < static_cast<int>(groups.size()); ++m) {
    const std::vector<std::string_view> fields =
        engine::SplitView(groups[static_cast<size_t>(m)], ',');
    size_t j = 0;
    // j counts only this map's scenes, so reordering them would hand flags to the wrong scene.
    // Scenes beyond the stored fields keep the flag they had.
    for (Cutscene& c : cutscenes) {
      if (c.map != m) continue;
      if (j < fields.size()) c.isFinished = fields[j] == "1";
      ++j;
    }
  }
}

}  // namespace game
