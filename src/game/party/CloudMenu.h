#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiSelectable;
class UiText;
}  // namespace engine

namespace game {

class GameController;
class NickNameMenu;
class ReleaseMenu;
class Zephlet;
class ZephletParty;

// One stored monster in the cloud's list.
struct CloudMonUI {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiImage> picture;
  engine::Ref<engine::UiText> levelText;
  engine::Ref<engine::UiImage> farmMark;
  engine::Ref<engine::UiImage> border;
};

// The storage cloud: the stored monsters a page at a time, the selected one's panel with its
// hearts, and what can be done with it (info, nickname, release, withdraw, graze).
class CloudMenu : public engine::Component {
 public:
  static constexpr int kHearts = 5;
  static constexpr const char* kPartyFull = "Your party is full";
  static constexpr const char* kNoFarm = "No farm buildings set up (Full Release Feature)";

  engine::Ref<ZephletParty> party;
  GameController* controller = nullptr;
  // The farm takes the monster in or sends it back to storage; what to tell the player. Unset
  // (no farm): kNoFarm.
  std::function<std::string(Zephlet&)> sendToFarm;
  engine::Ref<engine::GameObject> root;
  std::vector<CloudMonUI> entries;  // one page
  engine::Ref<engine::GameObject> monPanel;
  engine::Ref<engine::UiImage> panelPicture;
  engine::Ref<engine::UiText> panelName;
  engine::Ref<engine::UiText> panelLevel;
  engine::Ref<engine::UiImage> panelFarmMark;
  std::array<engine::Ref<engine::UiImage>, kHearts> hearts;
  engine::Ref<engine::UiText> pageText;
  engine::Ref<engine::GameObject> choiceMenu;
  engine::Ref<engine::UiText> grazeLabel;
  engine::Ref<engine::UiSelectable> firstChoice;
  engine::Ref<NickNameMenu> nickNameMenu;
  engine::Ref<ReleaseMenu> releaseMenu;
  std::function<void(Zephlet&)> openInfoMenu;
  std::function<void(std::string)> showMessage;

  int currID = -1;
  int page = 0;
  std::string lastMessage;

  // The picture of heart i (0 empty .. 4 full) for a friendship of 0..500.
  static int HeartPicture(int heart, int friendship);
  static const char* HeartSprite(int picture);

  bool IsOpen() const;
  void OpenCloudMenu();
  void UpdateList();
  void OnMonsterSelected(int id);
  void ChooseMonsterToInspect();
  void OpenMonInfoMenu();
  void OpenMonNickNameMenu();
  void OpenReleaseMenu();
  void WithdrawMon();
  void SendMonsterToFarmButton();
  void MonReleased(int id);
  void CloseCloudMenu();
  void NextPage(bool forward);
  void Cancel();
  void SetHearts(int friendship);
  Zephlet* Selected() const;

 private:
  int Count() const;
  void CloseChoiceMenu();
  void Message(std::string text);
  void FocusEntry(int id);
};

}  // namespace game
