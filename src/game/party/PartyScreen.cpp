/*
 * Runs the party screen: it shows the members, and the game state and the open bag decide what
 * choosing one does. The world, battle and bag entries set itemBag and onWatch_ and then share
 * OpenPartyScreen. A choice ends in a cloud deposit, a battle swap, an item use or the choice
 * menu, which leads to info, switch, rename, follow and release. The index in selected ties these
 * menus together, and each step that changes the party refreshes the slots and puts the focus back
 * on one. Cancel closes the innermost menu first, and ClosePartySreen gives back the mode.
 */
#include "game/party/PartyScreen.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/battle/BattleSystem.h"
#include "game/core/GameController.h"
#include "game/items/EvolutionItem.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemSlot.h"
#include "game/items/TmItem.h"
#include "game/party/NickNameMenu.h"
#include "game/party/ReleaseMenu.h"
#include "game/party/ZephletParty.h"

namespace game {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) {
  return o && o->activeSelf();
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

bool PartyScreen::IsOpen() const {
  return Shown(screenRoot);
}

int PartyScreen::Count() const {
  return party ? static_cast<int>(party->Zephlets.size()) : 0;
}

bool PartyScreen::InState(GameState state) const {
  return controller && controller->state() == state;
}

// Checked against the present party on each call, so -1 or an index past the end gives null and
// callers can stop there.
Zephlet* PartyScreen::SelectedMember() const {
  if (!party || selected < 0 || selected >= Count()) return nullptr;
  return &party->Zephlets[static_cast<size_t>(selected)];
}

// The widgets come from the builder; without them the screen still keeps its rules.
void PartyScreen::Init() {
  for (PartyMemberUI& slot : memberSlots) slot.Show(false);
  SetShown(choiceMenu, false);
  SetShown(switchMenu, false);
}

// From free roam (the Party key) the screen owns the state; from the watch's buttons the
// watch keeps it and the screen goes back to them on closing.
void PartyScreen::OpenFromWorld() {
  // Without a controller the screen counts as opened from free roam. With one, any state other
  // than FreeRoam and TopMenu refuses to open it.
  const bool roaming = !controller || controller->state() == GameState::FreeRoam;
  if (!roaming && !InState(GameState::TopMenu)) return;
  itemBag = {};
  // On the watch it is the watch's state still, its own entry on top: the screen's cancel
  // answers Back, not the watch.
  if (controller && roaming) {
    controller->EnterMode(GameState::PartyScreen, this);
  } else if (controller) {
    controller->EnterMode(GameState::TopMenu, this, [](const ModeActions&) {});
  }
  onWatch_ = !roaming;
  OpenPartyScreen();
}

void PartyScreen::OpenForBattle() {
  itemBag = {};
  onWatch_ = false;
  CalledFrom = battle ? battle->partyScreenCalledFrom : std::nullopt;
  OpenPartyScreen();
}

void PartyScreen::OpenForItem(InventoryUI& bag) {
  // A set bag is what sends a later choice to UseBagItemOn instead of the choice menu; the other
  // two entries clear it.
  itemBag = engine::Ref<InventoryUI>(bag);
  onWatch_ = false;
  OpenPartyScreen();
  const ItemSlot* slot = bag.currSlot();
  const ItemBase* item = slot ? slot->item : nullptr;
  // An empty slot gives a null item, which both casts turn into null, so no slot message is set
  // then.
  if (auto* tm = dynamic_cast<const TmItem*>(item)) ShowIfTmIsUsable(*tm);
  if (dynamic_cast<const EvolutionItem*>(item)) CheckEvoItemSetMessage(*item);
}

void PartyScreen::OpenPartyScreen() {
  if (memberSlots.empty()) Init();
  SetPartyData();
  SetMessageText(kChoose);
  currMon.Reset();
  SetShown(screenRoot, true);
  FocusSlot(0);
}

void PartyScreen::SetPartyData() {
  const int count = Count();
  // -1 matches no slot, so no member is marked as favourite.
  const int fav = party ? party->FavMon() : -1;
  for (size_t i = 0; i < memberSlots.size(); ++i) {
    PartyMemberUI& slot = memberSlots[i];
    if (static_cast<int>(i) < count) {
      slot.SetData(party->Zephlets[i], static_cast<int>(i) == fav);
    } else {
      slot.Show(false);
    }
  }
}

void PartyScreen::RefreshPartyData() {
  SetPartyData();
}

void PartyScreen::SelectedMonster(int mon) {
  if (mon < 0 || mon >= Count()) return;
  selected = mon;
  currMon = SelectedMember();
  // The state is asked before the bag, and the choice menu is what remains. The range check above
  // also guarantees that currMon has a member behind it in these branches.
  if (InState(GameState::Cloud)) {
    Deposit(mon);
  } else if (InState(GameState::Battle)) {
    if (currMon->HP() <= 0) {
      SetMessageText(kFainted);
    } else if (battle) {
      battle->SelectPartyMember(mon);
    }
  } else if (itemBag) {
    UseBagItemOn(mon);
  } else {
    OpenChoiceMenu();
  }
}

void PartyScreen::Deposit(int index) {
  const std::string why = party->WhyCannotLeave(index);
  if (!why.empty()) {
    Say(why);
    return;
  }
  // Copied before the deposit, because afterwards the index no longer stands for this member.
  const std::string name = party->Zephlets[static_cast<size_t>(index)].GetNickName();
  party->Deposit(index);
  currMon.Reset();
  RefreshPartyData();
  FocusSlot(0);
  Say("Sent " + name + " to the cloud");
}

void PartyScreen::UseBagItemOn(int index) {
  InventoryUI* bag = itemBag.Get();
  if (!bag) return;
  const bool usedUp = bag->UseItemOnMonster(party->Zephlets[static_cast<size_t>(index)]);
  // Refreshed whatever the result, since the screen stays open unless UseItemOnMonster returns
  // true.
  RefreshPartyData();
  if (usedUp) ClosePartySreen();
}

void PartyScreen::OpenChoiceMenu() {
  if (auto* star = choiceFavStar.Get()) star->gameObject().SetActive(party->IsFavMon(selected));
  // The last member cannot be released, so the button is offered only from two members up.
  SetShown(releaseButton, Count() > 1);
  SetShown(choiceMenu, true);
  if (auto* first = firstChoice.Get()) engine().ui().SetFocus(first);
}

void PartyScreen::CloseChoiceMenu() {
  SetShown(choiceMenu, false);
  FocusSlot(selected);
}

void PartyScreen::ChoiceMenuSelection(int id) {
  Zephlet* mon = SelectedMember();
  if (!mon) return;
  // Following is a toggle, so it returns before the menu is closed and the player sees the star
  // change in place.
  if (id == 3) {
    SetFollowMon();
    return;
  }
  // Closing moves the focus to the member's slot, so it has to come before the next menu opens and
  // takes the focus for itself.
  CloseChoiceMenu();
  switch (id) {
    case 0:
      if (openInfoMenu) openInfoMenu(*mon);
      break;
    case 1:
      OpenSwitchMonMenu();
      break;
    case 2:
      OpenNickNameMenu(*mon);
      break;
    default:
      OpenRelease();
      break;
  }
}

void PartyScreen::OpenSwitchMonMenu() {
  const int count = Count();
  const int fav = party->FavMon();
  engine::UiSelectable* first = nullptr;
  for (size_t i = 0; i < switchSlots.size(); ++i) {
    PartyMemberUI& slot = switchSlots[i];
    const int k = static_cast<int>(i);
    // Slot i always stands for party index i; the selected member's own slot is hidden, not
    // skipped over. With member 0 selected, slot 1 is the first to get the focus.
    if (k >= count || k == selected) {
      slot.Show(false);
      continue;
    }
    slot.SetData(party->Zephlets[i], k == fav);
    if (!first) first = slot.button.Get();
  }
  if (auto* t = switchMessageText.Get()) t->text = "Switch with which Zephlet?";
  SetShown(switchMenu, true);
  if (first) engine().ui().SetFocus(first);
}

void PartyScreen::SwitchMon(int monID) {
  const bool swapped = party && party->SwapMembers(selected, monID);
  CloseSwitchMenu();
  if (!swapped) return;
  RefreshPartyData();
  // The selection follows the monster: after swapping 0 with 2, the one chosen at 0 is now at 2.
  selected = monID;
  FocusSlot(monID);
}

void PartyScreen::CloseSwitchMenu() {
  SetShown(switchMenu, false);
  FocusSlot(selected);
}

void PartyScreen::OpenNickNameMenu(Zephlet& mon) {
  NickNameMenu* menu = nickNameMenu.Get();
  if (!menu) return;
  engine::Ref<PartyScreen> self(*this);
  // Runs after a new name and after a no alike. NickNameMenu clears the focus when it closes, just
  // before this call, so a slot must be focused again here.
  menu->onClosed = [self](bool) {
    if (!self) return;
    self->RefreshPartyData();
    self->FocusSlot(self->selected);
  };
  menu->OpenNickNameMenu(mon);
}

void PartyScreen::SetFollowMon() {
  if (!party || !SelectedMember()) return;
  // Favourite and follower change together: choosing the favourite again clears both, and choosing
  // another member replaces both.
  if (party->IsFavMon(selected)) {
    party->SetFavMon(-1);
    RemoveFollowMon();
  } else {
    party->SetFavMon(selected);
    SummonFollowMon(selected);
  }
  if (auto* star = choiceFavStar.Get()) star->gameObject().SetActive(party->IsFavMon(selected));
  RefreshPartyData();
}

void PartyScreen::SummonFollowMon(int index) {
  if (party) party->SummonFollowMon(index);
}

void PartyScreen::RemoveFollowMon() {
  if (party) party->RemoveFollowMon();
}

void PartyScreen::OpenRelease() {
  Zephlet* mon = SelectedMember();
  ReleaseMenu* menu = releaseMenu.Get();
  if (!mon || !menu) return;
  // The party's rule is asked before the menu opens, so a refusal shows only its reason in the
  // message line.
  const std::string why = party->WhyCannotLeave(selected);
  if (!why.empty()) {
    SetMessageText(why);
    return;
  }
  engine::Ref<PartyScreen> self(*this);
  menu->onReleased = [self](int index, bool) {
    if (self) self->Released(index);
  };
  menu->OpenReleaseMenu(*mon, selected, true);
}

void PartyScreen::Released(int index) {
  if (!party || !party->ReleaseFromParty(index)) return;
  // The released index must not pass to whichever member moves into its place, so nothing is
  // selected when the screen is set up again.
  selected = -1;
  OpenPartyScreen();
}

void PartyScreen::ShowIfTmIsUsable(const TmItem& tmItem) {
  for (size_t i = 0; i < memberSlots.size() && static_cast<int>(i) < Count(); ++i)
    memberSlots[i].SetMessage(tmItem.CanBeTaught(party->Zephlets[i]) ? "ABLE!" : "NOT ABLE!");
}

void PartyScreen::CheckEvoItemSetMessage(const ItemBase& item) {
  for (size_t i = 0; i < memberSlots.size() && static_cast<int>(i) < Count(); ++i) {
    const bool can = party->Zephlets[i].CheckIfCanEvolveFromItem(item.itemName);
    memberSlots[i].SetMessage(can ? "CAN USE" : "");
  }
}

void PartyScreen::ClearMessages() {
  for (PartyMemberUI& slot : memberSlots) slot.SetMessage("");
}

void PartyScreen::SetMessageText(const std::string& message) {
  // Kept even when there is no text widget, so the last message can still be read.
  lastMessage = message;
  if (auto* t = messageText.Get()) t->text = message;
}

void PartyScreen::ClosePartySreen() {
  if (InState(GameState::Battle) && battle && battle->state == BattleState::PartyScreen) {
    // The battle decides: a fainted fighter must be replaced before the screen may close.
    battle->ClosePartyScreenOnSwap(true);
    return;
  }
  // Outside the cloud, an open info menu uses up the close and the party screen stays. In the
  // cloud state both close together.
  if (!InState(GameState::Cloud) && isInfoMenuOpen && isInfoMenuOpen()) {
    if (closeInfoMenu) closeInfoMenu();
    return;
  }
  if (closeInfoMenu && isInfoMenuOpen && isInfoMenuOpen()) closeInfoMenu();
  Hide();
  itemBag = {};
  const bool backToWatch = onWatch_;
  onWatch_ = false;
  // Opening for a battle or from the bag enters no mode here, so there is none to leave and the
  // state stays with whoever opened the screen.
  if (!controller || !controller->modes().Holds(this)) return;
  controller->LeaveMode(this);
  // Comes after LeaveMode, so this screen's entry is off before the watch takes over again.
  if (backToWatch) controller->hooks.gameWindow.backToTopMenu();
}

void PartyScreen::Hide() {
  ClearMessages();
  SetShown(choiceMenu, false);
  SetShown(switchMenu, false);
  if (auto* menu = nickNameMenu.Get(); menu && menu->IsOpen() && !menu->mon) menu->Close();
  SetShown(screenRoot, false);
  engine().ui().SetFocus(nullptr);
}

// The order matters: the menus opened from the choice menu are asked before it, and the screen
// itself closes only when none is open.
void PartyScreen::Cancel() {
  if (InState(GameState::Dialog)) return;  // the text over the screen is read first
  if (NickNameMenu* nick = nickNameMenu.Get(); nick && nick->IsOpen()) {
    nick->Decline();
  } else if (ReleaseMenu* release = releaseMenu.Get(); release && release->IsOpen()) {
    release->Close();
    FocusSlot(selected);
  } else if (Shown(switchMenu)) {
    CloseSwitchMenu();
  } else if (Shown(choiceMenu)) {
    CloseChoiceMenu();
  } else {
    ClosePartySreen();
  }
}

void PartyScreen::FocusSlot(int index) {
  // Anything outside the slots or the party falls back to the first slot: with 3 members, both -1
  // and 3 become 0. The next line covers a screen that has no slots at all.
  if (index < 0 || index >= static_cast<int>(memberSlots.size()) || index >= Count()) index = 0;
  if (index >= static_cast<int>(memberSlots.size())) return;
  if (auto* b = memberSlots[static_cast<size_t>(index)].button.Get()) engine().ui().SetFocus(b);
}

void PartyScreen::Say(std::string text) {
  SetMessageText(text);
  // Without a dialogue hook the message line alone carries the text.
  if (controller && controller->hooks.dialogue.showDialogText) StartCo(SayCo(std::move(text)));
}

// The dialogue box reads its input only in the dialogue state, and the key that closes it
// must not also choose a slot: the screen lets go of the focus until the text is read.
engine::Co PartyScreen::SayCo(std::string text) {
  engine::Ref<GameController> gc(controller);
  if (!gc) co_return;
  engine().ui().SetFocus(nullptr);
  const ModeHandle said = gc->PushMode(GameState::Dialog, this);
  co_await gc->hooks.dialogue.showDialogText(std::move(text), {});
  // The controller may go away while the text is being read, so the Ref is tested again before the
  // pushed mode is popped by its handle.
  if (!gc) co_return;
  gc->PopMode(said);
  // The focus was dropped above and returns only if the screen is still showing; a selection that
  // has left the party falls back to slot 0.
  if (IsOpen()) FocusSlot(selected);
}

}  // namespace game
