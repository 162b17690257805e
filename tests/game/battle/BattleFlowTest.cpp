/*
 * Plays battles and checks the order of their messages, their states and their results. Some tests
 * let the headless driver run a battle to its end while an agent answers the prompts; others start
 * one directly, make the selection and button calls themselves and read the messages at once,
 * mostly without stepping a frame. Where chance decides, a scripted random source takes the place
 * of the battle's own, and its numbers must be queued in the order in which the battle draws them.
 */
#include "BattleFixture.h"
#include "engine/seq/Wait.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleRules.h"
#include "game/zephlets/ConditionsDB.h"

namespace battletest {
namespace {

using game::BattleState;

class BattleFlowTest : public BattleFixture {
 protected:
  // Only the move given, so the draws of a turn are known.
  game::Zephlet WithMoves(game::Zephlet mon, std::initializer_list<const char*> moves) {
    // The condition does the work: ForgetMove(0) removes a move and gives false once none is left.
    while (mon.ForgetMove(0)) {
    }
    for (const char* m : moves) mon.LearnMove(MoveNamed(m));
    return mon;
  }
  void FightWithFirstMove() {
    // One full tap: open the move list, press the first move, let go. The turn starts on the
    // release, because a press that is held opens the details instead.
    Battle().SelectAction(0);
    Battle().MovePressed(0);
    Battle().MoveReleased();
  }
};

TEST_F(BattleFlowTest, AWildBattleRunsToItsEndAndRaisesExperience) {
  std::vector<game::Zephlet> party{Mon("Tindle", 10)};
  const auto r = driver.RunWild(party, Mon("Nibbun", 3), first, 11);
  ASSERT_TRUE(r.finished) << r.error;
  EXPECT_TRUE(r.won);
  EXPECT_FALSE(r.didRun);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.front(), "A wild Nibbun appeared");
  const int gain = game::BattleRules::ExpGain(3, Species("Nibbun").expYield, false);
  EXPECT_TRUE(Saw(r.messages, "Tindle gained " + std::to_string(gain) + " exp"));
  // A new monster starts with no experience, so its total after one win is the gain itself.
  EXPECT_EQ(party[0].Exp(), gain);
  EXPECT_EQ(Battle().state, BattleState::BattleOver);
}

TEST_F(BattleFlowTest, ATrainerSendsItsNextMonsterAfterTheQuestion) {
  std::vector<game::Zephlet> party{Mon("Tindle", 30)};
  std::vector<game::Zephlet> foes{Mon("Nibbun", 3), Mon("Pebblot", 3)};
  const auto r = driver.RunTrainer(party, foes, "Ada", first, 5);
  ASSERT_TRUE(r.finished) << r.error;
  EXPECT_TRUE(r.won);
  const std::vector<std::string> expected{
      "Ada wants to battle!", "Ada sent out Nibbun", "Go Tindle",
      "Ada is about to use Pebblot. Do you want to change Zephlets?", "Ada sent out Pebblot"};
  // Starting at -1 makes a missing first line fail as well, since IndexOf gives -1 for it and the
  // check asks for more.
  int last = -1;
  for (const std::string& line : expected) {
    const int at = IndexOf(r.messages, line);
    EXPECT_GT(at, last) << line;
    last = at;
  }
  // The last argument is true for a trainer's monster and false for a wild one.
  const int gain = game::BattleRules::ExpGain(3, Species("Nibbun").expYield, true);
  EXPECT_TRUE(Saw(r.messages, "Tindle gained " + std::to_string(gain) + " exp"));
}

// What was met is seen (the info menu's evolution line); what was not stays unseen.
TEST_F(BattleFlowTest, EveryMonsterMetInABattleIsSeen) {
  // The species are shared by this program's tests: start from none seen.
  for (const char* name : {"Nibbun", "Pebblot", "Tindle", "Mirelit"}) Species(name).hasSeen = false;
  std::vector<game::Zephlet> party{Mon("Tindle", 30)};
  std::vector<game::Zephlet> foes{Mon("Nibbun", 3), Mon("Pebblot", 3)};
  ASSERT_TRUE(driver.RunTrainer(party, foes, "Ada", first, 5).finished);
  EXPECT_TRUE(Species("Nibbun").hasSeen);
  EXPECT_TRUE(Species("Pebblot").hasSeen);
  EXPECT_TRUE(Species("Tindle").hasSeen);
  // Mirelit took no part, so this catches a battle that marks every species as seen.
  EXPECT_FALSE(Species("Mirelit").hasSeen);
}

TEST_F(BattleFlowTest, AMonsterKnockedOutByTheFirstMoverDoesNotAct) {
  // The gap of 58 levels lets Tindle strike first and win with that one hit.
  std::vector<game::Zephlet> party{Mon("Tindle", 60)};
  const auto r = driver.RunWild(party, Mon("Nibbun", 2), first, 3);
  ASSERT_TRUE(r.won) << r.error;
  EXPECT_TRUE(Saw(r.messages, "Nibbun Fainted"));
  // Searching backwards from position 0 can match only at the start of the line, so this covers
  // any move Nibbun might use.
  for (const std::string& line : r.messages)
    EXPECT_EQ(line.rfind("Nibbun used", 0), std::string::npos);
}

TEST_F(BattleFlowTest, AHigherPriorityEnemyMoveGoesFirst) {
  // The levels favour Tindle, so if it acts second the cause is the priority of Quick Dart.
  std::vector<game::Zephlet> party{WithMoves(Mon("Tindle", 20), {"Rally Cry"})};
  game::Zephlet wild = WithMoves(Mon("Pebblot", 2), {"Quick Dart"});
  Battle().StartBattle(party, std::move(wild), game::BattleTrigger::LongGrass);
  FightWithFirstMove();
  EXPECT_LT(IndexOf(Battle().messages, "Pebblot used Quick Dart"),
            IndexOf(Battle().messages, "Tindle used Rally Cry"));
}

TEST_F(BattleFlowTest, PoisonFaintThenReplacementThenTheRestOfTheTurn) {
  game::Zephlet weak = WithMoves(Mon("Tindle", 20), {"Rally Cry"});
  engine::SeededRandom r(1);
  weak.SetStatus(game::ConditionID::psn, r);
  // With 1 HP left, the poison is enough to bring Tindle down after it has used its move.
  weak.DecreaseHP(weak.MaxHP() - 1);
  // Drops what the setup left behind, so the battle starts with no status changes waiting.
  weak.StatusChanges.clear();
  // Drizzop is the only other member, and the test never calls SelectPartyMember: the replacement
  // comes in without being asked for.
  std::vector<game::Zephlet> party{std::move(weak), Mon("Drizzop", 20)};
  Battle().StartBattle(party, WithMoves(Mon("Pebblot", 2), {"Burrow Guard"}),
                       game::BattleTrigger::LongGrass);
  FightWithFirstMove();
  const auto& m = Battle().messages;
  const int used = IndexOf(m, "Tindle used Rally Cry");
  const int fainted = IndexOf(m, "Tindle Fainted");
  const int go = IndexOf(m, "Go Drizzop!");
  const int rest = IndexOf(m, "Pebblot used Burrow Guard");
  // Without this check a missing first line, at -1, would still let the next comparison pass.
  EXPECT_GE(used, 0);
  EXPECT_GT(fainted, used);
  EXPECT_GT(go, fainted);
  EXPECT_GT(rest, go);
  EXPECT_EQ(Battle().state, BattleState::ActionSelection);
  // Comparing addresses shows that the battle uses the party's own elements and not copies, so
  // damage and experience stay with the party.
  EXPECT_EQ(Battle().PlayerMon(), &party[1]);
}

TEST_F(BattleFlowTest, RunningAwayEndsTheBattleWonAndRun) {
  std::vector<game::Zephlet> party{Mon("Tindle", 30)};
  bool won = false, ran = false;
  Battle().OnBattleOver.Subscribe([&](bool w, bool d) {
    won = w;
    ran = d;
  });
  Battle().StartBattle(party, Mon("Pebblot", 2), game::BattleTrigger::LongGrass);
  Battle().SelectAction(3);
  EXPECT_TRUE(Saw(Battle().messages, "You managed to get away."));
  // Running away is reported as won with the second flag set, so a listener needs both values to
  // tell an escape from a victory.
  EXPECT_TRUE(won);
  EXPECT_TRUE(ran);
  EXPECT_EQ(Battle().state, BattleState::BattleOver);
}

TEST_F(BattleFlowTest, ASecondReleaseStartsNoSecondTurn) {
  std::vector<game::Zephlet> party{WithMoves(Mon("Tindle", 20), {"Rally Cry"})};
  Battle().StartBattle(party, WithMoves(Mon("Pebblot", 2), {"Burrow Guard"}),
                       game::BattleTrigger::LongGrass);
  Battle().MovePressed(0);  // not offered in action selection
  Battle().MoveReleased();
  EXPECT_EQ(Battle().turn, 0);
  FightWithFirstMove();
  // The turn is over and the battle is back in action selection, so this call and the four after
  // it must all be ignored.
  Battle().MoveReleased();
  Battle().MovePressed(0);
  Battle().MoveReleased();
  Battle().SelectPartyMember(0);
  Battle().ChooseMoveToForget(0);
  EXPECT_EQ(Battle().turn, 1);
  EXPECT_EQ(Battle().state, BattleState::ActionSelection);
}

TEST_F(BattleFlowTest, AHeldMoveButtonOpensTheDetailsAfterTwentyFramesAndUsesNothing) {
  std::vector<game::Zephlet> party{Mon("Tindle", 20)};
  Battle().StartBattle(party, Mon("Pebblot", 2), game::BattleTrigger::LongGrass);
  Battle().SelectAction(0);
  Battle().MovePressed(0);
  // After 19 frames the press still counts. The twentieth opens the details and clears the press,
  // so the release that follows finds nothing to use.
  h.Step(19);
  EXPECT_TRUE(Battle().movePressedDown);
  h.Step(1);
  EXPECT_FALSE(Battle().movePressedDown);
  Battle().MoveReleased();
  EXPECT_EQ(Battle().turn, 0);
  EXPECT_EQ(Battle().state, BattleState::MoveSelection);
}

TEST_F(BattleFlowTest, AnOpponentWithoutMovesUsesTheToilMove) {
  std::vector<game::Zephlet> party{WithMoves(Mon("Tindle", 20), {"Rally Cry"})};
  game::Zephlet empty = Mon("Pebblot", 2);
  while (empty.ForgetMove(0)) {
  }
  Battle().StartBattle(party, std::move(empty), game::BattleTrigger::LongGrass);
  FightWithFirstMove();
  EXPECT_TRUE(Saw(Battle().messages, "Pebblot used Desperate Lunge"));
}

TEST_F(BattleFlowTest, APartyWithNobodyStandingStartsNothing) {
  game::Zephlet down = Mon("Tindle", 5);
  down.DecreaseHP(down.MaxHP());
  std::vector<game::Zephlet> party{std::move(down)};
  int refused = 0;
  Battle().noSpots = [&] { ++refused; };
  Battle().StartBattle(party, Mon("Pebblot", 2), game::BattleTrigger::LongGrass);
  std::vector<game::Zephlet> foes{Mon("Nibbun", 2)};
  Battle().StartTrainerBattle(party, {"Ada", &foes, {}});
  // One refusal from each kind of start, and both come before the state or the messages are
  // touched.
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(Battle().state, BattleState::Start);
  EXPECT_TRUE(Battle().messages.empty());
}

// The number of checks that pass before one fails, and the line it leads to: 0 or 1 breaks free, 2
// or 3 comes close.
struct CatchCase {
  int shakes;
  const char* line;
};

TEST_F(BattleFlowTest, ACatchGivesZeroToFourShakes) {
  const CatchCase cases[] = {
      {0, "Pebblot broke free"}, {1, "Pebblot broke free"}, {2, "So close!"}, {3, "So close!"}};
  for (const CatchCase& c : cases) {
    SCOPED_TRACE(c.shakes);
    std::vector<game::Zephlet> party{WithMoves(Mon("Tindle", 20), {"Rally Cry"})};
    engine::ScriptedRandom r;
    // A 0 passes a check and 65534 fails it. For two shakes the script is 0, 0, 65534 and then 0
    // for the opponent's move.
    for (int i = 0; i < c.shakes; ++i) r.Int(0);
    r.Int(65534);  // the failing check
    r.Int(0);      // the opponent's move
    Battle().random = &r;
    Battle().catchingCards = 2;
    Battle().StartBattle(party, WithMoves(Mon("Pebblot", 2), {"Burrow Guard"}),
                         game::BattleTrigger::LongGrass);
    Battle().SelectAction(1);
    EXPECT_TRUE(Saw(Battle().messages, c.line));
    // A failed throw costs the player's action, so the opponent still gets its move.
    EXPECT_TRUE(Saw(Battle().messages, "Pebblot used Burrow Guard"));
    EXPECT_EQ(Battle().catchingCards, 1);
    EXPECT_EQ(party.size(), 1u);
    EXPECT_EQ(Battle().state, BattleState::ActionSelection);
    // The battle system outlives r, which is destroyed at the end of each pass, so the pointer has
    // to be cleared first.
    Battle().random = nullptr;
  }
}

TEST_F(BattleFlowTest, FourShakesCatchAndEndTheBattleWithoutATurn) {
  std::vector<game::Zephlet> party{Mon("Tindle", 20)};
  engine::ScriptedRandom r;
  // Four passing checks make the catch. Nothing is queued for an opponent's move, because the
  // battle ends before one is chosen.
  r.Int(0).Int(0).Int(0).Int(0);
  Battle().random = &r;
  Battle().catchingCards = 1;
  std::optional<BattleState> stateAtEnd;
  Battle().OnBattleOver.Subscribe([&](bool won, bool didRun) {
    EXPECT_TRUE(won);
    EXPECT_FALSE(didRun);
    // Stored inside the callback to show that the state is already BattleOver when listeners are
    // told, not just afterwards.
    stateAtEnd = Battle().state;
  });
  Battle().StartBattle(party, Mon("Pebblot", 2), game::BattleTrigger::LongGrass);
  Battle().SelectAction(1);
  ASSERT_EQ(party.size(), 2u);
  EXPECT_EQ(party[1].Base().monName, "Pebblot");
  EXPECT_TRUE(Saw(Battle().messages, "Player threw a CATCH CARD"));
  EXPECT_TRUE(Saw(Battle().messages, "Pebblot was caught"));
  for (const std::string& line : Battle().messages)
    EXPECT_EQ(line.rfind("Pebblot used", 0), std::string::npos);
  EXPECT_EQ(stateAtEnd, BattleState::BattleOver);
  EXPECT_EQ(Battle().state, BattleState::BattleOver);
  EXPECT_EQ(Battle().catchingCards, 0);
  Battle().random = nullptr;
}

TEST_F(BattleFlowTest, ATrainerRefusesTheCatchBeforeTheCardIsUsed) {
  std::vector<game::Zephlet> party{WithMoves(Mon("Tindle", 20), {"Rally Cry"})};
  std::vector<game::Zephlet> foes{WithMoves(Mon("Pebblot", 3), {"Burrow Guard"})};
  Battle().catchingCards = 1;
  // Selecting the bag action calls this hook, which uses the basic card at once in place of a
  // menu.
  Battle().openBag = [this] { Battle().UsedItem(Battle().basicCard); };
  Battle().StartTrainerBattle(party, {"Ada", &foes, {}});
  Battle().SelectAction(1);
  EXPECT_TRUE(Saw(Battle().messages, "You can't catch someone elses Zephlet!"));
  // The refusal keeps the card but spends the turn, so Pebblot still acts.
  EXPECT_EQ(Battle().catchingCards, 1);
  EXPECT_TRUE(Saw(Battle().messages, "Pebblot used Burrow Guard"));
  EXPECT_EQ(foes.size(), 1u);
  EXPECT_EQ(party.size(), 1u);
}

// Answers the forget list with indexes it must ignore before keeping the old moves.
class ForgetProbe final : public game::BattleAgent {
 public:
  std::vector<BattleState> statesAfterBadIndexes;

 protected:
  void ChooseAction(game::BattleSystem& b) override { b.SelectAction(0); }
  int ChooseMove(game::BattleSystem&) override { return 0; }
  int ChooseMember(game::BattleSystem&) override { return -1; }
  int ChooseForget(game::BattleSystem& b) override {
    // Four moves are known, so 0 to 3 would forget one and 4 declines. These three lie outside
    // that range and must leave the question open.
    for (int bad : {-1, 5, 99}) {
      b.ChooseMoveToForget(bad);
      statesAfterBadIndexes.push_back(b.state);
    }
    // One past the last move is the valid answer for keeping the old ones.
    return game::Zephlet::MaxNumOfMoves;
  }
};

TEST_F(BattleFlowTest, ALevelUpWithFourMovesOffersTheForgetList) {
  game::Zephlet mon =
      WithMoves(Mon("Tindle", 11), {"Swipe", "Spark Puff", "Smoke Veil", "Rally Cry"});
  // Already holding all the experience that level 12 needs, Tindle levels up with whatever this
  // battle gives.
  mon.SetExp(mon.Base().GetExpForLevel(12));
  std::vector<game::Zephlet> party{std::move(mon)};
  ForgetProbe probe;
  const auto r = driver.RunWild(party, Mon("Nibbun", 2), probe, 9);
  ASSERT_TRUE(r.won) << r.error;
  const int grew = IndexOf(r.messages, "Tindle grew to level 12!");
  const int trying = IndexOf(r.messages, "Tindle is trying to learn Cinder Lash.");
  const int chose = IndexOf(r.messages, "Tindle can learn a move, choose one to forget.");
  const int kept = IndexOf(r.messages, "Tindle did not learn Cinder Lash.");
  EXPECT_GE(grew, 0);
  EXPECT_GT(trying, grew);
  EXPECT_GT(chose, trying);
  EXPECT_GT(kept, chose);
  EXPECT_EQ(probe.statesAfterBadIndexes, std::vector<BattleState>(3, BattleState::MoveToForget));
  EXPECT_FALSE(party[0].HasMove(MoveNamed("Cinder Lash")));
  EXPECT_TRUE(party[0].didLevelLastBattle);
}

// Throws a card at every action prompt.
class CardThrower final : public game::BattleAgent {
 protected:
  void ChooseAction(game::BattleSystem& b) override { b.SelectAction(1); }
  int ChooseMove(game::BattleSystem&) override { return 0; }
  int ChooseMember(game::BattleSystem&) override { return -1; }
  int ChooseForget(game::BattleSystem&) override { return 0; }
};

TEST_F(BattleFlowTest, AWaitThatNeverEndsIsReportedAsADeadlock) {
  std::vector<game::Zephlet> party{Mon("Tindle", 20)};
  // The question for a nickname follows a catch. Its wait can never end, so the driver has to give
  // up and report it instead of looping forever.
  Battle().askNickname = [](std::string) -> engine::CoOf<std::string> {
    auto never = [] { return false; };
    co_await engine::WaitUntil(never);
    co_return std::string();
  };
  engine::ScriptedRandom r;
  r.Int(0).Int(0).Int(0).Int(0);
  Battle().random = &r;
  Battle().catchingCards = 1;
  CardThrower thrower;
  const auto result = driver.RunWild(party, Mon("Pebblot", 2), thrower, 1);
  EXPECT_FALSE(result.finished);
  // The error names the state in which the battle got stuck.
  EXPECT_EQ(result.error, "deadlock in Busy");
}

TEST_F(BattleFlowTest, TheExperienceBarIsAFraction) {
  game::Zephlet mon = Mon("Tindle", 5);
  const int next = mon.Base().GetExpForLevel(6);
  // The division rounds down, so the expected fraction is worked out from the rounded number and
  // not taken as 0.5.
  mon.SetExp(next / 2);
  EXPECT_NEAR(game::BattleHud::NormalizedExp(mon), static_cast<float>(next / 2) / next, 1e-6);
  // Guards against a bar near 0, which would fill nothing although half the experience is there.
  EXPECT_GT(game::BattleHud::NormalizedExp(mon), 0.4f);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// Mixed wild and trainer battles answered at random all end, and the same seeds give the
// same lines (level-ups mid-turn, replacements and questions included).
TEST_F(BattleFlowTest, RandomBattlesAllEndAndRepeatExactly) {
  // The agent and the maker are created inside with fixed seeds, so both runs begin alike. The
  // driver is shared by all the battles, so anything one battle leaves behind that alters a later
  // one breaks the equality.
  auto runAll = [this] {
    game::RandomAgent agent(42);
    engine::SeededRandom maker(7);
    std::vector<std::string> lines;
    const int species = Db().SpeciesCount();
    for (int i = 0; i < 300; ++i) {
      auto make = [&](int k, int level) {
        return game::Zephlet::Create(*Db().Species(k % species), level, maker);
      };
      // A braced list is evaluated from left to right, so the draws from maker come in a fixed
      // order. For i = 29 the levels are 34 and 13.
      std::vector<game::Zephlet> party{make(i * 7, 5 + i % 30), make(i * 3, 4 + i % 20)};
      game::HeadlessBattle::Result r;
      // One battle in four is against a trainer, 75 of the 300.
      if (i % 4 == 0) {
        std::vector<game::Zephlet> foes{make(i * 5, 3 + i % 25), make(i * 11, 3 + i % 25)};
        r = driver.RunTrainer(party, foes, "Ada", agent, static_cast<uint64_t>(i));
      } else {
        r = driver.RunWild(party, make(i, 2 + i % 30), agent, static_cast<uint64_t>(i));
      }
      EXPECT_TRUE(r.finished) << i << ": " << r.error;
      lines.insert(lines.end(), r.messages.begin(), r.messages.end());
    }
    return lines;
  };
  const std::vector<std::string> once = runAll();
  EXPECT_EQ(runAll(), once);
}

}  // namespace
}  // namespace battletest
