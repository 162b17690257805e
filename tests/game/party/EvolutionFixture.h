/*
 * Sets up a running engine and game for evolution tests: layers, dialogue, a player, a camera that
 * targets the player and the evolution manager, with the game left in free roam. The manager gets
 * a function that returns the address of the party, so a test can fill or replace the party after
 * construction. From there a test starts an evolution, steps time through the harness and answers
 * the dialogue with GoOnFrom.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/party/EvolutionManager.h"
#include "game/party/EvolutionSetup.h"
#include "game/story/DialogueManager.h"
#include "game/ui/DialogueUi.h"
#include "game/world/GameLayers.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace partytest {

// A started game with the dialogue, a player and a pixel-perfect camera on an empty grid,
// and the evolution manager over `party`.
class EvolutionFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vec2 kPlayerAt{10.5f, 10.5f};

  EvolutionFixture() : gc(game::CreateGameCore(h.engine())) {
    h.engine().CreateObject("Layers").AddComponent<game::GameLayers>();
    dialogue = &game::CreateDialogueUi(h.engine(), gc).dialogue;
    player = &h.engine().CreateObject("Player");
    player->localPosition = kPlayerAt;
    camera = &h.engine().CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>().target = engine::Ref<engine::GameObject>(*player);
    // The camera starts at the platform's own reference, so CameraRes equals MainRes until an
    // evolution zooms in.
    camera->AddComponent<engine::PixelPerfectCamera>().SetReference(MainRes());
    game::EvolutionOptions o;
    o.party = [this] { return &party; };
    o.player = engine::Ref<engine::GameObject>(*player);
    o.camera = engine::Ref<engine::GameObject>(*camera);
    manager = &game::InstallEvolution(h.engine(), gc, o);
    game::SetUpNewGameCore(gc);
    gc.gameStarted = true;
    h.Step();
    gc.StartFreeRoamState();
  }

  // One database serves the whole run and is not const, so a change made to it would be seen by
  // the tests that follow.
  static game::ZephletDatabase& Db() {
    static game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
    return db;
  }
  // The fixed seed makes the same species and level give the same monster in each call. levelled
  // sets the flag that a won battle looks at; without it a member does not evolve there.
  static game::Zephlet Mon(const char* species, int level, bool levelled = true) {
    engine::SeededRandom r(3);
    game::Zephlet m = game::Zephlet::Create(*Db().FindSpecies(species), level, r);
    m.didLevelLastBattle = levelled;
    return m;
  }
  int MainRes() {
    return engine::PixelPerfectCamera::ReferenceFor(h.engine().app().platformType());
  }
  int CameraRes() { return camera->GetComponent<engine::PixelPerfectCamera>()->refResolutionX; }

  // Waits for the dialogue's line to be typed out, then goes on as a key press would.
  bool GoOnFrom(const std::string& line) {
    bool shown = h.RunUntil(
        [&] {
          return dialogue->isShowing && !dialogue->isTyping && dialogue->currentText() == line;
        },
        60 * 20);
    if (shown) dialogue->DialogPressed();
    return shown;
  }
  // Puts a collider on the solid layer, which makes the spot count as taken in the spawn search.
  // The caller destroys it.
  engine::GameObject& Block(engine::Vec2 at) {
    engine::GameObject& o = h.engine().CreateObject("Block");
    o.layer = game::GameLayers::kSolidLayer;
    o.localPosition = at;
    o.AddComponent<engine::BoxCollider>();
    return o;
  }

  // Has to stay above gc: members are built in declaration order, and the constructor makes gc
  // from this harness's engine.
  testkit::Harness h;
  game::GameController& gc;
  game::DialogueManager* dialogue = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* camera = nullptr;
  game::EvolutionManager* manager = nullptr;
  // Its elements move when it grows, so fill it before an evolution starts, as the manager points
  // at a member.
  std::vector<game::Zephlet> party;
};

}  // namespace partytest
