/*
 * Exercises a window that shows a face and a row of story pictures and moves on by clicks. The
 * fixture builds the border, face, picture and text by hand and links them to the window's fields.
 * The tests then call the window directly and read the sprites, text and active flags straight
 * after, without stepping the harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/DisplayWindow.h"
#include "testkit/Harness.h"

namespace {

class WindowDisplayTest : public ::testing::Test {
 protected:
  WindowDisplayTest() {
    engine::GameObject& object = h.engine().CreateObject("DisplayWindow");
    engine::GameObject& border = object.CreateChild("Border");
    // The face is a component of the border's object, so switching the border off takes the face
    // with it.
    auto& face = border.AddComponent<engine::UiImage>();
    auto& story = object.CreateChild("Story").AddComponent<engine::UiImage>();
    auto& text = object.CreateChild("Text").AddComponent<engine::UiText>();
    window = &object.AddComponent<game::DisplayWindow>();
    window->charBorder = &border;
    window->charFace = &face;
    window->storyImg = &story;
    window->textInstance = &text;
    window->onClicked = [this] { ++clicks; };
  }

  bool Shown() const { return window->gameObject().activeSelf(); }
  const std::string& Picture() const { return window->storyImg->sprite; }

  testkit::Harness h;
  game::DisplayWindow* window = nullptr;
  int clicks = 0;
};

TEST_F(WindowDisplayTest, ClicksRunThroughThePicturesThenHide) {
  // The fixture never switches the object off; the window has closed itself.
  EXPECT_FALSE(Shown());
  window->SetStoryMessage("face_elder", {"story_0", "story_1", "story_2"});
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(window->charBorder->activeSelf());
  EXPECT_EQ(window->charFace->sprite, "face_elder");
  EXPECT_EQ(Picture(), "story_0");
  window->DisplayClick();
  window->DisplayClick();
  EXPECT_EQ(Picture(), "story_2");
  EXPECT_TRUE(Shown());
  // With three pictures, two clicks reach story_2; the third finds none left, hides the window and
  // goes back to the first.
  window->DisplayClick();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(Picture(), "story_0") << "hidden, it is back at the first picture";
  EXPECT_FALSE(window->charBorder->activeSelf());
}

// With nextText off, a click on the last picture does not hide the window either.
TEST_F(WindowDisplayTest, WithoutNextTextAClickOnlyCounts) {
  window->nextText = false;
  window->SetStoryMessage("face", "only_picture");
  window->DisplayClick();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Picture(), "only_picture");
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowDisplayTest, OpenClearsTheTextAndCharSetKeepsTheMessage) {
  window->textInstance->text = "old";
  // Half transparent, so that the check for alpha 1 shows Open making the text opaque again.
  window->textInstance->color = engine::Color{1, 0, 0, 0.5f};
  window->SetTextArray({"a", "b"});
  window->arrayPos = 1;
  window->Open();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(window->textInstance->text, "");
  EXPECT_FLOAT_EQ(window->textInstance->color.a, 1.f);
  EXPECT_EQ(window->GetArrayPos(), 0);
  window->textInstance->text = "typed";
  window->SetCharSet("Once upon a time");
  EXPECT_EQ(window->textInstance->text, "");
  EXPECT_EQ(window->charSet, "Once upon a time");
}

}  // namespace
