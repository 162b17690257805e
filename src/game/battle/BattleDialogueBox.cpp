/*
 * Puts the battle's messages and menus on screen. TypeDialog and SetDialog share one text widget
 * and use maxVisibleCharacters to decide how much of the line shows. The selectors switch their
 * objects on or off and hand focus to a button when opened. SetMoveNames decides which move
 * buttons are active, so it has to run before EnableMoveSelector looks for one to focus.
 */
#include "game/battle/BattleDialogueBox.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/zephlets/Move.h"
#include "game/zephlets/ZephletType.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

std::string PPText(const Move& m) {
  return engine::FormatInt(m.PP()) + "/" + engine::FormatInt(m.MaxPP());
}

// Room for the longest battle line, taken once: a longer line than any before would
// otherwise grow the text in the middle of a battle.
constexpr size_t kLineRoom = 160;

void SetText(engine::UiText& text, std::string_view line) {
  if (text.text.capacity() < kLineRoom) text.text.reserve(kLineRoom);
  // Assigning copies the characters into the string already there, which keeps its reserved buffer
  // for later lines.
  text.text = line;
}

}  // namespace

engine::Co BattleDialogueBox::TypeDialog(std::string_view dialog) {
  if (!dialogText) co_return;
  SetText(*dialogText, dialog);
  dialogText->maxVisibleCharacters = 0;
  // The clamp also keeps a speed of 0 from dividing by zero: it counts as 100 letters a second, or
  // 0.01 s each.
  const float perLetter =
      1.f / std::clamp(lettersPerSecond, kMinLettersPerSecond, kMaxLettersPerSecond);
  // Taken before the first wait, because the viewed string may be gone after it; the loop must not
  // read dialog again.
  const int letters = static_cast<int>(dialog.size());
  for (int i = 1; i <= letters; ++i) {
    // Checked again after each wait, as the widget can be destroyed while the coroutine sleeps.
    if (!dialogText) co_return;
    dialogText->maxVisibleCharacters = i;
    if (soundOn) playClick();
    co_await engine::WaitRealSeconds(perLetter);
  }
  // -1 lifts the limit, so the whole line shows.
  if (dialogText) dialogText->maxVisibleCharacters = -1;
  co_await engine::WaitSeconds(speedMultiplier);
}

void BattleDialogueBox::SetDialog(std::string_view text) {
  if (!dialogText) return;
  SetText(*dialogText, text);
  dialogText->maxVisibleCharacters = -1;
}

void BattleDialogueBox::EnableActionSelector(bool enabled) {
  if (engine::UiText* text = dialogText.Get()) {
    if (auto* rect = text->gameObject().GetComponent<engine::UiRect>())
      rect->Stretch(enabled ? textBesideActions : textAcross);
  }
  Show(actionSelector, enabled);
  Show(moveSelector, false);
  if (enabled) Focus(actionButtons[0].Get());
}

void BattleDialogueBox::EnableMoveSelector(bool enabled) {
  Show(moveSelector, enabled);
  Show(moveDetails, false);
  if (!enabled) return;
  // With no active button the focus stays where it was.
  for (auto& b : moveButtons) {
    if (b && b->activeSelf()) {
      Focus(b->GetComponent<engine::UiButton>());
      break;
    }
  }
}

void BattleDialogueBox::EnableChoiceBox(bool enabled) {
  Show(choiceBox, enabled);
  if (enabled) Focus(choiceButtons[0].Get());
}

void BattleDialogueBox::EnableDialogText(bool enabled) {
  Show(dialogBox, enabled);
}

// Buttons past the last move are hidden and keep their old text; moves past the last button are
// ignored.
void BattleDialogueBox::SetMoveNames(std::span<const Move> moves) {
  for (size_t i = 0; i < moveButtons.size(); ++i) {
    const bool has = i < moves.size();
    Show(moveButtons[i], has);
    if (!has) continue;
    if (moveTexts[i]) moveTexts[i]->text = moves[i].Base().moveName;
    if (ppTexts[i]) ppTexts[i]->text = PPText(moves[i]);
  }
}

// Null hides the panel and leaves its text as it was.
void BattleDialogueBox::ShowMoveDetails(const Move* move) {
  Show(moveDetails, move != nullptr);
  if (!move || !moveDetailsText) return;
  const MoveBase& b = move->Base();
  moveDetailsText->text = b.moveName + "  " + std::string(ZephletTypeName(b.type)) + "\nPP " +
                          PPText(*move) + "  Power " + engine::FormatInt(move->GetMovePower()) +
                          "  Acc " + engine::FormatInt(b.accuracy) + "\n" + b.description;
}

void BattleDialogueBox::Focus(engine::UiButton* button) {
  // A box that is switched off must not pull the focus away from what is in use.
  if (button && IsActiveAndEnabled()) engine().ui().SetFocus(button);
}

}  // namespace game
