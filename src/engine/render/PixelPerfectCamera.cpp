/*
 * Picks a square reference size by platform; the last return covers values outside the enum.
 */
#include "engine/render/PixelPerfectCamera.h"

namespace engine {

int PixelPerfectCamera::ReferenceFor(PlatformType type) {
  switch (type) {
    case PlatformType::Watch:
      return 128;
    case PlatformType::Mobile:
      return 144;
    case PlatformType::PC:
    case PlatformType::Console:
      return 160;
  }
  return 160;
}

}  // namespace engine
