/*
 * Runs the title screen by switching between the menu, the intro and the reset question, and
 * decides how play begins. PlayGameButton goes through StartGame to the demo, the intro or a
 * loaded save, while ConfirmIntro sets up a new game; the routes that succeed meet in EnterGame. A
 * failed load goes to the error window, whose backup offer comes back through LoadBackup. ShowMenu
 * is the common way back, and it asks again whether a saved game exists.
 */
#include "game/ui/StartWindow.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/EntryName.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/ui/ErrorWindow.h"

namespace game {

namespace {

const char* kHeroNames[StartWindow::kHeroCount] = {"Hero: Rowan", "Hero: Juniper"};
const char* kHeroFigures[StartWindow::kHeroCount] = {"hero_a_walk_down_0", "hero_b_walk_down_0"};

// At most the name's limit of characters (code points).
std::string LimitedName(const std::string& text) {
  size_t points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes look like 10xxxxxx, so other bytes start a character. With a limit
    // of 10 the cut falls just before the eleventh start byte and never splits a character.
    const bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (lead && ++points > static_cast<size_t>(StartWindow::kNameLimit)) return text.substr(0, i);
  }
  return text;
}

// Strips spaces only, not tabs. Text of nothing but spaces comes back empty, which ConfirmIntro
// turns into the guest's name.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void StartWindow::Open() {
  GenericWindow::Open();
  // The version line and the starter data are set up on the first opening only; later openings
  // just bring the menu back.
  if (!shownOnce_) {
    shownOnce_ = true;
    if (versionText) {
      const bool demo = saves && saves->isDemo;
      versionText->text =
          std::string(demo ? "Demo Version : " : "Version : ") + engine().app().versionText;
    }
    if (saves) saves->SetAllStarterData();
  }
  ShowMenu();
}

void StartWindow::ShowMenu() {
  canChoose = false;
  if (intro) intro->SetActive(false);
  if (decor) decor->SetActive(true);
  if (resetConfirm) resetConfirm->SetActive(false);
  if (menu) menu->SetActive(true);
  const bool saved = saves && saves->HasSavedGame();
  if (continueButton) continueButton->SetActive(saved);
  // Focus goes to New Game unless there is a save and the Continue object carries a selectable.
  engine::UiSelectable* first = newGameButton.Get();
  if (saved && continueButton) {
    if (auto* button = continueButton->GetComponent<engine::UiSelectable>()) first = button;
  }
  if (first) engine().ui().SetFocus(first);
}

// A failure anywhere on the way in is shown rather than leaving the title frozen.
void StartWindow::PlayGameButton() {
  try {
    StartGame();
  } catch (const std::exception& e) {
    // With no window to show it in, the exception goes on to the caller.
    if (!errorWindow) throw;
    errorWindow->Append(std::string("Oops! Sorry for this =/\nPlease give this info to the "
                                    "developer\n\n") +
                        e.what() + "\n\n");
    errorWindow->Show();
  }
}

void StartWindow::StartGame() {
  if (!saves) return;
  if (saves->isDemo) {
    StartDemo();
    return;
  }
  // The demo is handled before this test because it never passes through the intro, where the
  // player's name is chosen.
  if (!saves->secure().Has(StoreKeys::kPlayerName)) {
    StartIntro();
    return;
  }
  if (!saves->LoadAll()) {
    LoadFailed("The saved game cannot be read.");
    return;
  }
  EnterGame();
}

// Expects saves to be set; StartGame has tested it before coming here.
void StartWindow::LoadFailed(const std::string& message) {
  if (!errorWindow) return;
  const bool backup = saves->BackupAvailable();
  std::string text = message + "\n" + saves->CurrentSaveProblem() + "\n";
  text += backup ? "\nThe save before it can be loaded instead." : "\nThere is no backup.";
  errorWindow->Append(text);
  errorWindow->OfferBackup(backup);
  // The callback stays with the error window after this returns, so it holds a Ref and does
  // nothing once the title is gone.
  engine::Ref<StartWindow> self(*this);
  errorWindow->onLoadBackup = [self] {
    if (self) self->LoadBackup();
  };
  errorWindow->Show();
}

void StartWindow::LoadBackup() {
  if (!saves) return;
  // LoadAll runs only if the backup was restored; either failure leaves the player on the title.
  if (!saves->RestoreBackup() || !saves->LoadAll()) {
    if (errorWindow) {
      errorWindow->Append("The backup cannot be read either.\n");
      errorWindow->Show();
    }
    return;
  }
  EnterGame();
}

void StartWindow::StartIntro() {
  if (menu) menu->SetActive(false);
  if (decor) decor->SetActive(false);
  if (intro) intro->SetActive(true);
  // Must come before the ChooseHero call below, which returns at once while this is false and
  // would leave the hero's name and picture unset.
  canChoose = true;
  if (introMessage) {
    const bool saved = saves && saves->HasSavedGame();
    introMessage->text = saved ? "Your saved game is kept as the backup." : "";
  }
  ChooseHero(heroChoice);
  if (nameField) {
    engine().ui().SetFocus(nameField.Get());
    nameField->BeginEdit();
  }
}

void StartWindow::ChooseHero(int hero) {
  if (!canChoose) return;
  // Wraps in both directions: with two heroes, 2 becomes 0, and -1 gives -1 + 2 = 1, where a plain
  // remainder would stay negative.
  heroChoice = (hero % kHeroCount + kHeroCount) % kHeroCount;
  if (heroText) heroText->text = kHeroNames[heroChoice];
  if (heroImage) heroImage->sprite = kHeroFigures[heroChoice];
}

void StartWindow::ConfirmIntro() {
  if (!saves) return;
  // Cutting comes before trimming, so leading spaces use up the limit: two spaces and ten letters
  // leave eight letters. The guest's name, eleven characters long, is put in afterwards and is not
  // cut.
  std::string name = nameField ? Trimmed(LimitedName(nameField->text())) : std::string();
  if (name.empty()) name = kGuestName;
  if (!IsValidEntryName(name)) {
    if (introMessage) introMessage->text = "A name of letters, digits and spaces, please.";
    if (nameField) engine().ui().SetFocus(nameField.Get());
    return;
  }
  canChoose = false;
  NewGameStart start;
  start.playerName = name;
  start.gender = heroChoice;
  saves->SetNewGame(start);
  EnterGame();
}

void StartWindow::BackToMenu() {
  ShowMenu();
}

void StartWindow::StartDemo() {
  engine::SecureStore& secure = saves->secure();
  // The key tells a first demo start from later ones: absent, it is written and the demo is set
  // up; present, the saved game is loaded.
  if (secure.Has(StoreKeys::kDemo)) {
    if (!saves->LoadAll()) {
      LoadFailed("The saved game cannot be read.");
      return;
    }
  } else {
    secure.SetBool(StoreKeys::kDemo, true);
    saves->SetDemoUp();
  }
  EnterGame();
}

void StartWindow::EnterGame() {
  if (playSound) playSound(kPlaySound);
  if (openGame) openGame();
  OnNextWindow();
}

void StartWindow::SettingsButton() {
  if (openSettings) openSettings();
}

void StartWindow::ResetDataButton() {
  if (!resetConfirm) return;
  if (menu) menu->SetActive(false);
  resetConfirm->SetActive(true);
  // No gets the focus, so a repeated press of the confirm button does not delete the data.
  if (resetNoButton) engine().ui().SetFocus(resetNoButton.Get());
}

void StartWindow::ConfirmReset() {
  ClearAll();
  // Follows the wipe so that Continue is shown or hidden by the state after it.
  ShowMenu();
  if (resetMessage) resetMessage->text = "Game save data reset";
}

void StartWindow::CancelReset() {
  ShowMenu();
}

void StartWindow::ClearAll() {
  if (saves) saves->plain().DeleteAll();
}

void StartWindow::QuitButton() {
  engine().app().Quit();
}

std::string StartWindow::screen() const {
  return intro && intro->activeSelf() ? "intro" : "title";
}

}  // namespace game
