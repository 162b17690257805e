/*
 * Declares PanelWidth and, through its include, makes Count visible too.
 */
#pragma once

#include "game/core/Counter.h"

namespace game {
int PanelWidth();
}
