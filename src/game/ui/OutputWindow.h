#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "game/ui/GenericWindow.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

// The short notice at the top of the screen: its panel grows in, stays closeDelay real
// seconds from the open and shrinks away, then the window hides. A notice opened while one
// shows replaces it and gets its own full time.
class OutputWindow : public GenericWindow {
 public:
  static constexpr float kGrowTime = 0.5f;
  static constexpr int kNoticeSound = 19;  // in the sound list (sounds.json)

  float closeDelay = 5;
  engine::Ref<engine::UiText> textInstance;
  engine::Ref<engine::GameObject> backFaderImg;

  OutputWindow() { clearsFadeOnOpen = false; }

  void SetText(std::string_view value);  // into the label's own storage
  const std::string& text() const;
  void SetTextColor(engine::Color color);

  void Open() override;
  // Sets the text and opens the window (LocalMessage of the save manager).
  void LocalMessage(std::string_view message);
  // The notices on screen now: none while hidden.
  std::vector<std::string> CurrentNotices() const;

 private:
  static engine::Co NoticeCo(engine::Ref<OutputWindow> self);
  void StartGrowing();
  void StopTweens();

  engine::SeqHandle notice_;
};

}  // namespace game
