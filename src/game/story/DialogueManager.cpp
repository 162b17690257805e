/*
 * Shows one dialogue request at a time, types its text letter by letter and waits for the player.
 * isShowing is the gate: each request waits in WaitTurnCo until it is false, BeginShowing sets it,
 * and CloseDialog or the end of ShowDialogCo clears it. HandleUpdate has to run each frame while
 * text is up, since it turns key presses into the flags waitForInput and dialogPressed that the
 * coroutines wait on. The coroutines are static and hold a Ref, so they can tell after a wait
 * whether the manager is gone.
 */
#include "game/story/DialogueManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Utf8.h"
#include "game/core/GameController.h"
#include "game/story/ChoiceBox.h"

namespace game {

DialogueManager* DialogueManager::Instance = nullptr;

namespace {

constexpr float kNoInputPause = 1.f;  // game time after a text that does not wait
constexpr double kTimeSlack = 1e-6;   // frame times summed in floats

}  // namespace

void DialogueManager::Awake() {
  Instance = this;
}

void DialogueManager::OnDestroy() {
  // A newer manager may have taken over Instance in its Awake; the old one must not clear it.
  if (Instance == this) Instance = nullptr;
}

GameController* DialogueManager::Controller() const {
  if (GameController* gc = controller.Get()) return gc;
  return GameController::Instance;
}

int DialogueManager::LettersPerSecondFromSetting(std::optional<int> textSpeed) {
  // A missing setting counts as 0 and is then clamped like any other value.
  return std::clamp(textSpeed.value_or(0), kMinLettersPerSecond, kMaxLettersPerSecond);
}

void DialogueManager::ApplyTextSpeed() {
  lettersPerSecond = LettersPerSecondFromSetting(settings ? settings->GetInt(kTextSpeedKey)
                                                          : std::optional<int>());
}

std::string DialogueManager::ReplacePlayerName(std::string_view text, std::string_view name) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Going byte by byte is fine for UTF-8, where the byte of '$' does not occur inside a longer
    // character. "Hi $!" with the name Ann gives "Hi Ann!", and a '$' within the name is not
    // replaced again.
    if (c == '$') {
      out.append(name);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// --- requests ---

engine::Co DialogueManager::ShowDialogText(std::string text, bool waitInput, bool autoClose,
                                           std::vector<std::string> choices,
                                           ChoiceCallback onChoiceSelected, std::string title,
                                           engine::Ref<engine::GameObject> who) {
  return ShowDialogTextCo(engine::Ref<DialogueManager>(this), std::move(text), waitInput, autoClose,
                          std::move(choices), std::move(onChoiceSelected), std::move(title), who);
}

engine::Co DialogueManager::ShowDialog(Dialog dialog, std::vector<std::string> choices,
                                       ChoiceCallback onChoiceSelected, std::string title,
                                       engine::Ref<engine::GameObject> who) {
  return ShowDialogCo(engine::Ref<DialogueManager>(this), std::move(dialog), std::move(choices),
                      std::move(onChoiceSelected), std::move(title), who);
}

engine::SeqHandle DialogueManager::StartDialogText(std::string text, bool waitInput,
                                                   bool autoClose) {
  // The coroutine needs its own handle, which exists only once StartCo has returned, so both share
  // a slot that is filled afterwards.
  auto slot = std::make_shared<engine::SeqHandle>();
  *slot = StartCo(
      OwnTextCo(engine::Ref<DialogueManager>(this), slot, std::move(text), waitInput, autoClose));
  return *slot;
}

// Only the request on screen is the one a close cancels: texts still waiting their turn
// are shown afterwards.
engine::Co DialogueManager::OwnTextCo(engine::Ref<DialogueManager> self,
                                      std::shared_ptr<engine::SeqHandle> slot, std::string text,
                                      bool waitInput, bool autoClose) {
  co_await WaitTurnCo(self);
  if (!self) co_return;
  self->showingOwn_ = slot;
  co_await ShowDialogTextCo(self, std::move(text), waitInput, autoClose, {}, nullptr, "", nullptr);
}

engine::Co DialogueManager::WaitTurnCo(engine::Ref<DialogueManager> self) {
  // Also true when the manager is gone, so callers test self after the wait.
  auto free = [self] { return !self || !self->isShowing; };
  co_await engine::WaitUntil(free);
}

engine::Co DialogueManager::ShowDialogTextCo(engine::Ref<DialogueManager> self, std::string text,
                                             bool waitInput, bool autoClose,
                                             std::vector<std::string> choices,
                                             ChoiceCallback callback, std::string title,
                                             engine::Ref<engine::GameObject> who) {
  co_await WaitTurnCo(self);
  if (!self) co_return;
  self->BeginShowing(who);
  self->HideChoiceBox();
  self->ShowBox(true);
  self->waitForInput = waitInput;
  self->SetTitle(std::move(title));
  co_await TypeDialogCo(self, std::move(text));
  if (!self) co_return;
  // DialogPressed leaves waitForInput set while isTyping, so a press during typing does not count;
  // one after the text is needed.
  if (self->waitForInput) {
    auto wentOn = [self] { return !self || !self->waitForInput; };
    co_await engine::WaitUntil(wentOn);
  } else {
    co_await engine::WaitSeconds(kNoInputPause);
  }
  co_await ChoicesCo(self, std::move(choices), std::move(callback));
  if (!self) co_return;
  self->ToggleTalkBubbles(false);
  // Without autoClose the box stays up and isShowing stays true, so later requests wait until
  // CloseDialog is called.
  if (autoClose) self->CloseDialog();
}

engine::Co DialogueManager::ShowDialogCo(engine::Ref<DialogueManager> self, Dialog dialog,
                                         std::vector<std::string> choices, ChoiceCallback callback,
                                         std::string title, engine::Ref<engine::GameObject> who) {
  co_await WaitTurnCo(self);
  if (!self) co_return;
  // Takes the turn before the wait below, so no other request gets in during it.
  self->BeginShowing(who);
  co_await engine::WaitEndOfFrame();
  if (!self) co_return;
  self->HideChoiceBox();
  self->SetTitle(std::move(title));
  self->OnShowDialog.Invoke();
  self->ShowBox(true);
  for (std::string& line : dialog.lines) {
    if (!self) co_return;
    // Cleared before typing, not after: a press while the line is typing is kept, and the next
    // line then follows as soon as this one is complete.
    self->dialogPressed = false;
    co_await TypeDialogCo(self, std::move(line));
    auto pressed = [self] { return !self || self->dialogPressed; };
    co_await engine::WaitUntil(pressed);
  }
  co_await ChoicesCo(self, std::move(choices), std::move(callback));
  // The choice callback may have destroyed the manager.
  DialogueManager* m = self.Get();
  if (!m) co_return;
  m->ShowBox(false);
  m->isShowing = false;
  m->currentText_.clear();
  if (GameController* gc = m->Controller()) gc->ToggleUI(true);
  m->ToggleTalkBubbles(false);
  // Last, so handlers find the dialogue closed and may ask for a new one. Texts shown through
  // ShowDialogTextCo raise neither this event nor OnShowDialog.
  m->OnCloseDialog.Invoke();
}

// Fewer than two choices is no question: no box and no callback.
engine::Co DialogueManager::ChoicesCo(engine::Ref<DialogueManager> self,
                                      std::vector<std::string> choices, ChoiceCallback callback) {
  if (!self || choices.size() < 2) co_return;
  ChoiceBox* box = self->choiceBox.Get();
  if (!box) co_return;
  co_await box->ShowChoices(std::move(choices), std::move(callback));
}

void DialogueManager::BeginShowing(engine::Ref<engine::GameObject> who) {
  isShowing = true;
  speaker = who;
  if (GameController* gc = Controller()) gc->SetMoveButtons(false);
  ToggleTalkBubbles(true);
}

void DialogueManager::CloseDialog() {
  ShowBox(false);
  HideChoiceBox();
  isShowing = false;
  isTyping = false;
  waitForInput = false;
  currentText_.clear();
  typedLetters_ = 0;
  if (GameController* gc = Controller()) gc->ToggleUI(true);
  speaker = nullptr;
  // Moving the slot out first means a second close has nothing left to stop. With autoClose this
  // runs inside the very sequence it stops, so the resets above have to be done by now.
  if (std::shared_ptr<engine::SeqHandle> own = std::move(showingOwn_)) own->Stop();
}

void DialogueManager::ToggleTalkBubbles(bool turnOn) {
  engine::GameObject* marker = talkBubbles.Get();
  if (!marker) return;
  if (!turnOn) {
    marker->SetActive(false);
    return;
  }
  engine::GameObject* who = speaker.Get();
  // Without a speaker the marker is left as it was; hiding above needs none.
  if (!who) return;
  marker->SetPosition(who->Position() + engine::Vec2{0, 1});
  marker->SetActive(true);
}

void DialogueManager::ShowBox(bool shown) {
  if (engine::GameObject* box = dialogBox.Get()) box->SetActive(shown);
}

void DialogueManager::HideChoiceBox() {
  if (ChoiceBox* box = choiceBox.Get()) box->Hide();
}

void DialogueManager::SetTitle(std::string title) {
  if (engine::UiText* label = dialogName.Get()) label->text = std::move(title);
}

// --- typing ---

engine::Co DialogueManager::TypeDialog(std::string dialog) {
  return TypeDialogCo(engine::Ref<DialogueManager>(this), std::move(dialog));
}

// Letter k (from 0) shows k / lettersPerSecond real seconds after the start and the text
// counts as typed one letter time after the last. Letters due in the same frame show
// together, so the speed holds even when a letter takes less than a frame.
engine::Co DialogueManager::TypeDialogCo(engine::Ref<DialogueManager> self, std::string text) {
  DialogueManager* m = self.Get();
  if (!m) co_return;
  m->BeginLine(std::move(text));
  const bool sound = m->SoundOn();
  // The lower bound of 1 guards the division against a speed of zero or less.
  const double letterTime = 1.0 / static_cast<double>(std::max(1, m->lettersPerSecond));
  // Needs BeginLine first, which gives the label the text that is counted.
  const int total = m->LetterCount();
  double elapsed = 0;
  while (true) {
    // At 20 letters a second and 0.12 s elapsed, 0.12 / 0.05 = 2.4 is floored to 2, so three
    // letters are due. The slack keeps a sum just under a whole letter time from showing its
    // letter a frame late.
    int due = std::min(total, 1 + static_cast<int>(std::floor(elapsed / letterTime + kTimeSlack)));
    if (due > m->typedLetters_) {
      m->RevealLetters(due);
      if (sound) m->PlayTypingSound();
    }
    // Five letters at 0.05 s end at 0.25 s; an empty text ends in the first pass without a wait.
    if (elapsed + kTimeSlack >= total * letterTime) break;
    co_await engine::WaitFrame();
    m = self.Get();
    if (!m) co_return;
    // Unscaled time keeps the typing going while game time is slowed or stopped.
    elapsed += m->engine().time().unscaledDeltaTime;
  }
  m->isTyping = false;
}

void DialogueManager::BeginLine(std::string text) {
  isTyping = true;
  std::string name = playerName ? playerName() : std::string();
  currentText_ = ReplacePlayerName(text, name);
  typedLetters_ = 0;
  if (engine::UiText* label = dialogText.Get()) {
    label->text = currentText_;
    label->maxVisibleCharacters = 0;
  }
}

void DialogueManager::RevealLetters(int count) {
  typedLetters_ = count;
  if (engine::UiText* label = dialogText.Get()) label->maxVisibleCharacters = count;
}

// Colour tags are not letters: the label counts what it will show.
int DialogueManager::LetterCount() const {
  if (const engine::UiText* label = dialogText.Get()) return label->CharacterCount();
  // Counts characters rather than bytes, as a letter such as é can take two in UTF-8.
  return static_cast<int>(engine::CodepointCount(currentText_));
}

bool DialogueManager::SoundOn() const {
  // A stored 0 means sound on, and so do a missing value and missing settings.
  return !settings || settings->GetInt(kSoundKey, 0) == 0;
}

void DialogueManager::PlayTypingSound() {
  if (engine::AudioSource* source = audioSource.Get()) {
    if (source->clip.empty()) source->clip = kTypingClip;
    source->Play();
  } else {
    engine().audio().PlayOneShot(kTypingClip);
  }
}

// --- input ---

bool DialogueManager::GoOnPressed() {
  engine::Input& input = engine().input();
  if (input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::E)) return true;
  // Looked up on first use and kept; a lookup that found nothing is tried again at the next call.
  if (!interactAction_) interactAction_ = input.FindAction("Player/Interact");
  if (!submitAction_) submitAction_ = input.FindAction("UI/Submit");
  return (interactAction_ && interactAction_->WasPressedThisFrame()) ||
         (submitAction_ && submitAction_->WasPressedThisFrame());
}

void DialogueManager::HandleUpdate() {
  if (GoOnPressed()) DialogPressed();
}

void DialogueManager::DialogPressed() {
  // ShowDialogTextCo waits on waitForInput and ShowDialogCo on dialogPressed, which is set even
  // while typing.
  if (!isTyping) waitForInput = false;
  dialogPressed = true;
}

}  // namespace game
