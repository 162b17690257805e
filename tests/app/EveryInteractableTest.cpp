// Every object a player can use, on every map, used by keys alone: the game must come back
// to free roam each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/battle/SurfableWater.h"
#include "game/core/GameController.h"
#include "game/core/GameState.h"
#include "game/items/ItemSystem.h"
#include "game/story/DialogueManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/Interactable.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/Mud.h"
#include "game/world/PlayerController.h"
#include "testkit/Harness.h"

namespace {

using game::GameState;

constexpr int kMapCount = 9;
constexpr int kUseFrames = 60 * 240;  // a use with a battle in it ends well inside this
constexpr int kSettledFrames = 20;    // free roam that lasts: not a door's passing frame
constexpr float kFreeRadius = 0.3f;

constexpr int kReach = 12;  // tiles from an object's centre to its edge, at most
constexpr std::array<game::FacingDirection, 4> kSides{
    game::FacingDirection::Up, game::FacingDirection::Down, game::FacingDirection::Left,
    game::FacingDirection::Right};

class EveryInteractable : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    options.headless = true;
    options.newGame = true;
    options.map = GetParam();
    options.contentDir = ZEPH_CONTENT_DIR;
    options.party = "hexling:100";
    options.battleAgent = "first";
    options.time = "12:00";  // the shops' doors are open
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    ASSERT_TRUE(setup->Start(*dump, error)) << error;
    h.Step(5);
  }
  game::GameController& gc() { return *setup->controller(); }
  game::PlayerController& player() { return *game::PlayerController::Instance; }

  std::vector<engine::GameObject*> UsableObjects() {
    std::vector<game::Interactable*> found;
    game::MapArea* area = game::MapManager::i->MapAt(GetParam());
    if (area) area->gameObject().GetComponentsInChildren(found);
    // The storage chests stand on the maps but live under the item system.
    std::vector<game::Interactable*> chests;
    if (engine::GameObject* parent = game::ItemSystem::i->chestParent.Get())
      parent->GetComponentsInChildren(chests);
    std::vector<engine::GameObject*> out;
    for (game::Interactable* i : found)
      out.push_back(&dynamic_cast<engine::Component*>(i)->gameObject());
    for (game::Interactable* i : chests) {
      engine::GameObject& chest = dynamic_cast<engine::Component*>(i)->gameObject();
      if (area && area->Contains(chest.Position())) out.push_back(&chest);
    }
    return out;
  }

  // The player stands on a free tile near the object, facing it, where the use key reaches
  // it (a pond or a field of mud is used from its edge).
  bool StandBeside(engine::GameObject& target) {
    const engine::Vec2 at = target.Position();
    const engine::LayerMask walls = game::GameLayers::i->ColliderLayers();
    for (int reach = 1; reach <= kReach; ++reach) {
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
          const engine::Vec2 spot{std::floor(at.x + dx) + 0.5f, std::floor(at.y + dy) + 0.5f};
          if (h.engine().physics().OverlapCircle(spot, kFreeRadius, walls)) continue;
          for (game::FacingDirection facing : kSides) {
            player().character()->SetPositionSnapToTile(spot);
            player().animator()->SetFacingDirection(facing);
            if (player().CheckIfCanInteractObject(nullptr) == &target) return true;
          }
        }
      }
    }
    return false;
  }

  bool SettledInFreeRoam() {
    for (int i = 0; i < kSettledFrames; ++i) {
      if (gc().state() != GameState::FreeRoam) return false;
      h.Step();
    }
    return true;
  }

  // Texts go on with Space (a question takes its first answer); a menu closes with Escape;
  // a battle plays itself.
  bool UseByKeys() {
    h.Tap(engine::Key::Space);
    for (int frame = 0; frame < kUseFrames; frame += 10) {
      h.Step(9);
      if (gc().state() == GameState::FreeRoam && SettledInFreeRoam()) return true;
      const game::DialogueManager* talk = game::DialogueManager::Instance;
      const bool talking = talk && talk->isShowing;
      const bool playsItself =
          gc().state() == GameState::Battle || gc().state() == GameState::Evolution;
      if (talking) {
        h.Tap(engine::Key::Space);
      } else if (!playsItself) {
        h.Tap(engine::Key::Escape);
      }
    }
    return false;
  }

  // Doors and loaders take the player away: back to the map under test.
  void BackToMap() {
    if (game::MapManager::i->currMapID != GetParam()) game::MapManager::i->ChangeMap(GetParam());
    h.Step(2);
  }

  testkit::Harness h;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
};

TEST_P(EveryInteractable, UsedByKeysEndsInFreeRoam) {
  const std::vector<engine::GameObject*> objects = UsableObjects();
  for (engine::GameObject* object : objects) {
    const std::string name = object->name;
    if (!object->ActiveInHierarchy()) continue;
    // Water is fished from its shore with the rod in hand: the fishing runner tests cover it.
    if (object->GetComponent<game::SurfableWater>()) continue;
    // Mud is walked through; its use does nothing.
    if (object->GetComponent<game::Mud>()) continue;
    ASSERT_TRUE(StandBeside(*object)) << name << " cannot be reached from any side";
    EXPECT_TRUE(UseByKeys()) << name << " left the game in " << game::GameStateName(gc().state())
                             << "\n"
                             << dump->Write();
    if (gc().state() != GameState::FreeRoam) return;
    BackToMap();
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryInteractable, ::testing::Range(0, kMapCount));

}  // namespace
