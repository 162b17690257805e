/*
 * Declares Count and brings the engine clock header in with it.
 */
#pragma once

#include "engine/core/Clock.h"

namespace game {
int Count();
}
