#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

// The error pop-up over everything: what went wrong, with a way on. Texts add up while it
// shows; closing clears them.
class ErrorWindow : public engine::Component {
 public:
  engine::Ref<engine::UiText> errorText;
  engine::Ref<engine::GameObject> backupButton;  // shown while a backup is offered
  engine::Ref<engine::UiButton> closeButton;
  std::function<void()> onLoadBackup;

  void Append(const std::string& text);
  // Offers the backup save with this text, or hides the offer.
  void OfferBackup(bool offer);
  void Show();
  void Close();
  void LoadBackup();
  bool shown() const;
  const std::string& text() const;
};

}  // namespace game
