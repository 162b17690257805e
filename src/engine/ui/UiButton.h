#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

// OnPress when the first pointer goes down on it, OnRelease when the last one lets go (or
// it is hidden while held), OnClick when a pointer is released over it after pressing it
// there, or on submit while focused.
class UiButton : public UiSelectable {
 public:
  Event<> OnClick;
  Event<> OnPress;
  Event<> OnRelease;

  void HandlePointerDown(const UiPointerEvent&) override;
  void HandlePointerUp(const UiPointerEvent&) override;
  void HandleClick(const UiPointerEvent&) override { OnClick.Invoke(); }
  void HandleSubmit() override { OnClick.Invoke(); }
  void HandleCancel() override;

 private:
  int held_ = 0;
};

}  // namespace engine
