#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiText;

// A one-line text entry. A click or submit starts editing (and focuses it); while editing,
// typed text is appended (control characters dropped, at most characterLimit code points
// when that is above 0), Backspace removes the last code point, Return submits and ends,
// Escape or focus moving away ends. The shown text is written into textComponent.
class UiInputField : public UiSelectable {
 public:
  Ref<UiText> textComponent;
  int characterLimit = 0;
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnSubmit;
  Event<const std::string&> OnEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit; raises OnValueChanged for a real change.
  void SetText(std::string_view value);
  bool IsEditing() const { return editing_; }
  void BeginEdit();
  void EndEdit();
  void Submit();
  void Type(std::string_view utf8);
  void Backspace();

  void Start() override;
  void HandleClick(const UiPointerEvent&) override { BeginEdit(); }
  void HandleSubmit() override;
  void HandleFocus(bool focused) override;
  void OnDisable() override;

 private:
  void ShowText();
  std::string text_;
  bool editing_ = false;
};

}  // namespace engine
