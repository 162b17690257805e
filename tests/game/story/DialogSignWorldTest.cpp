/*
 * Plays one sign reading through the real world: a key press finds the sign in front of the
 * player, its text appears with the player's name filled in, and a second press closes it and
 * gives the controls back. The fixture builds core, world and dialogue UI in that order, then
 * places the sign, since its position is taken from the spawn and the player has to be facing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/story/DialogueManager.h"
#include "game/story/SignPost.h"
#include "game/ui/DialogueUi.h"
#include "game/ui/OutputWindow.h"
#include "game/world/GameLayers.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace {

using game::GameState;

// Map 0 with the player at the new-game spawn facing down, and a sign on the tile below.
class DialogSignWorldTest : public ::testing::Test {
 protected:
  DialogSignWorldTest() : gc(game::CreateGameCore(h.engine())) {
    game::SetUpNewGameCore(gc);
    game::WorldOptions options;
    options.contentDir = ZEPH_CONTENT_DIR;
    std::string error;
    // The object types have to be known before CreateWorld builds the map's objects from the
    // content directory.
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, options, world, error)) << error;
    game::DialogueUiOptions dialogue;
    dialogue.playerName = [] { return std::string("Mira"); };
    ui = std::make_unique<game::DialogueUi>(game::CreateDialogueUi(h.engine(), gc, dialogue));
    engine::GameObject& sign = h.engine().CreateObject("Sign");
    // The player's search for something to interact with goes by layer and collider, so the sign
    // needs both besides its SignPost.
    sign.layer = game::GameLayers::kInteractableLayer;
    sign.SetPosition(game::kNewGameSpawn + engine::Vec2{0, -1});
    sign.AddComponent<engine::BoxCollider>();
    // The $ stands for the player's name: with "Mira" the text on screen becomes "Mira's house."
    sign.AddComponent<game::SignPost>().signText = "$'s house.";
    h.Step();
  }

  // WriteDialogDump writes members into an object that is already open, so the braces are put
  // round it here.
  std::string Dump() {
    engine::JsonWriter w;
    w.BeginObject();
    game::WriteDialogDump(ui->dialogue, ui->output, w);
    w.EndObject();
    return w.str();
  }

  // h comes first because gc's initializer already uses its engine; members are built in the order
  // they are declared.
  testkit::Harness h;
  game::GameController& gc;
  game::World world;
  std::unique_ptr<game::DialogueUi> ui;
};

TEST_F(DialogSignWorldTest, InteractingReadsTheSignAndReturnsToFreeRoam) {
  ASSERT_EQ(gc.state(), GameState::FreeRoam);
  h.Tap(engine::Key::Space);
  EXPECT_EQ(gc.state(), GameState::Dialog);
  EXPECT_EQ(ui->dialogue.currentText(), "Mira's house.");
  EXPECT_NE(Dump().find(R"("text": "Mira's house.")"), std::string::npos) << Dump();

  ASSERT_TRUE(h.RunUntil([this] { return !ui->dialogue.isTyping; }));
  // Ten frames without a press: the text must wait for a new one and not take the press that
  // opened it.
  h.Step(10);
  EXPECT_TRUE(ui->dialogue.isShowing) << "the press that started the talk does not end it";
  h.Tap(engine::Key::Space);
  h.Step();
  EXPECT_FALSE(ui->dialogue.isShowing);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
}

}  // namespace
