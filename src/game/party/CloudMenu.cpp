/*
 * Runs the menu of stored zephlets: a paged list, a detail panel and a choice menu of actions on
 * the selected one. The state is currID, an index into the party's storage with -1 for none, and
 * page, which follows from it. OnMonsterSelected changes the selection and redraws through
 * UpdateList. Actions that remove an entry must bring currID back into range before selecting
 * again, since later entries move down.
 */
#include "game/party/CloudMenu.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/party/NickNameMenu.h"
#include "game/party/PartyMemberUI.h"
#include "game/party/ReleaseMenu.h"
#include "game/party/ZephletParty.h"

namespace game {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF.
std::string Front(const Zephlet& mon) {
  std::string name = mon.Base().monName;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + "_front";
}

}  // namespace

// Each heart stands for 100 points, counted in quarters from 0 to 4. At 260, hearts 0 and 1 give
// 4, heart 2 gives 60 / 25 = 2, and heart 3 gives -1, clamped to 0.
int CloudMenu::HeartPicture(int heart, int friendship) {
  if (friendship >= 100 * (heart + 1)) return 4;
  return std::clamp((friendship - 100 * heart) / 25, 0, 4);
}

// The art has no quarter hearts: a quarter shows empty and three quarters half.
const char* CloudMenu::HeartSprite(int picture) {
  if (picture >= 4) return "ui_icon_heart_full";
  if (picture >= 2) return "ui_icon_heart_half";
  return "ui_icon_heart_empty";
}

bool CloudMenu::IsOpen() const {
  return root && root->activeSelf();
}

int CloudMenu::Count() const {
  return party ? static_cast<int>(party->StorageZephlets.size()) : 0;
}

// Points into the party's storage, so don't use it after an entry has been released or withdrawn.
Zephlet* CloudMenu::Selected() const {
  if (currID < 0 || currID >= Count()) return nullptr;
  return &party->StorageZephlets[static_cast<size_t>(currID)];
}

void CloudMenu::OpenCloudMenu() {
  CloseChoiceMenu();
  if (root) root->SetActive(true);
  // Reset before the list is drawn, so no old selection is marked; with an empty storage it stays
  // at none.
  page = 0;
  currID = -1;
  UpdateList();
  if (Count() > 0) OnMonsterSelected(0);
}

void CloudMenu::UpdateList() {
  const int count = Count();
  const int perPage = std::max(1, static_cast<int>(entries.size()));
  // Rounds up: 13 stored at 6 per page give 18 / 6 = 3 pages. An empty storage still counts as one
  // page and shows "1/1".
  const int pages = std::max(1, (count + perPage - 1) / perPage);
  // Removing entries can make the last page disappear, so the page is pulled back before the slots
  // are filled.
  page = std::clamp(page, 0, pages - 1);
  for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
    CloudMonUI& e = entries[static_cast<size_t>(k)];
    const int id = page * perPage + k;
    const bool shown = id < count;
    if (e.root) e.root->SetActive(shown);
    if (!shown) continue;
    const Zephlet& mon = party->StorageZephlets[static_cast<size_t>(id)];
    if (e.picture) e.picture->sprite = Front(mon);
    if (e.levelText) e.levelText->text = PartyMemberUI::LevelText(mon.Level());
    if (e.farmMark) e.farmMark->gameObject().SetActive(mon.isInFarm > 0);
    if (e.border) e.border->color = id == currID ? engine::palette::focus : engine::Color::White();
  }
  if (pageText) pageText->text = std::to_string(page + 1) + "/" + std::to_string(pages);
  if (monPanel) monPanel->SetActive(count > 0);
  // With nothing stored this gives -1, no selection.
  if (currID >= count) currID = count - 1;
}

void CloudMenu::OnMonsterSelected(int id) {
  if (id < 0 || id >= Count()) return;
  engine().audio().PlayOneShot("menu_move");
  // Both currID and page must be set before UpdateList, which marks the border by the one and
  // fills the slots by the other: id 7 at 6 per page is on page 1. Focus comes last, when the slot
  // is shown.
  currID = id;
  const int perPage = std::max(1, static_cast<int>(entries.size()));
  page = id / perPage;
  const Zephlet& mon = *Selected();
  if (panelPicture) panelPicture->sprite = Front(mon);
  if (panelName) panelName->text = mon.GetNickName();
  if (panelLevel) panelLevel->text = PartyMemberUI::LevelText(mon.Level());
  if (panelFarmMark) panelFarmMark->gameObject().SetActive(mon.isInFarm > 0);
  SetHearts(static_cast<int>(mon.Friendship()));
  UpdateList();
  FocusEntry(id);
}

void CloudMenu::SetHearts(int friendship) {
  for (int i = 0; i < kHearts; ++i)
    if (auto* h = hearts[static_cast<size_t>(i)].Get())
      h->sprite = HeartSprite(HeartPicture(i, friendship));
}

void CloudMenu::ChooseMonsterToInspect() {
  const Zephlet* mon = Selected();
  if (!mon) return;
  // The label names what the action will do, so it is the opposite of the present state.
  if (grazeLabel) grazeLabel->text = mon->isInFarm > 0 ? "shelter" : "graze";
  if (choiceMenu) choiceMenu->SetActive(true);
  engine().audio().PlayOneShot("menu_confirm");
  if (auto* first = firstChoice.Get()) engine().ui().SetFocus(first);
}

void CloudMenu::CloseChoiceMenu() {
  if (choiceMenu) choiceMenu->SetActive(false);
}

void CloudMenu::OpenMonInfoMenu() {
  Zephlet* mon = Selected();
  CloseChoiceMenu();
  if (mon && openInfoMenu) openInfoMenu(*mon);
  // Focus goes back to the list just when the info menu wasn't opened; otherwise it is left to
  // that menu.
  if (!mon || !openInfoMenu) FocusEntry(currID);
}

void CloudMenu::OpenMonNickNameMenu() {
  Zephlet* mon = Selected();
  NickNameMenu* menu = nickNameMenu.Get();
  CloseChoiceMenu();
  if (!mon || !menu) return;
  // This menu may be gone when the callback runs, so it holds a Ref. Selecting the same entry
  // again refreshes the name in the panel.
  engine::Ref<CloudMenu> self(*this);
  menu->onClosed = [self](bool) {
    if (!self) return;
    self->OnMonsterSelected(self->currID);
  };
  menu->OpenNickNameMenu(*mon);
}

// The choice menu stays open behind this one; MonReleased closes it after a release.
void CloudMenu::OpenReleaseMenu() {
  Zephlet* mon = Selected();
  ReleaseMenu* menu = releaseMenu.Get();
  if (!mon || !menu) return;
  engine::Ref<CloudMenu> self(*this);
  menu->onReleased = [self](int id, bool) {
    if (self) self->MonReleased(id);
  };
  menu->OpenReleaseMenu(*mon, currID, false);
}

void CloudMenu::MonReleased(int id) {
  if (!party || !party->ReleaseFromStorage(id)) return;
  CloseChoiceMenu();
  if (Count() == 0) {
    CloseCloudMenu();
    return;
  }
  // The next entry has moved into the freed index, so id stays, unless it was the last: of 5,
  // releasing 4 selects 3.
  currID = std::min(id, Count() - 1);
  UpdateList();
  OnMonsterSelected(currID);
}

void CloudMenu::WithdrawMon() {
  Zephlet* mon = Selected();
  if (!mon) return;
  // Copied before the withdrawal, because mon points into the storage that is about to change.
  const std::string name = mon->GetNickName();
  // A refused withdrawal leaves the selection and the choice menu as they were.
  if (!party->Withdraw(currID)) {
    Message(kPartyFull);
    return;
  }
  CloseChoiceMenu();
  currID = std::min(currID, Count() - 1);
  UpdateList();
  Message("Added " + name + " to the party");
  if (Count() == 0) {
    CloseCloudMenu();
  } else {
    OnMonsterSelected(currID);
  }
}

void CloudMenu::SendMonsterToFarmButton() {
  Zephlet* mon = Selected();
  // The hook's answer is the message shown; without a hook or a selection it is kNoFarm. The
  // redraw then updates the farm marks.
  Message(sendToFarm && mon ? sendToFarm(*mon) : kNoFarm);
  UpdateList();
  CloseChoiceMenu();
  FocusEntry(currID);
}

void CloudMenu::CloseCloudMenu() {
  // Keeps a call on a closed menu from playing the sound and clearing another menu's focus.
  if (!IsOpen()) return;
  engine().audio().PlayOneShot("menu_cancel");
  CloseChoiceMenu();
  if (root) root->SetActive(false);
  engine().ui().SetFocus(nullptr);
}

void CloudMenu::NextPage(bool forward) {
  const int perPage = std::max(1, static_cast<int>(entries.size()));
  // Goes to the first entry of the neighbouring page and doesn't wrap: with 13 stored at 6 per
  // page, page 1 leads to entry 12, while page 2 would need 18 and stays.
  const int target = (page + (forward ? 1 : -1)) * perPage;
  if (target < 0 || target >= Count()) return;
  OnMonsterSelected(target);
}

// Closes one layer per call, the topmost first. The release menu must be tested before the choice
// menu, which is still open beneath it.
void CloudMenu::Cancel() {
  if (NickNameMenu* nick = nickNameMenu.Get(); nick && nick->IsOpen()) {
    nick->Decline();
  } else if (ReleaseMenu* release = releaseMenu.Get(); release && release->IsOpen()) {
    release->Close();
    FocusEntry(currID);
  } else if (choiceMenu && choiceMenu->activeSelf()) {
    CloseChoiceMenu();
    FocusEntry(currID);
  } else {
    CloseCloudMenu();
  }
}

void CloudMenu::Message(std::string text) {
  // Kept even when no showMessage hook is set.
  lastMessage = text;
  if (showMessage) showMessage(std::move(text));
}

void CloudMenu::FocusEntry(int id) {
  const int perPage = static_cast<int>(entries.size());
  // Guards the remainder below against zero slots. The slot is the index within its page: id 7 at
  // 6 per page is slot 1.
  if (perPage == 0 || id < 0) return;
  if (auto* b = entries[static_cast<size_t>(id % perPage)].button.Get()) engine().ui().SetFocus(b);
}

}  // namespace game
