#pragma once

namespace engine {
class Templates;
}

namespace game {

struct PartContext;

// The notice boards' map type ("QuestBoard": the quest it gives).
void DeclareQuestObjectTypes(engine::Templates& templates);
// Before the world: the boards' map type.
bool InstallQuestMapObjects(PartContext& context);
// Once the bag, the party and the window exist: the quest list from content, its banner and
// menu, the "quests" save section, the quests' hooks and the dump's "quests", "questBanner"
// and "questMenu".
bool InstallQuests(PartContext& context);

}  // namespace game
