#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace game {

class ChoiceText;

// The list of answers that may end a dialogue. Its object is the box; the buttons are
// shown one per choice, focused from the first so keys and the gamepad move through them,
// and picked by submit or a tap.
class ChoiceBox : public engine::Component {
 public:
  static constexpr const char* kMoveSound = "menu_move";
  static constexpr const char* kConfirmSound = "menu_confirm";

  std::vector<engine::Ref<ChoiceText>> choiceButtons;
  bool choiceSelected = false;
  int currentChoice = 0;

  // Shows the choices, waits for a pick, hands its index to onChoiceSelected and hides.
  // Choices beyond the number of buttons are left out (and logged): they could not be picked.
  engine::Co ShowChoices(std::vector<std::string> choices,
                         std::function<void(int)> onChoiceSelected);
  // The handler of button choiceID; ignored unless that button shows a choice now.
  void ChooseChoice(int choiceID);

  // The choices on screen (none while the box is hidden) and the focused one, or -1.
  std::vector<std::string> ShownChoices() const;
  int FocusedChoice() const;

  void Hide();
  void Update() override;

 private:
  static engine::Co ShowChoicesCo(engine::Ref<ChoiceBox> self, std::vector<std::string> choices,
                                  std::function<void(int)> onChoiceSelected);
  void Present(const std::vector<std::string>& choices);
  void LinkButtons();
  void PlaySound(const char* clip);

  int shownCount_ = 0;
  int lastFocused_ = -1;
};

}  // namespace game
