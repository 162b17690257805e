/*
 * Declares the tick count that the game layer builds on.
 */
#pragma once

namespace engine {
int Ticks();
}
