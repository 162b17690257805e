/*
 * Keeps the typed text in text_ and routes each change through SetText, which filters it, updates
 * the shown text and then raises the event. Type and Backspace work only while editing and hand
 * SetText a whole new string. Submitting, losing focus and being disabled all finish through
 * EndEdit, which does nothing when no edit is open.
 */
#include "engine/ui/UiInputField.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Utf8.h"

namespace engine {

void UiInputField::SetText(std::string_view value) {
  std::string next;
  size_t pos = 0;
  size_t count = 0;
  while (pos < value.size()) {
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    char32_t cp = NextCodepoint(value, pos);
    // Control characters would break the one-line text and any record it is saved into.
    if (cp < 0x20 || cp == 0x7F) continue;
    AppendCodepoint(next, cp);
    ++count;
  }
  // Compares the filtered text, so typing at the limit raises no event.
  if (next == text_) return;
  text_ = std::move(next);
  ShowText();
  OnValueChanged.Invoke(text_);
}

void UiInputField::BeginEdit() {
  if (!IsInteractable()) return;
  if (!IsFocused()) engine().ui().SetFocus(this);
  editing_ = true;
}

void UiInputField::EndEdit() {
  if (!editing_) return;
  // Cleared before the event, so a listener calling EndEdit again returns at once.
  editing_ = false;
  OnEndEdit.Invoke(text_);
}

// Editing ends first, so a listener that refuses the text can begin editing again.
void UiInputField::Submit() {
  if (!editing_) return;
  EndEdit();
  OnSubmit.Invoke(text_);
}

void UiInputField::Type(std::string_view utf8) {
  if (!editing_ || utf8.empty()) return;
  std::string joined = text_;
  joined += utf8;
  SetText(joined);
}

void UiInputField::Backspace() {
  if (!editing_ || text_.empty()) return;
  // Steps back over continuation bytes (10xxxxxx): for C3 A9 it passes A9, stops at C3 and drops
  // both.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  SetText(std::string_view(text_).substr(0, end));
}

void UiInputField::HandleSubmit() {
  if (editing_) {
    Submit();
  } else {
    BeginEdit();
  }
}

void UiInputField::HandleFocus(bool focused) {
  if (!focused) EndEdit();
}

void UiInputField::OnDisable() {
  EndEdit();
  UiSelectable::OnDisable();
}

void UiInputField::Start() {
  if (UiText* t = textComponent.Get()) t->richText = false;  // typed '<' stays a letter
  ShowText();
}

void UiInputField::ShowText() {
  if (UiText* t = textComponent.Get()) t->text = text_;
}

}  // namespace engine
