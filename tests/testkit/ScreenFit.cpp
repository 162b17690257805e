/*
 * Walks object trees with an explicit stack and tests the four corners of each laid-out UI rect
 * against its canvas. Corners that fall outside are collected as text, so one call reports them
 * all.
 */
#include "testkit/ScreenFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace testkit {

namespace {

bool Inside(engine::Vec2 p, engine::Vec2 canvas, Face face) {
  constexpr float kSlack = 0.01f;
  if (face == Face::Rect) {
    return p.x >= -kSlack && p.y >= -kSlack && p.x <= canvas.x + kSlack && p.y <= canvas.y + kSlack;
  }
  const float radius = std::min(canvas.x, canvas.y) * 0.5f;
  // On a 400x400 canvas the radius is 200, so corner (0,0), about 283 from the centre, fails here
  // though Face::Rect accepts it.
  return (p - canvas * 0.5f).Length() <= radius + kSlack;
}

}  // namespace

FitReport CheckFit(const std::vector<engine::GameObject*>& roots, Face face) {
  FitReport report;
  std::vector<engine::GameObject*> todo(roots.begin(), roots.end());
  while (!todo.empty()) {
    engine::GameObject* o = todo.back();
    todo.pop_back();
    for (auto& c : o->children()) todo.push_back(c.get());
    auto* rect = o->GetComponent<engine::UiRect>();
    // The children are already queued, so skipping an object without a rect or canvas still visits
    // its descendants; it just isn't counted in checked.
    if (!rect || !rect->canvas()) continue;
    const engine::Vec2 canvas = rect->canvas()->size();
    const engine::UiRectF& r = rect->worldRect();
    for (engine::Vec2 corner :
         {engine::Vec2{r.x, r.y}, engine::Vec2{r.Right(), r.y}, engine::Vec2{r.x, r.Bottom()},
          engine::Vec2{r.Right(), r.Bottom()}}) {
      if (Inside(corner, canvas, face)) continue;
      report.outside.push_back(o->name + " corner " + std::to_string(corner.x) + "," +
                               std::to_string(corner.y) + " on a " + std::to_string(canvas.x) +
                               "x" + std::to_string(canvas.y) + " canvas");
    }
    ++report.checked;
  }
  return report;
}

}  // namespace testkit
