/*
 * Builds the reward text and stores quest states as comma-separated integers matched by position,
 * so quests must keep their order between writing and reading.
 */
#include "game/core/Quest.h"

#include "engine/core/NumberText.h"

namespace game {

std::string Quest::RewardText(std::string_view player, int amount, std::string_view item) {
  std::string text(player);
  text += " recieved " + engine::FormatInt(amount) + " " + std::string(item) + " ";
  text += amount >= 2 ? "s" : "";
  text += " ";
  return text;
}

std::string QuestRecord::Write(const std::vector<Quest>& quests) {
  std::string out;
  for (size_t i = 0; i < quests.size(); ++i) {
    if (i) out += ',';
    out += engine::FormatInt(quests[i].GetSaveInt());
  }
  return out;
}

void QuestRecord::Read(std::vector<Quest>& quests, std::string_view record) {
  if (record.empty()) return;
  const std::vector<std::string_view> fields = engine::SplitView(record, ',');
  // Quests without a field keep their state; extra fields are ignored.
  for (size_t i = 0; i < quests.size() && i < fields.size(); ++i) {
    int value = 0;
    // An unreadable field becomes 0, and later fields still match their quests.
    if (!engine::TryParseInt(fields[i], value)) value = 0;
    quests[i].SetQuestFromInt(value);
  }
}

}  // namespace game
