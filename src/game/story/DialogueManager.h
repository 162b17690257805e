#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "game/core/StoreKeys.h"
#include "game/story/Dialog.h"

namespace engine {
class AudioSource;
class GameObject;
class InputAction;
class PlainStore;
class UiText;
}  // namespace engine

namespace game {

class ChoiceBox;
class GameController;

// The one dialogue box of the game: types a text or the lines of a Dialog letter by letter
// in real time, waits for the player to go on and can end with a choice box. Requests that
// come while a dialogue shows wait their turn.
class DialogueManager : public engine::Component {
 public:
  static DialogueManager* Instance;

  static constexpr int kMinLettersPerSecond = 100;
  static constexpr int kMaxLettersPerSecond = 150;
  static constexpr const char* kTextSpeedKey = StoreKeys::kTextSpeed;
  static constexpr const char* kSoundKey = StoreKeys::kSound;
  static constexpr const char* kTypingClip = "dialogue_blip";

  using ChoiceCallback = std::function<void(int)>;

  engine::Ref<ChoiceBox> choiceBox;
  engine::Ref<engine::GameObject> dialogBox;
  engine::Ref<engine::UiText> dialogText;
  engine::Ref<engine::UiText> dialogName;
  int lettersPerSecond = kMinLettersPerSecond;
  bool isShowing = false;
  engine::Event<> OnShowDialog;
  engine::Event<> OnCloseDialog;
  bool isTyping = false;
  bool waitForInput = false;
  bool dialogPressed = false;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::GameObject> speaker;
  // The speech marker shown above the speaker.
  engine::Ref<engine::GameObject> talkBubbles;

  // Where the settings and the player's name come from; without them sound is on and "$"
  // becomes an empty name. The store outlives the scene.
  engine::PlainStore* settings = nullptr;
  std::function<std::string()> playerName;
  // Null: GameController::Instance.
  engine::Ref<GameController> controller;

  // One text. Raises no dialogue event: the caller owns the game state.
  engine::Co ShowDialogText(std::string text, bool waitForInput, bool autoClose,
                            std::vector<std::string> choices = {},
                            ChoiceCallback onChoiceSelected = nullptr, std::string title = "",
                            engine::Ref<engine::GameObject> speaker = nullptr);
  // Every line of dialog, between OnShowDialog and OnCloseDialog.
  engine::Co ShowDialog(Dialog dialog, std::vector<std::string> choices = {},
                        ChoiceCallback onChoiceSelected = nullptr, std::string title = "",
                        engine::Ref<engine::GameObject> speaker = nullptr);
  // ShowDialogText run by the manager itself, for callers that do not wait for it;
  // CloseDialog stops it once it is on screen.
  engine::SeqHandle StartDialogText(std::string text, bool waitForInput, bool autoClose);
  void CloseDialog();
  void ToggleTalkBubbles(bool turnOn);
  engine::Co TypeDialog(std::string dialog);
  // The frame while the game state is Dialog: Space, E or the go-on actions.
  void HandleUpdate();
  // The on-screen button that goes on (a tap on the box); works in every state.
  void DialogPressed();

  // "TSpeed" clamped to the speeds the box supports; none stored types at the slowest.
  static int LettersPerSecondFromSetting(std::optional<int> textSpeed);
  void ApplyTextSpeed();
  static std::string ReplacePlayerName(std::string_view text, std::string_view name);

  // The line being shown ("$" replaced), empty while closed, and how much of it is typed.
  const std::string& currentText() const { return currentText_; }
  int typedLetters() const { return typedLetters_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Co ShowDialogTextCo(engine::Ref<DialogueManager> self, std::string text,
                                     bool waitInput, bool autoClose,
                                     std::vector<std::string> choices, ChoiceCallback callback,
                                     std::string title, engine::Ref<engine::GameObject> who);
  static engine::Co ShowDialogCo(engine::Ref<DialogueManager> self, Dialog dialog,
                                 std::vector<std::string> choices, ChoiceCallback callback,
                                 std::string title, engine::Ref<engine::GameObject> who);
  static engine::Co TypeDialogCo(engine::Ref<DialogueManager> self, std::string text);
  static engine::Co OwnTextCo(engine::Ref<DialogueManager> self,
                              std::shared_ptr<engine::SeqHandle> slot, std::string text,
                              bool waitInput, bool autoClose);
  static engine::Co WaitTurnCo(engine::Ref<DialogueManager> self);
  static engine::Co ChoicesCo(engine::Ref<DialogueManager> self, std::vector<std::string> choices,
                              ChoiceCallback callback);

  void BeginShowing(engine::Ref<engine::GameObject> who);
  void ShowBox(bool shown);
  void HideChoiceBox();
  void SetTitle(std::string title);
  void BeginLine(std::string text);
  void RevealLetters(int count);
  int LetterCount() const;
  bool SoundOn() const;
  void PlayTypingSound();
  bool GoOnPressed();
  GameController* Controller() const;

  std::string currentText_;
  int typedLetters_ = 0;
  std::shared_ptr<engine::SeqHandle> showingOwn_;  // a request the manager runs, on screen
  engine::InputAction* interactAction_ = nullptr;
  engine::InputAction* submitAction_ = nullptr;
};

}  // namespace game
