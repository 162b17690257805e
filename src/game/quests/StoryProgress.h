#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/story/Dialog.h"

namespace game {

class DialogueManager;
class QuestBook;

// One chapter of the main story: it closes when its quest is completed.
struct StoryChapter {
  std::string name;
  std::string closedBy;  // a quest's name; "" for the last chapter, which never closes
};

// Where the main story stands: the chapter follows the chain's quests completed in order,
// and the ending is a flag of its own, set once the last quest is handed in and its lines
// are said. The chapters and the ending come from content/data/story.json.
class StoryProgress : public engine::Component {
 public:
  std::vector<StoryChapter> chapters;
  std::string endingQuest;
  Dialog endingDialog;
  std::string endingSpeaker;
  engine::Ref<QuestBook> book;
  engine::Ref<DialogueManager> dialogue;
  bool ended = false;

  static void Load(StoryProgress& story, const std::string& file);

  // From 1: the first chapter whose quest is not completed; the last once all are.
  int Chapter() const;
  const std::string& ChapterName() const;
  // After a hand-in: the ending's lines and flag when it was the ending's quest.
  engine::Co AfterCompletion(int questId);

  // The "StoryProgress" record: "chapter,ended" ("3,0"). The chapter is written for the
  // reader of a save; a load takes only the flag, as the chapter follows the quests.
  std::string Write() const;
  void Read(const std::string& record);

 private:
  static engine::Co EndingCo(engine::Ref<StoryProgress> self);
};

}  // namespace game
