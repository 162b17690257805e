/*
 * Ticks is a constant 1, the base of Count's sum.
 */
#include "engine/core/Clock.h"

int engine::Ticks() {
  return 1;
}
