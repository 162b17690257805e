/*
 * Steps a window through a list of story pictures shown with a character's face. SetStoryMessage
 * fills in the sprites and opens the window at the first picture, and DisplayClick moves on or
 * closes it. OnDisable rewinds to the first picture and hides the face's border.
 */
#include "game/ui/DisplayWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

void DisplayWindow::SetStoryMessage(std::string avatar, std::vector<std::string> imgs) {
  avatars = std::move(avatar);
  storyImgs = std::move(imgs);
  if (engine::GameObject* border = charBorder.Get()) border->SetActive(true);
  if (engine::UiImage* face = charFace.Get()) face->sprite = avatars;
  ShowPicture(0);
  Display(true);
}

void DisplayWindow::SetStoryMessage(std::string avatar, std::string img) {
  SetStoryMessage(std::move(avatar), std::vector<std::string>{std::move(img)});
}

void DisplayWindow::DisplayClick() {
  // Runs before the nextText test, so a click is reported even when paging is off.
  if (onClicked) onClicked();
  if (!nextText) return;
  // With three pictures, two clicks reach index 2 and the third closes the window.
  if (picture_ + 1 < static_cast<int>(storyImgs.size())) {
    ShowPicture(picture_ + 1);
  } else {
    Display(false);
  }
}

void DisplayWindow::Open() {
  GenericWindow::Open();
  display.clear();
  if (engine::UiText* label = textInstance.Get()) {
    label->text.clear();
    label->color = engine::Color::White();
  }
  arrayPos = 0;
}

void DisplayWindow::SetTextArray(std::vector<std::string> array) {
  textArray = std::move(array);
  arrayPos = 0;
}

void DisplayWindow::SetCharSet(std::string msg) {
  if (engine::UiText* label = textInstance.Get()) label->text.clear();
  charSet = std::move(msg);
  charOrder = 0;
  textFinished = false;
}

void DisplayWindow::OnDisable() {
  ShowPicture(0);
  if (engine::GameObject* border = charBorder.Get()) border->SetActive(false);
}

void DisplayWindow::ShowPicture(int index) {
  // Stored even without an image, so clicks still count through the list.
  picture_ = index;
  engine::UiImage* image = storyImg.Get();
  if (!image) return;
  bool has = index >= 0 && index < static_cast<int>(storyImgs.size());
  image->sprite = has ? storyImgs[static_cast<size_t>(index)] : std::string();
}

}  // namespace game
