#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/cutscenes/Cutscene.h"

namespace game {

class DialogueManager;
class GameController;
class ItemSystem;
class PlayerController;

// Plays the game's cutscenes, one at a time, on the game's flow runner (Flows::i), so a
// scene that hides what started it still ends and hands the game back to free roam.
class CutscenePlayer : public engine::Component {
 public:
  static constexpr const char* kTutorial = "Tutorial";
  static constexpr float kFadeSeconds = 0.5f;

  std::vector<Cutscene> cutscenes;
  int mapCount = 0;
  GameController* controller = nullptr;
  engine::Ref<DialogueManager> dialogue;
  engine::Ref<ItemSystem> items;
  engine::Ref<PlayerController> player;

  // The one playing and its step, for the dump; -1 when none.
  int playing = -1;
  int action = -1;

  // "{0} received {1}", or "{0} received {1} {2}s" for more than one.
  static std::string ReceivedText(const std::string& player, int count, const std::string& item);
  int Find(std::string_view name) const;
  // A scene is on when not finished and its quest has not reached the status that stops it.
  bool IsActive(int index) const;
  // Starts the scene; false when it is unknown, switched off or another one plays.
  bool Play(int index);
  // Waits until the scene has played (at once when it cannot).
  engine::Co PlayAndWait(int index);
  void ResetAll();

 private:
  static engine::Co PlayCo(engine::Ref<CutscenePlayer> self, int index);
  static engine::Co ActionCo(engine::Ref<CutscenePlayer> self, CutsceneAction a);
  void End(int index, bool complete);
  std::string SpeakerName(const std::string& speaker) const;

  bool reachedEnd_ = false;
};

}  // namespace game
