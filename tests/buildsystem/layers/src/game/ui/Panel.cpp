/*
 * Doubles Count, so the width is (1 + 1) * 2 = 4.
 */
#include "game/ui/Panel.h"

int game::PanelWidth() {
  return Count() * 2;
}
