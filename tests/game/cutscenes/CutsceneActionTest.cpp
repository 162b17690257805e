/*
 * Plays small scenes written as JSON on the shipped maps and checks what their actions do to the
 * player, the figures, the camera, the party and the map. The fixture installs the game's parts,
 * sets up a new game and puts the player on a fixed tile; Load then swaps the content's scenes for
 * one of the test's own, Play starts it, and the harness is stepped until it ends. A table of
 * cases shares one loop that resets the world, checks mid-scene and checks the clean-up. Further
 * tests cover refused content, a scene area on a map, a stopped scene and the opening.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/battle/MapMonster.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/cutscenes/CutscenePlayer.h"
#include "game/cutscenes/CutsceneSetup.h"
#include "game/cutscenes/CutsceneStage.h"
#include "game/cutscenes/CutsceneTrigger.h"
#include "game/cutscenes/FirstMonster.h"
#include "game/cutscenes/OpeningStory.h"
#include "game/party/PartyInstall.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/presentation/EmojiPool.h"
#include "game/world/Character.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletSaves.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;
using game::GameState;

constexpr int kFieldsMap = 4;
constexpr int kPostMap = 11;

// The shipped maps, the party and the cutscene player on a test world standing on the north
// fields; each test plays scenes of its own, written as the content writes them.
class CutsceneWorld : public ::testing::Test {
 public:
  CutsceneWorld() : context(h.engine()) {
    // The parts are handed nothing but this context, so the content folder and the plain store are
    // filled in before InstallParts runs.
    context.contentDir = ZEPH_CONTENT_DIR;
    context.plain = &h.plainStore();
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor. A
    // failed install is therefore reported with its error text, and the lines below still run.
    EXPECT_TRUE(
        game::InstallParts(context, {{"core", game::InstallCore},
                                     {"zephlets", game::InstallZephlets},
                                     {"party map objects", game::InstallPartyMapObjects},
                                     {"starter map objects", game::InstallStarterMapObjects},
                                     {"cutscene map objects", game::InstallCutsceneMapObjects},
                                     {"world", game::InstallWorld},
                                     {"party", game::InstallParty},
                                     {"party links", game::InstallPartyLinks},
                                     {"cutscenes", game::InstallCutscenes}}))
        << context.error;
    game::SetUpNewGameCore(*context.controller);
    // SetMap is a coroutine, so some frames are stepped for the map switch before the player is
    // placed; placing the player first would leave the switch free to move them afterwards.
    context.maps->StartCo(context.maps->SetMap(kFieldsMap));
    h.Step(3);
    Player().gameObject().GetComponent<game::Character>()->SetPositionSnapToTile(kStart);
    h.Step();
  }
  // A test that never writes the file is fine too: remove answers false when there is nothing to
  // delete.
  ~CutsceneWorld() override { fs::remove(file_); }

  // Tile centres lie at halves, so one step to the right from here ends at 21.5, 120.5.
  static constexpr engine::Vec2 kStart{20.5f, 120.5f};

  game::CutscenePlayer& Cutscenes() { return *context.cutscenes; }
  game::CutsceneStage& Stage() { return *Cutscenes().stage; }
  game::PlayerController& Player() { return *context.player; }
  game::GameController& Gc() { return *context.controller; }
  engine::GameObject& Camera() { return *context.camera; }

  // Replaces the content's scenes with one named "Scene" on the north fields.
  void Load(const std::string& figures, const std::string& actions) {
    // Both arguments are JSON fragments placed between the brackets of a list: either may be
    // empty, and several entries need commas between them.
    const std::string text = R"({"cutscenes": [{"name": "Scene", "map": 4, "figures": [)" +
                             figures + R"(], "actions": [)" + actions + "]}]}";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before LoadCutscenes opens it. If loading throws, the assignment does
    // not happen and the earlier scenes stay.
    std::ofstream(file_) << text;
    Cutscenes().cutscenes =
        game::LoadCutscenes(file_.string(), Cutscenes().mapCount, context.zephlets.get());
  }
  bool Play() { return Cutscenes().Play(Cutscenes().Find("Scene")); }
  std::string ScratchFile() const { return file_.string(); }
  // The field is an index, so 0 is a running scene too and only a negative value means that none
  // plays.
  bool Playing() const { return context.cutscenes->playing >= 0; }

  testkit::Harness h;
  game::PartContext context;

 private:
  // The process id and the test's name keep tests that run at the same time in separate processes
  // from writing each other's file.
  fs::path file_ = fs::temp_directory_path() /
                   ("zeph_cutscene_" + std::to_string(getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
};

// One scene and the moment to look at it. The check gets the whole world and may step time further
// itself. Where a scene ends in CS_CSHelper, its waitBetween keeps the scene running past the
// check, because figures and camera changes go when the scene ends.
struct ActionCase {
  const char* name;
  std::string figures;
  std::string actions;
  float seconds;  // played this long, then checked while the scene may still run
  std::function<void(CutsceneWorld&)> check;
};

// Answers an empty string for a null object or one without a renderer, so a comparison fails
// instead of crashing.
std::string Sprite(engine::GameObject* o) {
  auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r ? std::string(r->sprite()) : "";
}

// Stands two tiles to the right of kStart in the same row, so a position read from the figure
// cannot be mistaken for the player's.
const std::string kFigure =
    R"({"name": "Tamsin", "sprite": "npc_2", "pos": [22.5, 120.5], "facing": "Left"})";

std::vector<ActionCase> ActionCases() {
  return {
      {"the player walks whole tiles and stops facing the way asked", "",
       R"({"kind": "CS_Move", "moves": [[1, 0], [0, 1]], "stopDir": "Left"})", 2,
       [](CutsceneWorld& w) {
         // From 20.5, 120.5 the steps [1, 0] and [0, 1] end at 21.5, 121.5. The last step goes up,
         // so facing left can only come from stopDir.
         EXPECT_EQ(w.Player().gameObject().Position(), (engine::Vec2{21.5f, 121.5f}));
         EXPECT_EQ(w.Player().GetFacingDirection(), game::FacingDirection::Left);
       }},
      {"a figure without a character takes speed seconds a step", kFigure,
       R"({"kind": "CS_Move", "target": "Tamsin", "moves": [[0, 2]], "speed": 2},
          {"kind": "CS_CSHelper", "waitBetween": 5})",
       1,
       [](CutsceneWorld& w) {
         // The speed is seconds for an entry of the moves, not tiles a second: [0, 2] with speed 2
         // is at 121.5 after one second and at 122.5 after two. At two tiles a second it would
         // have arrived already.
         const engine::Vec2 at = w.Stage().Target("Tamsin")->Position();
         EXPECT_NEAR(at.y, 121.5f, 0.1f) << "half way after one of its two seconds";
         w.h.StepSeconds(1.1f);
         EXPECT_NEAR(w.Stage().Target("Tamsin")->Position().y, 122.5f, 1e-4f);
       }},
      {"a move that does not wait runs beside the next steps", kFigure,
       R"({"kind": "CS_Move", "target": "Tamsin", "moves": [[1, 0]], "speed": 1,
           "waitToComplete": false},
          {"kind": "CS_FaceDir", "dir": "Up"}, {"kind": "CS_CSHelper", "waitBetween": 5})",
       0.2f,
       [](CutsceneWorld& w) {
         // CS_FaceDir without a target turns the player. It has run after 0.2 seconds although the
         // move before it takes a whole one; by then the figure is near 22.7 on its way to 23.5.
         EXPECT_EQ(w.Player().GetFacingDirection(), game::FacingDirection::Up);
         EXPECT_LT(w.Stage().Target("Tamsin")->Position().x, 23.f) << "still on its way";
       }},
      {"a teleport switches the map first", "",
       R"({"kind": "CS_Teleport", "map": 11, "telePos": [277.5, 2.5], "waitBetween": 1})", 0.5f,
       [](CutsceneWorld& w) {
         EXPECT_EQ(w.context.maps->currMapID, kPostMap);
         EXPECT_EQ(w.Player().gameObject().Position(), (engine::Vec2{277.5f, 2.5f}));
       }},
      {"a figure turns to the frame of its facing and can be hidden", kFigure,
       R"({"kind": "CS_FaceDir", "target": "Tamsin", "dir": "Up"},
          {"kind": "CS_EnableDisable", "target": "Tamsin", "enable": false},
          {"kind": "CS_CSHelper", "waitBetween": 5})",
       0.5f,
       [](CutsceneWorld& w) {
         // Hidden means inactive, not removed, so Target still finds the figure. The sprite name
         // joins the figure's npc_2 with the way it faces and a frame number.
         engine::GameObject* tamsin = w.Stage().Target("Tamsin");
         ASSERT_NE(tamsin, nullptr);
         EXPECT_EQ(Sprite(tamsin), "npc_2_walk_up_0");
         EXPECT_FALSE(tamsin->activeSelf());
       }},
      {"an emoji shows over its figure for its time, and the scene waits for it", kFigure,
       R"({"kind": "CS_Emoji", "target": "Tamsin", "emoji": "Hearts", "timeToDisable": 1})", 0.5f,
       [](CutsceneWorld& w) {
         // No other step follows the emoji, so a scene still playing at half a second is waiting
         // for the emoji itself. One more second passes its time of 1.
         EXPECT_EQ(w.Stage().emojis->ShownCount(), 1u);
         EXPECT_TRUE(w.Playing());
         w.h.StepSeconds(1);
         EXPECT_FALSE(w.Playing());
         EXPECT_EQ(w.Stage().emojis->ShownCount(), 0u);
       }},
      {"a Zephlet gift joins the party healed at its level", "",
       R"({"kind": "CS_Zephlet", "species": "Breezlet", "level": 6, "waitBetween": 1})", 0.5f,
       [](CutsceneWorld& w) {
         const auto& party = w.context.party->party.Zephlets;
         // The loop empties the party before each case, so this single member is the gift.
         ASSERT_EQ(party.size(), 1u);
         EXPECT_EQ(party[0].Base().monName, "Breezlet");
         EXPECT_EQ(party[0].Level(), 6);
         EXPECT_EQ(party[0].HP(), party[0].MaxHP());
       }},
      {"a camera of Move steps only stays where it went while the scene plays", kFigure,
       R"({"kind": "CS_Camera", "camActions": [
             {"camType": "Move", "target": "Tamsin", "speed": 0.5},
             {"camType": "Move", "posToMove": [30.5, 125.5], "slowAct": false}]},
          {"kind": "CS_CSHelper", "waitBetween": 2})",
       1,
       [](CutsceneWorld& w) {
         auto* cam = w.Camera().GetComponent<engine::Camera>();
         // The first move takes half a second and the second jumps, so after one second both are
         // done and the camera is still not following. Two seconds later the closing wait is over
         // as well, and the target is back without any Revert step.
         EXPECT_FALSE(cam->target);
         EXPECT_EQ(w.Camera().Position(), (engine::Vec2{30.5f, 125.5f}));
         w.h.StepSeconds(2);
         EXPECT_FALSE(w.Playing());
         EXPECT_TRUE(cam->target) << "the scene's end hands the camera back";
       }},
      {"a zoom steps the pixels per unit, and the scene's end restores them", "",
       R"({"kind": "CS_Camera", "camActions": [{"camType": "Zoom", "zoomSize": 20}]},
          {"kind": "CS_CSHelper", "waitBetween": 1})",
       0.5f,
       [](CutsceneWorld& w) {
         // The first check falls within the closing wait of one second, the second after it, so
         // the return to 16 is the work of the scene's end and not of the zoom.
         auto* pp = w.Camera().GetComponent<engine::PixelPerfectCamera>();
         EXPECT_EQ(pp->pixelsPerUnit, 20);
         w.h.StepSeconds(1);
         EXPECT_EQ(pp->pixelsPerUnit, 16);
       }},
      {"a revert glides back and follows the player again", "",
       R"({"kind": "CS_Camera", "camActions": [
             {"camType": "Move", "posToMove": [30.5, 125.5], "slowAct": false},
             {"camType": "Revert", "speed": 0.5}]},
          {"kind": "CS_CSHelper", "waitBetween": 2})",
       1,
       [](CutsceneWorld& w) {
         auto* cam = w.Camera().GetComponent<engine::Camera>();
         // The scene is still playing here, so it is the Revert step that gave the camera its
         // target back, not the clean-up at the end.
         EXPECT_TRUE(cam->target);
         EXPECT_TRUE(w.Playing());
       }},
      {"a shake moves its figure while the scene goes on, and settles back", kFigure,
       R"({"kind": "CS_Shake", "target": "Tamsin", "shakeDuration": 1, "shakeStrength": 0.5},
          {"kind": "CS_CSHelper", "waitBetween": 3})",
       0.3f,
       [](CutsceneWorld& w) {
         engine::GameObject* tamsin = w.Stage().Target("Tamsin");
         // At 0.3 of the one second the figure is off its place. At 1.3 the shake is over while
         // the scene still waits, and the position must match exactly: a leftover offset would
         // leave the figure off its tile.
         EXPECT_NE(tamsin->Position(), (engine::Vec2{22.5f, 120.5f}));
         w.h.StepSeconds(1);
         EXPECT_EQ(tamsin->Position(), (engine::Vec2{22.5f, 120.5f}));
       }},
  };
}

TEST_F(CutsceneWorld, EveryActionKindDoesWhatItSays) {
  // The cases share one world, so what an earlier one may have changed is put back before each:
  // the player's tile, the map that the teleport switches and the party that the gift fills.
  for (const ActionCase& c : ActionCases()) {
    SCOPED_TRACE(c.name);
    Player().gameObject().GetComponent<game::Character>()->SetPositionSnapToTile(kStart);
    if (context.maps->currMapID != kFieldsMap) context.maps->ChangeMap(kFieldsMap);
    context.party->party.Zephlets.clear();
    Load(c.figures, c.actions);
    ASSERT_TRUE(Play());
    EXPECT_EQ(Gc().state(), GameState::Cutscene);
    h.StepSeconds(c.seconds);
    // An ASSERT that fails inside the check leaves only the check; the lines below still run the
    // scene out, so the next case does not start on top of it.
    c.check(*this);
    // The limit turns a scene that never ends into a failure instead of a hang.
    ASSERT_TRUE(h.RunUntil([this] { return !Playing(); }, 60 * 20));
    h.Step(2);
    EXPECT_EQ(Gc().state(), GameState::FreeRoam);
    EXPECT_EQ(Stage().CastSize(), 0u) << "the figures go with the scene";
  }
}

// The follower comes out of member 0, the favourite, and walks beside the player.
TEST_F(CutsceneWorld, SummoningTheFollowerTakesMemberZero) {
  auto& party = context.party->party;
  const game::ZephletBase* breezlet = context.zephlets->FindSpecies("Breezlet");
  const game::ZephletBase* tindle = context.zephlets->FindSpecies("Tindle");
  party.AddNewZephletToParty(game::Zephlet::Create(*breezlet, 5, h.engine().random()));
  party.AddNewZephletToParty(game::Zephlet::Create(*tindle, 5, h.engine().random()));
  // Member 1 is made the favourite on purpose, so the 0 read after the scene shows that the
  // summoning changed it.
  party.SetFavMon(1);
  Load("", R"({"kind": "CS_SummonFollowMon", "summonOffset": [-1, 0], "dir": "Down"})");
  ASSERT_TRUE(Play());
  ASSERT_TRUE(h.RunUntil([this] { return !Playing(); }, 60 * 10));
  EXPECT_EQ(party.FavMon(), 0);
  ASSERT_TRUE(party.follower);
  EXPECT_EQ(static_cast<engine::Vec2>(party.follower->gameObject().localScale),
            (engine::Vec2{1, 1}));
  // The name "follower" leads to the summoned object itself, so later actions can aim at it like
  // at a figure.
  EXPECT_EQ(Stage().Target("follower"), &party.follower->gameObject());
}

// Faults of content are refused at load, naming what is wrong.
TEST_F(CutsceneWorld, ContentThatWouldLeaveTheGridOrNameNothingIsRefused) {
  // The last field is a part of the message expected, so a case refused for some other fault still
  // fails. Positions such as [3, 4] and [1, 1] miss the centres, which lie at halves; the map 99
  // case uses a proper centre so that only its map is wrong.
  const struct {
    const char* name;
    std::string figures;
    std::string actions;
    const char* says;
  } cases[] = {
      {"a move off the tile centres", "", R"({"kind": "CS_Move", "moves": [[21.5, -2.5]]})",
       "whole tiles"},
      {"a teleport off a tile centre", "", R"({"kind": "CS_Teleport", "telePos": [3, 4]})",
       "tile centre"},
      {"a species nobody has", "", R"({"kind": "CS_Zephlet", "species": "Nobody"})", "no species"},
      {"a gift without its species", "", R"({"kind": "CS_Zephlet"})", "names its species"},
      {"a figure the scene lacks", "", R"({"kind": "CS_FaceDir", "target": "Ghost"})",
       "does not have"},
      {"a map past the world", "", R"({"kind": "CS_Teleport", "map": 99, "telePos": [0.5, 0.5]})",
       "map"},
      {"a figure off the grid", R"({"name": "Oskar", "sprite": "npc_4", "pos": [1, 1]})", "",
       "tile centre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Load(c.figures, c.actions);
      // Reached only when Load did not throw, which means the faulty content was accepted.
      ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// The Ranger Post's area of the crew's scene: hidden until the choice's scene has played,
// then shown by the maps' refresh; stepped on, it plays once and hides for good, and the
// crew is gone with the traps not taken.
TEST_F(CutsceneWorld, ACutsceneAreaPlaysItsSceneOnceItIsDue) {
  context.maps->ChangeMap(kPostMap);
  h.Step();
  game::MapArea* post = context.maps->MapAt(kPostMap);
  ASSERT_TRUE(post->cutSceneParent);
  ASSERT_EQ(post->cutSceneParent->children().size(), 1u);
  engine::GameObject& area = *post->cutSceneParent->children()[0];
  auto* trigger = area.GetComponent<game::CutsceneTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->cutscene, "CrewRunsOff");
  EXPECT_FALSE(area.activeSelf()) << "before the choice";

  // Called directly although the area is hidden: the trigger itself has to decline while its scene
  // is not due, and must not rely on nobody being able to step on it.
  trigger->OnPlayerTriggered(Player());
  EXPECT_EQ(Gc().state(), GameState::FreeRoam);
  ASSERT_EQ(context.starters->traps.size(), 3u);
  context.starters->traps[1]->hasTaken = true;  // the middle one chosen
  // Marks the scene as played without playing it. The refresh comes after, since it is what shows
  // or hides the area from the state it finds.
  Cutscenes().MarkFinished("StarterChosen");
  context.maps->checkSetCurrentCutscenes();
  EXPECT_TRUE(area.activeSelf());

  trigger->OnPlayerTriggered(Player());
  EXPECT_EQ(Gc().state(), GameState::Cutscene);
  EXPECT_TRUE(Playing());
  // Read through: every line is answered by the dialogue's absence here, so it plays out.
  ASSERT_TRUE(h.RunUntil([this] { return !Playing(); }, 60 * 60));
  context.maps->checkSetCurrentCutscenes();
  EXPECT_FALSE(area.activeSelf());
  // The scene is finished now, so a third call starts nothing and the game stays in free roam.
  trigger->OnPlayerTriggered(Player());
  EXPECT_EQ(Gc().state(), GameState::FreeRoam);
  const auto& traps = context.starters->traps;
  EXPECT_FALSE(traps[0]->gameObject().activeSelf());
  EXPECT_TRUE(traps[1]->gameObject().activeSelf()) << "the chosen one stays, empty";
  EXPECT_FALSE(traps[2]->gameObject().activeSelf());
}

}  // namespace

namespace {

// However a scene stops, the game gets its mode, its camera and its map back.
TEST_F(CutsceneWorld, AStoppedSceneStillHandsEverythingBack) {
  Load(kFigure, R"({"kind": "CS_Camera", "camActions": [
                      {"camType": "Move", "posToMove": [30.5, 125.5], "slowAct": false},
                      {"camType": "Zoom", "zoomSize": 24, "slowAct": false}]},
                   {"kind": "CS_CSHelper", "waitBetween": 30})");
  // Neither camera step glides and the wait after them lasts 30 seconds, so half a second in the
  // camera is already moved and zoomed and the scene is far from its end.
  ASSERT_TRUE(Play());
  h.StepSeconds(0.5f);
  ASSERT_EQ(Stage().CastSize(), 1u);
  // Cuts the running scene off from outside, so its remaining steps do not run. What the checks
  // below find has to be handed back on the way out.
  game::Flows::i->StopAll();
  h.Step(2);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Gc().state(), GameState::FreeRoam);
  EXPECT_EQ(Stage().CastSize(), 0u);
  EXPECT_TRUE(Camera().GetComponent<engine::Camera>()->target);
  EXPECT_EQ(Camera().GetComponent<engine::PixelPerfectCamera>()->pixelsPerUnit, 16);
  EXPECT_FALSE(Cutscenes().cutscenes[0].isFinished) << "not played to its end";
}

// The opening plays its scenes in order under one mode: the player never has a free frame
// between them; its number is the one playing, then the last finished.
TEST_F(CutsceneWorld, TheOpeningPlaysItsSequencesInOrderWithoutAFreeFrame) {
  const std::string quick = R"({"kind": "CS_CSHelper", "waitBetween": 0.2})";
  std::ofstream(ScratchFile()) << R"({"cutscenes": [
      {"name": "One", "map": 4, "actions": [)" +
                                      quick + R"(]},
      {"name": "Two", "map": 4, "actions": [)" +
                                      quick + R"(]},
      {"name": "Three", "map": 4, "actions": [)" +
                                      quick + R"(]}],
    "opening": ["One", "Two", "Three"]})";
  // No species database is passed, and these scenes name no species.
  Cutscenes().cutscenes = game::LoadCutscenes(ScratchFile(), Cutscenes().mapCount);
  auto* opening = Cutscenes().gameObject().GetComponent<game::OpeningStory>();
  ASSERT_NE(opening, nullptr);
  // LoadOpening is given the scenes just loaded, so they have to be in place before the opening's
  // names are read.
  opening->sequences = game::LoadOpening(ScratchFile(), Cutscenes().cutscenes);
  ASSERT_EQ(opening->sequences.size(), 3u);
  EXPECT_EQ(opening->Sequence(), 0);
  engine::SeqHandle run = context.maps->StartCo(opening->Play());
  std::vector<int> seen;
  for (int f = 0; f < 120 && !opening->Finished(); ++f) {
    // Checked before the step, so the mode must already have changed when StartCo returns, and
    // must hold over each change from one scene to the next.
    EXPECT_NE(Gc().state(), GameState::FreeRoam) << "frame " << f;
    // Notes a number only when it changes, so many frames of 1, then 2, then 3 become 1, 2, 3. A
    // skipped or repeated scene would show in the list.
    if (seen.empty() || seen.back() != opening->Sequence()) seen.push_back(opening->Sequence());
    h.Step();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  h.Step(2);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(Gc().state(), GameState::FreeRoam);
  EXPECT_EQ(opening->Sequence(), 3);
  EXPECT_TRUE(opening->Finished());
  // With nothing playing, the number follows from the finished marks alone: cleared and then given
  // only One, it is 1.
  Cutscenes().ResetAll();
  Cutscenes().MarkFinished("One");
  EXPECT_EQ(opening->Sequence(), 1) << "a save made after the first";
  opening->MarkAllFinished();
  EXPECT_TRUE(opening->Finished());
}

}  // namespace
