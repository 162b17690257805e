/*
 * Lists the lamp with the render world from OnEnable until OnDisable.
 */
#include "engine/render/Lamp.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Lamp::OnEnable() {
  engine().render().Register(*this);
}
void Lamp::OnDisable() {
  engine().render().Unregister(*this);
}

}  // namespace engine
