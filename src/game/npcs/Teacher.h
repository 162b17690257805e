#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/story/Dialog.h"

namespace game {

class NPC;

// A teacher's material: the opening talk, the topics to pick from, one lesson per topic.
struct Teachings {
  Dialog startTalk;
  std::vector<std::string> choices;
  std::vector<Dialog> teachings;
};

// Explains the topic the player picks.
class Teacher : public engine::Component {
 public:
  Teachings teaching;

  engine::Co Teach(NPC& npc);
};

}  // namespace game
