#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "testkit/Harness.h"

namespace uitest {

// A headless engine with one 320 x 180 canvas at scale 1, so pointer units, canvas pixels
// and window pixels are all the same.
class UiFixture {
 public:
  UiFixture() {
    ui().SetScreenSize(320, 180);
    canvasObject = &h.engine().CreateObject("canvas");
    canvas = &canvasObject->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {320, 180};
  }

  engine::UiSystem& ui() { return h.engine().ui(); }
  void Layout() { ui().Prepare(); }

  // An object with a rect of `size` whose top-left is at `topLeft` in its parent.
  engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 topLeft,
                          engine::Vec2 size) {
    auto& o = parent.CreateChild(name);
    o.AddComponent<engine::UiRect>().Place({0, 0}, size, topLeft);
    return o;
  }
  engine::UiImage& Image(engine::GameObject& parent, const std::string& name, engine::Vec2 topLeft,
                         engine::Vec2 size) {
    return Box(parent, name, topLeft, size).AddComponent<engine::UiImage>();
  }
  engine::UiButton& Button(engine::GameObject& parent, const std::string& name,
                           engine::Vec2 topLeft, engine::Vec2 size) {
    auto& o = Box(parent, name, topLeft, size);
    o.AddComponent<engine::UiImage>();
    return o.AddComponent<engine::UiButton>();
  }
  void Click(engine::Vec2 at, int id = 0) {
    ui().PointerDown(id, at);
    ui().PointerUp(id, at);
  }

  testkit::Harness h;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
