/*
 * Parses a span such as "8:00-20:00"; the closing %c catches trailing text, which makes the count
 * 5 and fails.
 */
#include "game/world/OpeningHours.h"

#include <cstdio>

namespace game {

bool OpeningHours::Parse(const char* text) {
  int sh = 0, sm = 0, eh = 0, em = 0;
  char tail = 0;
  if (std::sscanf(text, "%d:%d-%d:%d%c", &sh, &sm, &eh, &em, &tail) != 4) return false;
  if (sh < 0 || sh > 24 || eh < 0 || eh > 24 || sm < 0 || sm > 59 || em < 0 || em > 59)
    return false;
  *this = OpeningHours{sh, sm, eh, em};
  return true;
}

}  // namespace game
