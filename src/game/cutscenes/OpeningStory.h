#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace game {

class CutscenePlayer;
class GameController;

// The opening of a new game: its sequences (the camp fire, the attack, waking at home, the
// flying messenger, the training) are cutscenes of the content's "opening" list, played in
// order under one Cutscene mode so the player never walks between them. A finished sequence
// is a finished cutscene, so the saved record says how far the opening got.
class OpeningStory : public engine::Component {
 public:
  std::vector<std::string> sequences;
  engine::Ref<CutscenePlayer> cutscenes;
  GameController* controller = nullptr;

  // The sequence playing (from 1), else the last one finished (0: none yet).
  int Sequence() const;
  bool Finished() const;
  // Plays the sequences not finished yet, in order; ends at once when all are. The waiting
  // caller may go away: the opening still ends and hands the mode back.
  engine::Co Play();
  // As a finished opening leaves it (the tester's start).
  void MarkAllFinished();

 private:
  static engine::Co PlayCo(engine::Ref<OpeningStory> self);
  int running_ = 0;
};

}  // namespace game
