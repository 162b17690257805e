#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/ui/UiGeometry.h"
#include "game/core/Hook.h"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class Move;

// The battle's message line, action selector, move selector, move details and yes/no box.
class BattleDialogueBox : public engine::Component {
 public:
  static constexpr int kMoveButtons = 4;
  static constexpr float kMinLettersPerSecond = 100;
  static constexpr float kMaxLettersPerSecond = 150;

  engine::Ref<engine::GameObject> dialogBox;
  engine::Ref<engine::UiText> dialogText;
  // The text's insets beside the actions, and across the whole box while they are hidden
  // (a trainer's long question reads in full there).
  engine::UiPadding textBesideActions;
  engine::UiPadding textAcross;
  engine::Ref<engine::GameObject> actionSelector;
  engine::Ref<engine::GameObject> moveSelector;
  engine::Ref<engine::GameObject> moveDetails;
  engine::Ref<engine::UiText> moveDetailsText;
  engine::Ref<engine::GameObject> choiceBox;
  std::array<engine::Ref<engine::UiButton>, 4> actionButtons;
  std::array<engine::Ref<engine::GameObject>, kMoveButtons> moveButtons;
  std::array<engine::Ref<engine::UiText>, kMoveButtons> moveTexts;
  std::array<engine::Ref<engine::UiText>, kMoveButtons> ppTexts;
  std::array<engine::Ref<engine::UiButton>, 2> choiceButtons;
  float lettersPerSecond = 120;
  float speedMultiplier = 1;
  bool soundOn = true;
  Hook<void()> playClick;  // one letter typed
  template <typename V>
  void VisitHooks(V&& v) const {
    v("playClick", playClick);
  }

  // Types the text a letter at a time in real time, then waits speedMultiplier seconds.
  // The text is copied before the first wait: a view of a short-lived string is fine.
  engine::Co TypeDialog(std::string_view dialog);
  void SetDialog(std::string_view text);
  // Also hides the move selector.
  void EnableActionSelector(bool enabled);
  void EnableMoveSelector(bool enabled);
  void EnableChoiceBox(bool enabled);
  void EnableDialogText(bool enabled);
  void SetMoveNames(std::span<const Move> moves);
  void ShowMoveDetails(const Move* move);

 private:
  void Focus(engine::UiButton* button);
};

}  // namespace game
