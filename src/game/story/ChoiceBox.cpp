/*
 * Runs one question at a time: Present fills and links the buttons and focuses the first, a
 * coroutine waits for choiceSelected, and ChooseChoice sets it for a button. The pick then goes to
 * the callback and Hide clears the state. shownCount_ is the number of choices in play and bounds
 * the picks, the links and the focus search; Update compares against lastFocused_ to sound focus
 * moves.
 */
#include "game/story/ChoiceBox.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "game/story/ChoiceText.h"

namespace game {

engine::Co ChoiceBox::ShowChoices(std::vector<std::string> choices,
                                  std::function<void(int)> onChoiceSelected) {
  // The coroutine is static and holds a Ref instead of this, so it can notice that the box was
  // destroyed while it waited.
  return ShowChoicesCo(engine::Ref<ChoiceBox>(this), std::move(choices),
                       std::move(onChoiceSelected));
}

engine::Co ChoiceBox::ShowChoicesCo(engine::Ref<ChoiceBox> self, std::vector<std::string> choices,
                                    std::function<void(int)> onChoiceSelected) {
  if (!self) co_return;
  self->Present(choices);
  // Also true once the box is gone, so the wait ends in either case.
  auto picked = [self] { return !self || self->choiceSelected; };
  co_await engine::WaitUntil(picked);
  ChoiceBox* box = self.Get();
  if (!box) co_return;
  int choice = box->currentChoice;
  box->PlaySound(kConfirmSound);
  if (onChoiceSelected) onChoiceSelected(choice);
  // The callback may have destroyed the box, so the Ref is read again.
  if (ChoiceBox* still = self.Get()) still->Hide();
}

void ChoiceBox::Present(const std::vector<std::string>& choices) {
  // A pick left from the last question would end the new wait at once.
  choiceSelected = false;
  currentChoice = 0;
  gameObject().SetActive(true);
  for (auto& button : choiceButtons) {
    if (button) button->gameObject().SetActive(false);
  }
  int buttons = static_cast<int>(choiceButtons.size());
  int count = static_cast<int>(choices.size());
  if (count > buttons) {
    engine().log().Error("choice box: " + std::to_string(count) + " choices but only " +
                         std::to_string(buttons) + " buttons; the rest are left out");
    count = buttons;
  }
  for (int i = 0; i < count; ++i) {
    ChoiceText* button = choiceButtons[i].Get();
    // A missing button is skipped but keeps its index, so the others still match their choices.
    if (!button) continue;
    button->SetText(choices[i]);
    button->gameObject().SetActive(true);
  }
  shownCount_ = count;
  LinkButtons();
  if (count > 0 && choiceButtons[0]) engine().ui().SetFocus(choiceButtons[0]->Button());
  // Starting from the present focus keeps Update from playing the move sound for the opening
  // focus.
  lastFocused_ = FocusedChoice();
}

// Explicit links keep key and gamepad focus inside the box while it is up.
void ChoiceBox::LinkButtons() {
  for (int i = 0; i < shownCount_; ++i) {
    engine::UiButton* button = choiceButtons[i] ? choiceButtons[i]->Button() : nullptr;
    if (!button) continue;
    button->navigation = engine::NavMode::Explicit;
    // No wrap-around: the first button has nothing above it and the last nothing below.
    button->selectOnUp = i > 0 && choiceButtons[i - 1] ? choiceButtons[i - 1]->Button() : nullptr;
    button->selectOnDown =
        i + 1 < shownCount_ && choiceButtons[i + 1] ? choiceButtons[i + 1]->Button() : nullptr;
  }
}

void ChoiceBox::ChooseChoice(int choiceID) {
  // Hide sets shownCount_ to 0, so a late press is refused here too.
  if (choiceID < 0 || choiceID >= shownCount_ || !gameObject().ActiveInHierarchy()) return;
  currentChoice = choiceID;
  choiceSelected = true;
}

std::vector<std::string> ChoiceBox::ShownChoices() const {
  std::vector<std::string> shown;
  if (!gameObject().ActiveInHierarchy()) return shown;
  for (int i = 0; i < shownCount_; ++i) {
    shown.push_back(choiceButtons[i] ? choiceButtons[i]->Text() : std::string());
  }
  return shown;
}

int ChoiceBox::FocusedChoice() const {
  if (!gameObject().ActiveInHierarchy()) return -1;
  const engine::UiSelectable* focused = engine().ui().Focused();
  if (!focused) return -1;
  for (int i = 0; i < shownCount_; ++i) {
    if (choiceButtons[i] && choiceButtons[i]->Button() == focused) return i;
  }
  return -1;
}

void ChoiceBox::Hide() {
  shownCount_ = 0;
  lastFocused_ = -1;
  gameObject().SetActive(false);
}

void ChoiceBox::Update() {
  int focused = FocusedChoice();
  if (focused != lastFocused_ && focused >= 0 && lastFocused_ >= 0) PlaySound(kMoveSound);
  lastFocused_ = focused;
}

void ChoiceBox::PlaySound(const char* clip) {
  engine().audio().PlayOneShot(clip);
}

}  // namespace game
