/*
 * Adds to each skill's experience, works out level and bar from the kSkillExp thresholds, and
 * turns the four values into save text and back.
 */
#include "game/core/LifeSkills.h"

#include <algorithm>
#include <limits>

#include "game/core/RecordParsing.h"

namespace game {

void LifeSkills::AddExp(LifeSkill skill, int amt) {
  int& exp = lifeSkillExp[Index(skill)];
  // Compared before adding, since signed overflow is undefined; the total stops at the integer's
  // maximum.
  if (amt > 0 && exp > std::numeric_limits<int>::max() - amt) {
    exp = std::numeric_limits<int>::max();
    return;
  }
  exp += amt;
}

int LifeSkills::LevelFor(int exp) {
  // Reaching a threshold counts: 499 gives level 1, 500 gives level 2.
  int level = 0;
  while (level < kMaxLevel && exp >= kSkillExp[static_cast<size_t>(level)]) ++level;
  return level;
}

float LifeSkills::BarFill(LifeSkill skill) const {
  const int level = GetLifeSkillLevel(skill);
  if (level >= kMaxLevel) return 1.f;
  // The bar measures total experience, not progress since the last level: 300 at level 1 fills 300
  // / 500 = 0.6.
  const float next = static_cast<float>(kSkillExp[static_cast<size_t>(level)]);
  return std::clamp(static_cast<float>(Exp(skill)) / next, 0.f, 1.f);
}

std::string LifeSkills::GetLifeSkillSaveData() const {
  std::string out;
  for (size_t i = 0; i < lifeSkillExp.size(); ++i) {
    if (i) out += ",";
    out += std::to_string(lifeSkillExp[i]);
  }
  return out;
}

void LifeSkills::SetLifeSkillFromData(std::string_view data) {
  if (data.empty()) return;
  const std::vector<int> fields = Helpers::TryParseSplit(data);
  const size_t n = std::min(fields.size(), lifeSkillExp.size());
  // Experience only grows from 0: a negative field is a damaged record, read as 0.
  for (size_t i = 0; i < n; ++i) lifeSkillExp[i] = std::max(0, fields[i]);
}

}  // namespace game
