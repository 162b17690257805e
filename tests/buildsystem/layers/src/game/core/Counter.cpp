/*
 * Adds one to the engine's Ticks, so Count returns 2.
 */
#include "game/core/Counter.h"

int game::Count() {
  return engine::Ticks() + 1;
}
