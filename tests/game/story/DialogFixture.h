#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/story/ChoiceBox.h"
#include "game/story/ChoiceText.h"
#include "game/story/DialogueManager.h"
#include "game/ui/DialogueUi.h"
#include "game/ui/OutputWindow.h"
#include "testkit/Harness.h"

namespace dialogtest {

// The dialogue box and the notice window on a started controller, with the harness's
// stores as settings and "Mira" as the player's name.
class DialogFixture : public ::testing::Test {
 protected:
  DialogFixture()
      : gc(game::CreateGameCore(h.engine())),
        ui(game::CreateDialogueUi(h.engine(), gc, Options(h))),
        dm(ui.dialogue) {
    gc.gameStarted = true;
    h.Step();  // the controller subscribes to the dialogue events
  }

  static game::DialogueUiOptions Options(testkit::Harness& harness) {
    game::DialogueUiOptions options;
    options.settings = &harness.plainStore();
    options.playerName = [] { return std::string("Mira"); };
    options.choiceButtons = 4;
    return options;
  }

  // Starts a sequence as a caller would, owned by no component.
  engine::SeqHandle Run(engine::Co co) { return h.engine().scheduler().Start(std::move(co)); }

  engine::SeqHandle Say(std::string text, bool waitForInput = true, bool autoClose = true) {
    return Run(dm.ShowDialogText(std::move(text), waitForInput, autoClose));
  }

  // Steps until the current text is typed; false if it never ends.
  bool FinishTyping() {
    return h.RunUntil([this] { return !dm.isTyping; }, 60 * 10);
  }

  bool BoxShown() const { return dm.dialogBox && dm.dialogBox->activeSelf(); }
  bool ChoicesShown() const { return dm.choiceBox && dm.choiceBox->gameObject().activeSelf(); }

  // The centre of choice button i on the canvas, as a pointer would touch it.
  engine::Vec2 ChoiceCentre(int i) {
    h.engine().ui().Prepare();
    auto* rect = dm.choiceBox->choiceButtons[i]->gameObject().GetComponent<engine::UiRect>();
    return rect->worldRect().Center();
  }

  void TapAt(engine::Vec2 at) {
    h.Pointer(0, at, true);
    h.Step();
    h.Pointer(0, at, false);
    h.Step();
  }

  testkit::Harness h;
  game::GameController& gc;
  game::DialogueUi ui;
  game::DialogueManager& dm;
};

}  // namespace dialogtest
