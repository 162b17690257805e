/*
 * Plays a battle without a person at the controls. Answer reads the battle's state, asks one of
 * the virtual Choose methods for a decision and hands it back through the battle's own input
 * calls, one prompt per call. The agents differ just in those decisions. From ChooseMove and
 * ChooseMember, -1 means there is nothing to pick, and Answer then backs out of that screen.
 */
#include "game/battle/BattleAgent.h"

#include <vector>

#include "game/battle/BattleSystem.h"

namespace game {

namespace {

enum Action { kFight = 0, kBag = 1, kParty = 2, kRun = 3 };

// Gives positions in Moves(), not a packed numbering: PP of 0, 5 and 3 yields {1, 2}. Without a
// player monster the list is empty.
std::vector<int> UsableMoves(const BattleSystem& battle) {
  std::vector<int> out;
  if (const Zephlet* mon = battle.PlayerMon()) {
    for (size_t i = 0; i < mon->Moves().size(); ++i)
      if (mon->Moves()[i].PP() > 0) out.push_back(static_cast<int>(i));
  }
  return out;
}

// The monster now fighting is left out by address, not by value, so a second one with equal data
// still counts as a target.
std::vector<int> SwitchTargets(const BattleSystem& battle) {
  std::vector<int> out;
  if (!battle.playerParty) return out;
  const std::vector<Zephlet>& party = *battle.playerParty;
  for (size_t i = 0; i < party.size(); ++i)
    if (party[i].HP() > 0 && &party[i] != battle.PlayerMon()) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace

void BattleAgent::Answer(BattleSystem& battle) {
  switch (battle.state) {
    case BattleState::ActionSelection:
      ChooseAction(battle);
      break;
    case BattleState::MoveSelection: {
      const int move = ChooseMove(battle);
      if (move < 0) {
        battle.ExitMoveSelection();
        break;
      }
      battle.MovePressed(move);
      battle.MoveReleased();
      break;
    }
    case BattleState::PartyScreen: {
      const int member = ChooseMember(battle);
      if (member < 0) {
        battle.ClosePartyScreenOnSwap(true);
      } else {
        battle.SelectPartyMember(member);
      }
      break;
    }
    case BattleState::AboutToUse:
      battle.ChooseNextMonTrainerBattle(false);
      break;
    case BattleState::MoveToForget:
      battle.ChooseMoveToForget(ChooseForget(battle));
      break;
    case BattleState::Bag:
      if (!battle.chooseCardInBag()) battle.ClosedInventoryMenu(false);
      break;
    default:
      break;
  }
}

// The seed matters for "random" alone, whose choices are drawn from it.
std::unique_ptr<BattleAgent> BattleAgent::Make(std::string_view kind, uint64_t seed) {
  if (kind == "first") return std::make_unique<FirstMoveAgent>();
  if (kind == "random") return std::make_unique<RandomAgent>(seed);
  return nullptr;
}

// A card in the bag means the tester wants a catch: in a wild battle, fight until the
// opponent is down to half its HP (a full one mostly breaks free), then throw.
void FirstMoveAgent::ChooseAction(BattleSystem& battle) {
  const Zephlet* enemy = battle.EnemyMon();
  // Doubling avoids the rounding of an integer half: with 31 max HP, 15 counts as weak (30 <= 31)
  // and 16 does not.
  const bool weak = enemy && enemy->HP() * 2 <= enemy->MaxHP();
  const bool catchIt = !battle.isTrainerBattle && weak && battle.HasCatchingCard();
  battle.SelectAction(catchIt ? kBag : kFight);
}

int FirstMoveAgent::ChooseMove(BattleSystem& battle) {
  // The first with PP, found without a list: the agent answers every turn of a long run.
  if (const Zephlet* mon = battle.PlayerMon()) {
    for (size_t i = 0; i < mon->Moves().size(); ++i)
      if (mon->Moves()[i].PP() > 0) return static_cast<int>(i);
  }
  return -1;
}

int FirstMoveAgent::ChooseForget(BattleSystem&) {
  return 0;  // the oldest move makes room
}

int FirstMoveAgent::ChooseMember(BattleSystem& battle) {
  const std::vector<int> members = SwitchTargets(battle);
  return members.empty() ? -1 : members.front();
}

void RandomAgent::ChooseAction(BattleSystem& battle) {
  // Repeated entries act as weights. In a wild battle with a switch target and a card, the list
  // has six entries: fighting gets 3/6 and the others 1/6 each.
  std::vector<int> choices{kFight, kFight, kFight};
  if (!battle.isTrainerBattle) choices.push_back(kRun);
  if (!SwitchTargets(battle).empty()) choices.push_back(kParty);
  if (!battle.isTrainerBattle && battle.HasCatchingCard()) choices.push_back(kBag);
  battle.SelectAction(
      choices[static_cast<size_t>(random_.Range(0, static_cast<int>(choices.size())))]);
}

int RandomAgent::ChooseMove(BattleSystem& battle) {
  const std::vector<int> moves = UsableMoves(battle);
  // An empty list must leave before the draw, since there would be no element to index.
  if (moves.empty()) return -1;
  return moves[static_cast<size_t>(random_.Range(0, static_cast<int>(moves.size())))];
}

int RandomAgent::ChooseForget(BattleSystem&) {
  // The upper end of Range is excluded, so the + 1 lets the result reach MaxNumOfMoves itself.
  return random_.Range(0, Zephlet::MaxNumOfMoves + 1);
}

int RandomAgent::ChooseMember(BattleSystem& battle) {
  const std::vector<int> members = SwitchTargets(battle);
  if (members.empty()) return -1;
  return members[static_cast<size_t>(random_.Range(0, static_cast<int>(members.size())))];
}

}  // namespace game
