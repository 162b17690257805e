#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class DialogueManager;
class EmojiPool;
class GameController;
class Inventory;
class ZephletParty;

// What the townspeople's services reach: made with the map object types (before the maps)
// and filled in once the bag and the party exist. An unfilled entry makes its service say
// nothing and give nothing.
struct NpcServices {
  GameController* controller = nullptr;
  engine::Ref<Inventory> bag;
  engine::Ref<ZephletParty> party;
  engine::Random* random = nullptr;
  engine::Ref<EmojiPool> emojis;
  int healSound = -1;  // in the sound list

  DialogueManager* dialogue() const;
  std::string PlayerName() const;
};

}  // namespace game
