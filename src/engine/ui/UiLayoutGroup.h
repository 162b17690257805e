#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class GameObject;
class UiRect;

// A container that places its shown children (those with a UiRect) during layout; hidden
// children leave no gap. With fitContent its height follows the content, which is what a
// scroll view's content wants.
class UiLayoutGroup : public Component {
 public:
  UiPadding padding;
  bool fitContent = false;

  // The size the children need when the container is `width` wide.
  virtual Vec2 ContentSize(float width) const = 0;
  // Sets the children's rects for a container of this size.
  virtual void Arrange(Vec2 size) = 0;

 protected:
  // The UiRect of a child that takes part, or null.
  static UiRect* Laid(const GameObject& child);
  int LaidCount() const;
};

}  // namespace engine
