/*
 * Measures a string by summing the advance of each decoded code point, with no adjustment between
 * neighbours.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/ui/Utf8.h"

namespace engine {

float TextMeasurer::Width(std::string_view utf8, float size) const {
  float w = 0;
  size_t pos = 0;
  while (pos < utf8.size()) w += Advance(NextCodepoint(utf8, pos), size);
  return w;
}

}  // namespace engine
