#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/seq/CoOf.h"

namespace engine {
class GameObject;
}

namespace game {

class QuestBook;
class StoryProgress;

// A townsperson's quest talk: its key names a quest, or a giver whose next quest (in list
// order, once the one before it is completed) is offered, asked after, or taken back. Says
// nothing, so the townsperson's next role answers, when nothing is left to talk about.
class QuestTalk {
 public:
  static engine::CoOf<bool> Talk(engine::Ref<QuestBook> book, engine::Ref<StoryProgress> story,
                                 std::string key, engine::Ref<engine::GameObject> speaker);

 private:
  static int QuestOf(const QuestBook& book, const std::string& key);
};

}  // namespace game
