#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/ui/GenericWindow.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

// A speaker's face beside a run of story pictures, advanced by clicks.
class DisplayWindow : public GenericWindow {
 public:
  engine::Ref<engine::GameObject> charBorder;
  engine::Ref<engine::UiImage> charFace;
  engine::Ref<engine::UiImage> storyImg;
  engine::Ref<engine::UiText> charName;
  std::string avatars;
  std::vector<std::string> storyImgs;
  float closeDelay = 1;
  float delay = 0;
  bool closing = false;
  bool nextText = true;
  engine::Ref<engine::UiText> textInstance;
  std::string display;
  std::string charSet;
  std::vector<std::string> textArray;
  int charOrder = 0;
  int arrayPos = 0;
  bool textFinished = false;
  // Tells the save manager that the player clicked.
  std::function<void()> onClicked;

  void SetStoryMessage(std::string avatar, std::vector<std::string> imgs);
  void SetStoryMessage(std::string avatar, std::string img);
  // The next picture, or the window hides after the last.
  void DisplayClick();
  void Open() override;
  void SetTextArray(std::vector<std::string> array);
  // Clears the text and keeps the message's characters to show.
  void SetCharSet(std::string msg);
  int GetArrayPos() const { return arrayPos; }
  int currentPicture() const { return picture_; }

  void OnDisable() override;

 private:
  void ShowPicture(int index);

  int picture_ = 0;
};

}  // namespace game
