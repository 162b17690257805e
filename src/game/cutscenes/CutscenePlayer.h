#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/cutscenes/Cutscene.h"

namespace game {

class CutsceneStage;
class GameController;

// Plays the game's cutscenes, one at a time, on the game's flow runner (Flows::i), so a
// scene that hides what started it still ends and hands the game back to free roam. The
// stage does what each step says.
class CutscenePlayer : public engine::Component {
 public:
  static constexpr const char* kTutorial = "Tutorial";

  std::vector<Cutscene> cutscenes;
  int mapCount = 0;
  GameController* controller = nullptr;
  engine::Ref<CutsceneStage> stage;

  // The one playing and its step, for the dump; -1 when none.
  int playing = -1;
  int action = -1;
  // Told the name of every scene played to its end.
  std::function<void(const std::string&)> onSceneEnded;

  int Find(std::string_view name) const;
  // A scene is on when not finished and its quest has not reached the status that stops it.
  bool IsActive(int index) const;
  // Starts the scene; false when it is unknown, switched off or another one plays.
  bool Play(int index);
  // Waits until the scene has played (at once when it cannot).
  engine::Co PlayAndWait(int index);
  void ResetAll();
  void MarkFinished(std::string_view name);

 private:
  static engine::Co PlayCo(engine::Ref<CutscenePlayer> self, int index);
  void End(int index, bool complete);

  bool reachedEnd_ = false;
};

}  // namespace game
