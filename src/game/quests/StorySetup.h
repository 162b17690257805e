#pragma once

namespace game {

class QuestBook;
struct PartContext;

// With the quest book: the story's chapters from content/data/story.json, the townspeople's
// quest talk and the chapter through the quests' hooks, the "storyProgress" save section
// and the dump's "storyProgress" {chapter, name, ended}.
bool InstallStoryProgress(PartContext& context, QuestBook& book);

}  // namespace game
