#pragma once

namespace engine {
class JsonWriter;
}

namespace game {

class LifeSkills;
struct PartContext;

// `skills`: [{skill, exp, level}] in skill order.
void WriteSkillsDump(const LifeSkills& skills, engine::JsonWriter& w);

// The fishing game over the world, the bag and its bait list: the fishing hooks plugged,
// the fishing agent when the tester names one, and the `fishing` and `skills` dumps.
bool InstallSkills(PartContext& context);

}  // namespace game
