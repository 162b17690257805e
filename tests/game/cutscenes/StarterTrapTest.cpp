/*
 * Plays the starter choice end to end on the shipped maps. The fixture installs the game's parts,
 * enters the Ranger Post and answers the traps' dialogue from a queue. A test calls Use, which
 * starts a trap's Interact coroutine and steps the engine, then checks the party, the sprite and
 * the texts shown. The dialogue hook records each text in said and takes one entry from answers,
 * so a text that asks nothing uses up an entry too. Use replaces answers, while said grows through
 * a test until the test clears it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/cutscenes/FirstMonster.h"
#include "game/cutscenes/StarterSetup.h"
#include "game/party/MonInfoMenu.h"
#include "game/party/PartyInstall.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/world/MapManager.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/ZephletSaves.h"
#include "testkit/Harness.h"

namespace {

constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kRangerPost = 11;

// The shipped maps with the party, its info menu and the starter traps; the dialogue answers
// from a script.
class StarterFixture : public ::testing::Test {
 protected:
  // Install runs from the initialiser of gc, before answers and said are constructed. The hook
  // that touches them is therefore set in the body, when they exist.
  StarterFixture() : context(h.engine()), gc(Install(context, h)) {
    game::SetUpNewGameCore(gc);
    gc.hooks.dialogue.showDialogText = [this](std::string text, std::vector<std::string>) {
      return Answer(std::move(text));
    };
    // In the Ranger Post, so its traps are shown.
    context.maps->StartCo(context.maps->SetMap(kRangerPost));
    // SetMap is a coroutine, so starting it is not enough: these steps give it frames to run
    // before a test looks at the traps.
    h.Step(3);
  }

  static game::GameController& Install(game::PartContext& context, testkit::Harness& h) {
    context.contentDir = ZEPH_CONTENT_DIR;
    context.plain = &h.plainStore();
    // The shipped maps also place objects of parts the list below leaves out, so the types are
    // declared before the world is installed.
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    // An EXPECT, because gtest's ASSERT macros return void and cannot be used in a function with a
    // result.
    EXPECT_TRUE(
        game::InstallParts(context, {{"core", game::InstallCore},
                                     {"zephlets", game::InstallZephlets},
                                     {"party map objects", game::InstallPartyMapObjects},
                                     {"starter map objects", game::InstallStarterMapObjects},
                                     {"world", game::InstallWorld},
                                     {"party", game::InstallParty},
                                     {"party links", game::InstallPartyLinks},
                                     {"starters", game::InstallStarters}}))
        << context.error;
    return *context.controller;
  }

  // The text is taken by value so that it lives in the coroutine's own frame. An empty queue gives
  // nullopt, which is no answer at all and not the same as kNo.
  engine::CoOf<int> Answer(std::string text) {
    said.push_back(std::move(text));
    if (answers.empty()) co_return std::nullopt;
    const int a = answers.front();
    answers.pop_front();
    co_return a;
  }

  // at() throws on an index past the list, so a missing trap fails the test instead of reading
  // stray memory.
  game::FirstMonster& Trap(size_t i) { return *context.starters->traps.at(i).Get(); }
  std::vector<game::Zephlet>& Party() { return context.party->party.Zephlets; }
  // Answers left over from an earlier call are dropped. The coroutine may still be waiting after
  // the five steps, as it is while the info menu is open.
  void Use(size_t i, std::deque<int> script) {
    answers = std::move(script);
    game::FirstMonster& trap = Trap(i);
    trap.StartCo(trap.Interact());
    h.Step(5);
  }
  std::string Sprite(size_t i) {
    return std::string(Trap(i).gameObject().GetComponent<engine::SpriteRenderer>()->sprite());
  }

  // The order of these members matters: gc is initialised from h and context, so both must stand
  // above it. Destruction runs backwards, so context goes while the engine it was built on still
  // exists.
  testkit::Harness h;
  game::PartContext context;
  game::GameController& gc;
  std::deque<int> answers;
  std::vector<std::string> said;
};

TEST_F(StarterFixture, TheRangerPostHoldsThreeStartersAtTheStarterLevel) {
  ASSERT_EQ(context.starters->traps.size(), 3u);
  const char* species[] = {"Tindle", "Drizzop", "Sproutle"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(species[i]);
    // Reads the field, not Mon(), which creates the monster on its first call. Moved below the
    // next line, this check would fail.
    EXPECT_FALSE(Trap(i).mon.has_value()) << "born on the first look";
    ASSERT_NE(Trap(i).Mon(), nullptr);
    EXPECT_EQ(Trap(i).Mon(), Trap(i).Mon()) << "made once";
    EXPECT_EQ(Trap(i).mon->Base().monName, species[i]);
    EXPECT_EQ(Trap(i).mon->Level(), game::FirstMonster::kStarterLevel);
    EXPECT_EQ(Trap(i).mon->HP(), Trap(i).mon->MaxHP());
    EXPECT_FALSE(Trap(i).hasTaken);
    EXPECT_EQ(Sprite(i), game::FirstMonster::kFullSprite);
  }
  EXPECT_TRUE(Party().empty());
}

// One scripted visit: the first answer is for the look, the second for the choice.
struct ChoiceCase {
  const char* name;
  std::deque<int> answers;
  bool taken;
};

// Declining at either question leaves the trap full and usable; yes to the choice takes it.
TEST_F(StarterFixture, OnlyYesToTheChoiceTakesTheStarter) {
  const ChoiceCase cases[] = {
      {"no look, no choice", {kNo, kNo}, false},
      {"no answer at all", {}, false},
      {"no look, chosen", {kNo, kYes}, true},
  };
  // The cases share one fixture and one trap, so the taking case has to stay last. After it the
  // party would hold one member and the declining cases would fail.
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Use(1, c.answers);
    EXPECT_EQ(Trap(1).hasTaken, c.taken) << testing::PrintToString(said);
    EXPECT_EQ(Party().size(), c.taken ? 1u : 0u);
    EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
  }
  EXPECT_EQ(Party()[0].Base().monName, "Drizzop");
  // The plain number pins the level: a changed kStarterLevel fails here, while the comparison with
  // the constant in the first test would still pass.
  EXPECT_EQ(Party()[0].Level(), 4);
  EXPECT_EQ(said.back(), game::FirstMonster::ChosenText("Drizzop"));
  EXPECT_EQ(Sprite(1), game::FirstMonster::kEmptySprite);
  EXPECT_FALSE(Trap(1).gameObject().FindChild("Zephlet")->activeSelf());
}

TEST_F(StarterFixture, AfterTheChoiceTheTakenTrapIsEmptyAndTheOthersStayClosed) {
  Use(0, {kNo, kYes});
  ASSERT_EQ(Party().size(), 1u);
  said.clear();
  // The same script took the starter a moment ago. Now a single text in said shows that neither
  // question was asked.
  Use(0, {kNo, kYes});
  EXPECT_EQ(said, std::vector<std::string>{game::FirstMonster::kEmpty});
  said.clear();
  Use(2, {kNo, kYes});
  EXPECT_EQ(said, std::vector<std::string>{game::FirstMonster::kClosed});
  EXPECT_EQ(Party().size(), 1u);
  EXPECT_FALSE(Trap(2).hasTaken);
  // The refusal sits in Take itself too, not just in the dialogue before it.
  EXPECT_FALSE(Trap(2).Take());
}

TEST_F(StarterFixture, LookingOpensTheInfoMenuAndTheChoiceWaitsForItToClose) {
  // The first kYes opens the menu and Interact waits there with the second kYes still queued. Once
  // the menu is closed, the next steps ask the choice and that answer takes the starter.
  Use(2, {kYes, kYes});
  ASSERT_NE(context.infoMenu, nullptr);
  EXPECT_TRUE(context.infoMenu->IsOpen());
  EXPECT_EQ(said.size(), 1u) << "the choice waits for the menu";
  context.infoMenu->Close();
  h.Step(5);
  EXPECT_EQ(said.at(1), game::FirstMonster::ChooseQuestion("Sproutle"));
  ASSERT_EQ(Party().size(), 1u);
  EXPECT_EQ(Party()[0].Base().monName, "Sproutle");
}

// The taken flag comes back from the map's loadables record.
TEST_F(StarterFixture, ALoadedTakenFlagEmptiesTheTrapAndClosesTheOthers) {
  Trap(0).LoadUsed(true);
  EXPECT_TRUE(context.starters->StarterTaken());
  EXPECT_EQ(Sprite(0), game::FirstMonster::kEmptySprite);
  EXPECT_FALSE(Trap(1).Take());
  // Clearing the flag opens the other traps again, so their refusal follows the current flag and
  // is not remembered.
  Trap(0).LoadUsed(false);
  EXPECT_TRUE(Trap(1).Take());
}

}  // namespace
