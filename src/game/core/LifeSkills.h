#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

enum class LifeSkill { Fishing = 0, Herbalism = 1, Camping = 2, Ranching = 3 };

// The player's four life skills: experience that only grows, levels read from it on demand.
// It sits in the core so that every everyday activity (fishing, gathering) can add to it.
class LifeSkills {
 public:
  static constexpr int kSkills = 4;
  static constexpr int kMaxLevel = 10;
  static constexpr std::array<int, kMaxLevel> kSkillExp{200,  500,  1000, 1700, 2600,
                                                        3700, 5000, 6500, 8200, 10100};
  static constexpr std::array<std::string_view, kSkills> kNames{"Fishing", "Herbalism", "Camping",
                                                                "Ranching"};

  std::array<int, kSkills> lifeSkillExp{};

  // No upper limit but the integer's: a long game never wraps to a negative value.
  void AddExp(LifeSkill skill, int amt);
  int Exp(LifeSkill skill) const { return lifeSkillExp[Index(skill)]; }
  int GetLifeSkillLevel(LifeSkill skill) const { return LevelFor(Exp(skill)); }
  // How far the bar towards the next level is filled, 0..1; a skill at the top level draws
  // full, as there is no next threshold.
  float BarFill(LifeSkill skill) const;

  static int LevelFor(int exp);
  // "215,0,37,0": the four values in skill order.
  std::string GetLifeSkillSaveData() const;
  // Reads the fields present (an unparsable one counts as 0) and ignores extra ones; an
  // empty text changes nothing.
  void SetLifeSkillFromData(std::string_view data);
  void Clear() { lifeSkillExp = {}; }

 private:
  static size_t Index(LifeSkill skill) {
    return static_cast<size_t>(skill) % static_cast<size_t>(kSkills);
  }
};

}  // namespace game
