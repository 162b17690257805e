#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class GameObject;
}

namespace game {

class DeathPack;
class GameController;

// Passing out beside the controller: the faint, the bag packed where it happened (at most
// one DeathPack in the world), the way back to the spawn point, healing and the save.
class PassOut : public engine::Component {
 public:
  static constexpr const char* kDeathPackTemplate = "DeathPack";
  static constexpr const char* kWokeAtHomeText = "You woke up at home.";
  static constexpr const char* kWokeInBedText = "You woke up by your bed.";
  static constexpr const char* kItemsPackedText = "Your items lie where you fell.";

  engine::Ref<DeathPack> prevDeathPack;

  void Bind(GameController& controller) { controller_ = &controller; }

  // A request while one runs is ignored.
  void StartDeathCo();
  bool IsPassingOut() const { return starting_ || deathCo_.IsRunning(); }
  void SpawnDeathPack();
  void SpawnDeathPack(const std::string& slots, const std::string& pos);

 private:
  engine::Co DeathSequenceCo();
  engine::Co TellWhatHappenedCo(bool packed);
  engine::GameObject& MakeDeathPackObject();
  GameController& gc() const { return *controller_; }

  GameController* controller_ = nullptr;
  engine::SeqHandle deathCo_;
  engine::SeqHandle tellCo_;
  bool starting_ = false;
};

}  // namespace game
