#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace testkit {

// Where interface widgets may lie: the whole canvas, or on a round watch face the circle
// inscribed in its square screen.
enum class Face { Rect, Round };

struct FitReport {
  std::vector<std::string> outside;  // "<object> corner x,y on a WxH canvas", one a corner
  int checked = 0;                   // rects looked at
};

// Every UI rect under the roots (the roots too, hidden children included) whose corners
// leave the face, as of the last layout pass (call UiSystem::Prepare first).
FitReport CheckFit(const std::vector<engine::GameObject*>& roots, Face face);

}  // namespace testkit
