#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/battle/BattleState.h"
#include "game/core/GameState.h"
#include "game/party/PartyMemberUI.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiSelectable;
class UiText;
}  // namespace engine

namespace game {

class BattleSystem;
class GameController;
class InventoryUI;
class ItemBase;
class NickNameMenu;
class ReleaseMenu;
class TmItem;
class Zephlet;
class ZephletParty;

// The party screen: the members' slots and what can be done with one (info, switch,
// nickname, favourite, release). It also chooses a member for the battle, for the bag's item
// and for depositing at a storage terminal, by the game's state when a member is chosen.
class PartyScreen : public engine::Component {
 public:
  static constexpr const char* kChoose = "Choose a Zephlet";
  static constexpr const char* kFainted = "You can't send out a fainted monster. Choose another.";

  engine::Ref<ZephletParty> party;
  engine::Ref<BattleSystem> battle;
  GameController* controller = nullptr;
  engine::Ref<engine::GameObject> screenRoot;
  std::vector<PartyMemberUI> memberSlots;
  std::vector<PartyMemberUI> switchSlots;
  engine::Ref<engine::GameObject> choiceMenu;
  engine::Ref<engine::GameObject> switchMenu;
  engine::Ref<engine::GameObject> releaseButton;
  engine::Ref<engine::UiImage> choiceFavStar;
  engine::Ref<engine::UiSelectable> firstChoice;
  engine::Ref<engine::UiText> messageText;
  engine::Ref<engine::UiText> switchMessageText;
  engine::Ref<NickNameMenu> nickNameMenu;
  engine::Ref<ReleaseMenu> releaseMenu;
  // The monster info menu; unset, Info only closes the choice menu.
  std::function<void(Zephlet&)> openInfoMenu;
  std::function<bool()> isInfoMenuOpen;
  std::function<void()> closeInfoMenu;

  std::optional<BattleState> CalledFrom;
  int selected = -1;
  ZephletHandle currMon;
  // The bag that asked for a member to use its selected item on; none otherwise.
  engine::Ref<InventoryUI> itemBag;
  // Every message line shown since opening (the dump and the tests read it).
  std::string lastMessage;

  bool IsOpen() const;
  void Init();
  // The ordinary screen from free roam (the Party action, the top menu).
  void OpenFromWorld();
  void OpenForBattle();
  // The bag's item goes to the member chosen; TMs and evolution items mark who can use them.
  void OpenForItem(InventoryUI& bag);
  void OpenPartyScreen();
  void SetPartyData();
  void RefreshPartyData();
  void SelectedMonster(int mon);
  void ChoiceMenuSelection(int id);
  void OpenSwitchMonMenu();
  void SwitchMon(int monID);
  void OpenNickNameMenu(Zephlet& mon);
  void SetFollowMon();
  void SummonFollowMon(int index);
  void RemoveFollowMon();
  void ShowIfTmIsUsable(const TmItem& tmItem);
  void CheckEvoItemSetMessage(const ItemBase& item);
  void ClearMessages();
  void SetMessageText(const std::string& message);
  void ClosePartySreen();
  // The back key: the topmost open menu closes.
  void Cancel();
  // Hides the screen without handing anything back (the battle closes it this way).
  void Hide();
  Zephlet* SelectedMember() const;

 private:
  bool onWatch_ = false;  // opened from the watch's buttons: closing goes back to them
  int Count() const;
  bool InState(GameState state) const;
  void Deposit(int index);
  void UseBagItemOn(int index);
  void OpenChoiceMenu();
  void CloseChoiceMenu();
  void CloseSwitchMenu();
  void OpenRelease();
  void Released(int index);
  void FocusSlot(int index);
  void Say(std::string text);
  engine::Co SayCo(std::string text);
};

}  // namespace game
