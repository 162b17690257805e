/*
 * Runs a battle from its start to the player's choice and hands the chosen action to RunTurns. A
 * start method checks that a fight is possible, Begin resets what the last battle left, and a
 * timed sequence brings the fighters out and ends in ActionSelection. From then on the interface
 * calls in, and each input method first checks `state`, so a call at the wrong moment does
 * nothing. The units point at monsters inside playerParty, wildMon or trainer.party, so these must
 * stay in place while a battle runs. Stage, dialogue box and HUDs are optional.
 */
#include "game/battle/BattleSystem.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleStage.h"
#include "game/core/Directions.h"
#include "game/zephlets/ConditionsDB.h"

namespace game {

namespace {

// Twenty additions of 0.05 may end a hair below 1, so the hold counts as done from 0.9999, on the
// twentieth Update and not the twenty-first.
constexpr float kHoldDone = 1.f - 1e-4f;  // twenty steps of 0.05 in floats
const engine::Vec2 kHeadlessPlayerSpot{0, 0};
const engine::Vec2 kHeadlessEnemySpot{3, 0};

}  // namespace

engine::Random& BattleSystem::Rng() {
  return random ? *random : engine().random();
}

// Gives the lowest index with HP above zero, or -1 for an empty or wholly fainted party. Callers
// cast the result to size_t, where -1 would become a huge index, so that case has to be ruled out
// beforehand.
int BattleSystem::FirstHealthy(const std::vector<Zephlet>& party) {
  for (size_t i = 0; i < party.size(); ++i)
    if (party[i].HP() > 0) return static_cast<int>(i);
  return -1;
}

// Finds the fighter by address, not by value, so two members of the same species and level are
// told apart. This works only while the player's unit points into playerParty itself; a copy of
// the monster would give -1.
int BattleSystem::PlayerMonIndex() const {
  if (!playerParty || !PlayerMon()) return -1;
  const Zephlet* mon = PlayerMon();
  for (size_t i = 0; i < playerParty->size(); ++i)
    if (&(*playerParty)[i] == mon) return static_cast<int>(i);
  return -1;
}

// States not listed, such as Busy and RunningTurn, count as not waiting. A new state that offers
// the player a choice has to be added here, or it falls to the default.
bool BattleSystem::WaitsForPlayer() const {
  switch (state) {
    case BattleState::ActionSelection:
    case BattleState::MoveSelection:
    case BattleState::PartyScreen:
    case BattleState::AboutToUse:
    case BattleState::MoveToForget:
    case BattleState::Bag:
      return true;
    default:
      return false;
  }
}

engine::Co BattleSystem::Pause(float seconds) {
  if (instant || seconds <= 0) co_return;
  co_await engine::WaitSeconds(seconds);
}

engine::Co BattleSystem::PauseReal(float seconds) {
  if (instant || seconds <= 0) co_return;
  co_await engine::WaitRealSeconds(seconds);
}

// By number, not by reference: the list of lines may grow while this one types.
engine::Co BattleSystem::TypeLine(size_t index) {
  BattleDialogueBox* box = dialogBox.Get();
  // Headless battles stop here, but the line is already kept, since ShowMessage and ShowQueued add
  // it to `messages` before they call this.
  if (instant || !box) co_return;
  box->EnableDialogText(true);
  co_await box->TypeDialog(messages[index]);
  // The box is looked up again because it may have gone while the line was typing.
  if (dialogBox) dialogBox->SetDialog("");
}

engine::Co BattleSystem::ShowQueued(Zephlet& mon) {
  while (!mon.StatusChanges.empty()) {
    const size_t index = messages.size();
    messages.Add({mon.StatusChanges.front()});
    mon.StatusChanges.pop_front();
    co_await TypeLine(index);
  }
}

// The units, HUDs, box and stage hold copies of these settings, so a change to either field during
// a battle does not reach them until this runs again.
void BattleSystem::ApplySpeed() {
  for (BattleUnit* u : {&playerUnit, &enemyUnit}) {
    u->engine = &engine();
    u->speedMultiplier = speedMultiplier;
    u->instant = instant;
    if (BattleHud* h = u->Hud()) {
      h->speedMultiplier = speedMultiplier;
      h->instant = instant;
    }
  }
  if (dialogBox) dialogBox->speedMultiplier = speedMultiplier;
  if (stage) stage->speedMultiplier = speedMultiplier;
}

// Must run before either unit is set up, since the reserve below can itself move the party's
// monsters. With three members it makes room for a fourth, and adding that one later leaves the
// first three where they are. The battle's own sequence is started after this, because StopOwnedBy
// would end one started earlier.
void BattleSystem::Begin(std::vector<Zephlet>& party) {
  askingNickname = false;  // a question cut short by an earlier battle's end
  // A turn of the last battle may still wait for a state that will never come back to it.
  engine().scheduler().StopOwnedBy(this);
  ConditionsDB::Conditions();  // built now, not at the first weather move of some battle
  playerParty = &party;
  // A caught monster joins this list during the battle: no reallocation under the units.
  party.reserve(party.size() + 1);
  messages.clear();
  madeObjects_.clear();
  playerObject_.Reset();
  followerFighting_ = false;
  turn = 0;
  didCatchMon = false;
  movePressedDown = false;
  partyScreenCalledFrom.reset();
  state = BattleState::Start;
  active = true;
  ApplySpeed();
}

void BattleSystem::StartBattle(std::vector<Zephlet>& party, Zephlet mon, BattleTrigger) {
  // wildMon is replaced only once a spot is found, so a refused start leaves the old monster as it
  // was.
  const std::optional<engine::Vec2> spot = WildSpot(party);
  if (!spot) return;
  wildMon = std::move(mon);
  BeginWild(party, *spot);
}

void BattleSystem::StartWildBattle(std::vector<Zephlet>& party, const ZephletBase& species,
                                   int level, engine::Random& random, std::string_view catchDate,
                                   BattleTrigger trigger) {
  // The monster of a running battle is never made over under it.
  if (active || !wildMon) {
    StartBattle(party, Zephlet::CreateNew(species, level, random, std::string(catchDate)), trigger);
    return;
  }
  // Made before the spot is looked for, as a new monster is: the draws keep their order.
  wildMon->Renew(species, level, random, catchDate);
  // A refusal here leaves wildMon already made over, unlike one in StartBattle.
  if (const std::optional<engine::Vec2> spot = WildSpot(party)) BeginWild(party, *spot);
}

// Where the wild monster stands, or none (told to the no-spots hook) when it cannot start.
std::optional<engine::Vec2> BattleSystem::WildSpot(const std::vector<Zephlet>& party) {
  // Reset ahead of the checks, so even a refused start drops the last battle's lines.
  state = BattleState::Start;
  messages.clear();
  if (FirstHealthy(party) < 0) {
    engine().log().Info("No Zephlet able to battle");
    noSpots();
    return std::nullopt;
  }
  // Without a stage, or without a player on it, the fixed spot holds, so only a staged search can
  // come back empty.
  std::optional<engine::Vec2> spot = kHeadlessEnemySpot;
  if (stage && stage->player) spot = stage->FindWildSpot();
  if (!spot) {
    engine().log().Info("No spots to spawn");
    noSpots();
  }
  return spot;
}

// Expects wildMon to be filled and WildSpot to have accepted the party. The spot travels to
// NewBattleCo in enemyUnit.originalPos.
void BattleSystem::BeginWild(std::vector<Zephlet>& party, engine::Vec2 spot) {
  Begin(party);
  playMusic("music_battle_wild");
  isTrainerBattle = false;
  trainer = {};
  wildMon->Heal();
  enemyUnit.originalPos = spot;
  StartCo(NewBattleCo());
}

void BattleSystem::StartTrainerBattle(std::vector<Zephlet>& party, BattleOpponent opponent) {
  state = BattleState::Start;
  messages.clear();
  // Both parties need a monster with HP left, because SetupBattle uses the result of FirstHealthy
  // as an index unchecked. The null test has to come before the opponent's party is dereferenced.
  // A refusal goes through the same noSpots hook as in a wild battle.
  if (FirstHealthy(party) < 0 || !opponent.party || FirstHealthy(*opponent.party) < 0) {
    engine().log().Info("No Zephlet able to battle");
    noSpots();
    return;
  }
  Begin(party);
  playMusic("music_battle_trainer");
  isTrainerBattle = true;
  wildMon.reset();
  trainer = std::move(opponent);
  StartCo(SetupBattle());
}

engine::Co BattleSystem::NewBattleCo() {
  BattleStage* st = stage.Get();
  if (!st || instant) {
    // Which monster fights and whether the follower stays hold without the walk.
    co_await BringOutPlayerMon(kHeadlessPlayerSpot, kHeadlessEnemySpot);
    co_await SetupBattle();
    co_return;
  }
  const engine::Vec2 playerPos = st->PlayerPos();
  const engine::Vec2 enemySpot = enemyUnit.originalPos;
  // The interface opens once the camera has arrived; the HUDs grow in at the set-up.
  if (dialogBox) dialogBox->EnableDialogText(false);
  for (BattleUnit* u : {&playerUnit, &enemyUnit})
    if (BattleHud* h = u->Hud()) h->gameObject().localScale = {0, 0};
  co_await st->Exclaim(playerPos);
  engine::GameObject& enemy = st->MakeMonObject(*wildMon, enemySpot, playerPos, false);
  // The enemy's figure is stored before the player's monster is brought out, because SetupBattle
  // takes the first entry as the enemy's.
  madeObjects_.emplace_back(enemy);
  st->Puff(enemySpot);
  const FacingDirection dir = Helpers::GetFacingDirection(playerPos, enemySpot);
  st->FacePlayer(enemySpot);
  engine::Vec2 mySpot = st->PlayerMonSpot(dir);
  co_await BringOutPlayerMon(mySpot, enemySpot);
  co_await st->FocusCamera(mySpot, enemySpot);
  co_await SetupBattle();
}

// Binds both units to their monsters, shows the opening lines and ends by offering the actions. A
// staged wild battle arrives with its figures made; a trainer battle starts with an empty
// madeObjects_ and makes them here, between the lines.
engine::Co BattleSystem::SetupBattle() {
  playerUnit.isPlayerUnit = true;
  enemyUnit.isPlayerUnit = false;
  playerUnit.ClearHud();
  enemyUnit.ClearHud();
  if (dialogBox) {
    dialogBox->EnableActionSelector(false);
    dialogBox->EnableChoiceBox(false);
  }
  escapeAttemps = 0;
  field = Field{};
  const bool staged = stage && !instant;
  engine::GameObject* enemyObj = madeObjects_.empty() ? nullptr : madeObjects_.front().Get();
  engine::GameObject* playerObj = playerObject_.Get();
  Zephlet& first = (*playerParty)[static_cast<size_t>(FirstHealthy(*playerParty))];
  if (!isTrainerBattle) {
    playerUnit.Setup(first, playerObj);
    enemyUnit.Setup(*wildMon, enemyObj);
    co_await ShowMessage("A wild ", wildMon->GetNickName(), " appeared");
  } else {
    // Both panels from the first line: the player's fighter is known before it comes out.
    playerUnit.Setup(first, nullptr);
    co_await ShowMessage(trainer.trainerName, " wants to battle!");
    Zephlet& foe = (*trainer.party)[static_cast<size_t>(FirstHealthy(*trainer.party))];
    // Figures need a running stage, the trainer's object and a player on the map. If one is
    // lacking, the same lines are shown and the headless spots are used.
    const bool onMap = staged && trainer.object && stage->player;
    engine::Vec2 side{};
    engine::Vec2 mineOut{};
    if (onMap) stage->FacePlayer(trainer.object->Position());
    if (onMap) {
      // With the trainer at x 0 and the player at x 1 on one row, the two are across from each
      // other, so both monsters go one tile down. The trainer's then stands at x 0 and the
      // player's one further out at x 2, which leaves x 1 free.
      const engine::Vec2 at = trainer.object->Position();
      // Both monsters stand one tile to the side of their owners, facing each other.
      const FacingDirection towards = Helpers::GetFacingDirection(at, stage->PlayerPos());
      const bool across = towards == FacingDirection::Left || towards == FacingDirection::Right;
      side = Helpers::GetPosFacingDirection(across ? FacingDirection::Down : FacingDirection::Right,
                                            1);
      // The player's fighter stands one tile further out: a free tile between the two.
      mineOut =
          Helpers::GetPosFacingDirection(Helpers::GetFacingDirection(at, stage->PlayerPos()), 1);
      engine::GameObject& e = stage->MakeMonObject(foe, at + side, stage->PlayerPos() + side, true);
      madeObjects_.emplace_back(e);
      co_await stage->ThrowIn(engine::Ref<engine::GameObject>(e), at, at + side);
      enemyObj = &e;
    }
    enemyUnit.Setup(foe, enemyObj);
    co_await ShowMessage(trainer.trainerName, " sent out ", foe.GetNickName());
    if (onMap && enemyObj) {
      co_await BringOutPlayerMon(stage->PlayerPos() + side + mineOut, enemyObj->Position());
      playerObj = playerObject_.Get();
      if (playerObj) co_await stage->FocusCamera(playerObj->Position(), enemyObj->Position());
    } else {
      co_await BringOutPlayerMon(kHeadlessPlayerSpot, kHeadlessEnemySpot);
    }
    // Setup ran without a figure so the panel could show early; the unit gets it now that the
    // fighter is out, or null if none was made.
    playerUnit.SetFigure(playerObj);
    co_await ShowMessage("Go ", first.GetNickName());
  }
  if (dialogBox) dialogBox->SetMoveNames(first.Moves());
  ActionSelection();
}

void BattleSystem::ActionSelection() {
  state = BattleState::ActionSelection;
  if (!dialogBox) return;
  dialogBox->EnableDialogText(true);
  dialogBox->SetDialog("Choose an action");
  dialogBox->EnableActionSelector(true);
}

void BattleSystem::MoveSelectionRefresh() {
  if (dialogBox && PlayerMon()) dialogBox->SetMoveNames(PlayerMon()->Moves());
}

void BattleSystem::RunTurnsNow(BattleAction action) {
  StartCo(RunTurns(action));
}

// Actions 0, 1 and 2 are moves, bag and party; any other number tries to run.
void BattleSystem::SelectAction(int action) {
  if (state != BattleState::ActionSelection || !PlayerMon()) return;
  if (action == 0) {
    MoveSelectionRefresh();
    bool anyPP = false;
    for (const Move& m : PlayerMon()->Moves()) anyPP = anyPP || m.PP() > 0;
    if (!anyPP) {
      // With no PP left there is nothing to pick, so the turn starts at once with -1, which is no
      // slot in the move list. A monster without moves takes this path too.
      currMove = -1;
      if (dialogBox) dialogBox->EnableActionSelector(false);
      RunTurnsNow(BattleAction::Move);
      return;
    }
    state = BattleState::MoveSelection;
    if (dialogBox) {
      dialogBox->EnableActionSelector(false);
      dialogBox->EnableMoveSelector(true);
    }
  } else if (action == 1) {
    // Set before the bag opens, because UsedItem and ClosedInventoryMenu accept only this state
    // and may be called from right here. Without a bag, a wild battle throws basicCard while
    // catchingCards lasts; otherwise the actions come straight back.
    state = BattleState::Bag;
    // The bag takes the actions' place; closing it shows them again.
    if (dialogBox) dialogBox->EnableActionSelector(false);
    if (openBag) {
      openBag();
    } else if (catchingCards > 0 && !isTrainerBattle) {
      UsedItem(basicCard);
    } else {
      ClosedInventoryMenu(false);
    }
  } else if (action == 2) {
    OpenPartyScreen();
  } else {
    RunTurnsNow(BattleAction::Run);
  }
}

// Only notes the press, since a hold shows details and a short press uses the move. A move without
// PP is let through, so its details can still be read.
void BattleSystem::MovePressed(int moveNumber) {
  if (state != BattleState::MoveSelection || movePressedDown || !PlayerMon()) return;
  if (moveNumber < 0 || moveNumber >= static_cast<int>(PlayerMon()->Moves().size())) return;
  moveNum = moveNumber;
  movePressedTime = 0;
  movePressedDown = true;
}

// Counts calls, not seconds. Once the hold is done movePressedDown is cleared, which makes the
// later release do nothing, so a long press does not also use the move.
void BattleSystem::Update() {
  if (!movePressedDown) return;
  movePressedTime += kHoldStep;
  if (movePressedTime < kHoldDone) return;
  movePressedDown = false;
  if (dialogBox && PlayerMon())
    dialogBox->ShowMoveDetails(&PlayerMon()->Moves()[static_cast<size_t>(moveNum)]);
}

void BattleSystem::ClearUnits() {
  playerUnit.Clear();
  enemyUnit.Clear();
}

void BattleSystem::MoveReleased() {
  if (state != BattleState::MoveSelection || !movePressedDown) return;
  movePressedDown = false;
  if (movePressedTime >= kHoldDone || !PlayerMon()) return;
  // The state stays MoveSelection, so the player can press another move.
  if (PlayerMon()->Moves()[static_cast<size_t>(moveNum)].PP() <= 0) return;
  currMove = moveNum;
  if (dialogBox) dialogBox->EnableMoveSelector(false);
  RunTurnsNow(BattleAction::Move);
}

void BattleSystem::ExitMoveSelection() {
  if (state != BattleState::MoveSelection) return;
  // Otherwise a button still held would go on counting and open the details after the player has
  // left.
  movePressedDown = false;
  state = BattleState::ActionSelection;
  if (dialogBox) {
    dialogBox->EnableMoveSelector(false);
    dialogBox->EnableActionSelector(true);
  }
}

// Without a party screen the next healthy member after the fighting one is chosen.
void BattleSystem::OpenPartyScreen() {
  // Noted before `state` changes: it later decides whether a switch takes up the turn and whether
  // the trainer's next monster still has to come out.
  partyScreenCalledFrom = state;
  state = BattleState::PartyScreen;
  if (openPartyScreen) {
    openPartyScreen();
    return;
  }
  // Goes round the party from the fighter. With four members and the fighter at 2 it tries 3, 0
  // and 1, then skips 2 itself; an index of -1 makes it try 0 to 3.
  const int current = PlayerMonIndex();
  const int count = static_cast<int>(playerParty->size());
  for (int k = 1; k <= count; ++k) {
    const int i = (current + k) % count;
    if (i != current && (*playerParty)[static_cast<size_t>(i)].HP() > 0) {
      SelectPartyMember(i);
      return;
    }
  }
  ClosePartyScreenOnSwap(true);
}

// A refused pick returns with the state still PartyScreen, so the player can choose again. The
// index is left in switchMon because RunTurnsNow takes only the action.
void BattleSystem::SelectPartyMember(int mon) {
  if (state != BattleState::PartyScreen || !playerParty) return;
  if (mon < 0 || mon >= static_cast<int>(playerParty->size())) return;
  Zephlet& chosen = (*playerParty)[static_cast<size_t>(mon)];
  switchMon = mon;
  if (chosen.HP() <= 0) {
    partyScreenMessage("Zephlet is fainted...");
    return;
  }
  if (&chosen == PlayerMon()) {
    partyScreenMessage("Zephlet is on the field");
    return;
  }
  closePartyScreen();
  // From the action menu the switch is the player's action for this turn. From elsewhere it runs
  // at once, outside RunTurns, and Busy shuts out input meanwhile.
  if (partyScreenCalledFrom == BattleState::ActionSelection) {
    partyScreenCalledFrom.reset();
    RunTurnsNow(BattleAction::SwitchMon);
  } else {
    state = BattleState::Busy;
    const bool aboutToUse = partyScreenCalledFrom == BattleState::AboutToUse;
    partyScreenCalledFrom.reset();
    StartCo(SwitchMonCo(mon, aboutToUse));
  }
}

// Leaves the screen without a switch; a false argument is ignored. While the fighter is fainted
// the screen stays, since a healthy member has to be picked.
void BattleSystem::ClosePartyScreenOnSwap(bool didChoose) {
  if (state != BattleState::PartyScreen || !didChoose) return;
  if (PlayerMon() && PlayerMon()->HP() <= 0) {
    partyScreenMessage("You have to choose a Zephlet to continue");
    return;
  }
  closePartyScreen();
  const bool aboutToUse = partyScreenCalledFrom == BattleState::AboutToUse;
  partyScreenCalledFrom.reset();
  if (aboutToUse) {
    StartCo(SendNextTrainerMon());
  } else {
    ActionSelection();
  }
}

engine::Co BattleSystem::SwitchMonCo(int index, bool isTrainerAboutToUse) {
  if (dialogBox) dialogBox->EnableActionSelector(false);
  Zephlet& next = (*playerParty)[static_cast<size_t>(index)];
  // A fainted monster is not called back; it has no line and no recall animation.
  if (Zephlet* old = PlayerMon(); old && old->HP() > 0) {
    co_await ShowMessage("Come back ", old->GetNickName());
    co_await playerUnit.PlayRecallAnimation();
  }
  engine::GameObject* obj = nullptr;
  // Worked out before DropPlayerObject, as the test looks at the figure about to be dropped.
  const bool staged = stage && !instant && playerUnit.monster;
  DropPlayerObject();
  if (staged) {
    const engine::Vec2 spot = playerUnit.originalPos;
    engine::GameObject* foe = enemyUnit.monster.Get();
    engine::GameObject& made = stage->MakeMonObject(next, spot, foe ? foe->Position() : spot, true);
    madeObjects_.emplace_back(made);
    co_await stage->ThrowIn(engine::Ref<engine::GameObject>(made), stage->PlayerPos(), spot);
    obj = &made;
  }
  playerUnit.Setup(next, obj);
  MoveSelectionRefresh();
  co_await ShowMessage("Go ", next.GetNickName(), "!");
  if (isTrainerAboutToUse) {
    co_await SendNextTrainerMon();
  } else {
    state = BattleState::RunningTurn;
  }
}

engine::Co BattleSystem::SendNextTrainerMon() {
  state = BattleState::Busy;
  // Party order decides who is next, so the fainted monster must already be at zero HP here.
  const int next = FirstHealthy(*trainer.party);
  if (next < 0) co_return;
  Zephlet& mon = (*trainer.party)[static_cast<size_t>(next)];
  engine::GameObject* obj = nullptr;
  if (stage && !instant && enemyUnit.monster) {
    const engine::Vec2 spot = enemyUnit.originalPos;
    engine::GameObject& made = stage->MakeMonObject(mon, spot, stage->PlayerPos(), true);
    PutAwayFighter(*enemyUnit.monster);
    madeObjects_.emplace_back(made);
    const engine::Vec2 from = trainer.object ? trainer.object->Position() : spot;
    co_await stage->ThrowIn(engine::Ref<engine::GameObject>(made), from, spot);
    obj = &made;
  }
  enemyUnit.Setup(mon, obj);
  co_await ShowMessage(trainer.trainerName, " sent out ", mon.GetNickName());
  state = BattleState::RunningTurn;
}

engine::Co BattleSystem::AboutToUseCo(int next) {
  state = BattleState::Busy;
  const Zephlet& mon = (*trainer.party)[static_cast<size_t>(next)];
  co_await ShowMessage(trainer.trainerName, " is about to use ", mon.GetNickName(),
                       ". Do you want to change Zephlets?");
  // Set only after the question has been typed, so an answer given earlier is ignored by
  // ChooseNextMonTrainerBattle.
  state = BattleState::AboutToUse;
  if (dialogBox) dialogBox->EnableChoiceBox(true);
}

void BattleSystem::ChooseNextMonTrainerBattle(bool didChange) {
  if (state != BattleState::AboutToUse) return;
  if (dialogBox) dialogBox->EnableChoiceBox(false);
  if (didChange) {
    OpenPartyScreen();
  } else {
    StartCo(SendNextTrainerMon());
  }
}

void BattleSystem::UsedItem(BattleItem item) {
  if (state != BattleState::Bag) return;
  // Leaving Bag before closeBag runs means that a second item, or a ClosedInventoryMenu call made
  // while closing, is ignored.
  state = BattleState::Busy;
  closeBag();
  if (dialogBox) dialogBox->EnableActionSelector(false);
  StartCo(UsedItemCo(std::move(item)));
}

engine::Co BattleSystem::UsedItemCo(BattleItem item) {
  if (item.isCatchingCard) {
    co_await ThrowCIMCard(item);
  } else {
    if (BattleHud* h = playerUnit.Hud()) h->UpdateHP();
    co_await ShowMessage(item.itemName, " used on ", PlayerMon()->GetNickName());
  }
  // A catch ends the battle; no turn follows it.
  if (state == BattleState::BattleOver) co_return;
  // Using an item is the player's action, so a card that fails to catch still costs the turn.
  co_await RunTurns(BattleAction::UseItem);
}

void BattleSystem::ClosedInventoryMenu(bool) {
  if (state != BattleState::Bag) return;
  ActionSelection();
}

}  // namespace game
