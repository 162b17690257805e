/*
 * Fills, shows and closes the error pop-up. Text gathers in the label through Append until Close
 * empties it and withdraws the backup offer.
 */
#include "game/ui/ErrorWindow.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace game {

namespace {

// text() returns a reference, so a missing label needs a string that outlives the call.
const std::string kNoText;

}  // namespace

void ErrorWindow::Append(const std::string& text) {
  if (engine::UiText* label = errorText.Get()) label->text += text;
}

void ErrorWindow::OfferBackup(bool offer) {
  if (engine::GameObject* button = backupButton.Get()) button->SetActive(offer);
}

void ErrorWindow::Show() {
  gameObject().SetActive(true);
  engine::UiSelectable* first = nullptr;
  // The backup button gets the focus only if OfferBackup(true) ran before Show.
  if (backupButton && backupButton->activeSelf())
    first = backupButton->GetComponent<engine::UiButton>();
  if (!first) first = closeButton.Get();
  if (first) engine().ui().SetFocus(first);
}

void ErrorWindow::Close() {
  if (engine::UiText* label = errorText.Get()) label->text.clear();
  OfferBackup(false);
  gameObject().SetActive(false);
}

void ErrorWindow::LoadBackup() {
  // Copied and run after Close, so text that the callback appends is not cleared.
  std::function<void()> load = onLoadBackup;
  Close();
  if (load) load();
}

bool ErrorWindow::shown() const {
  return gameObject().activeSelf();
}

const std::string& ErrorWindow::text() const {
  const engine::UiText* label = errorText.Get();
  return label ? label->text : kNoText;
}

}  // namespace game
