#include "platform/sdl/SdlOptions.h"

namespace platform {

void DefaultWindowSize(engine::PlatformType type, int& width, int& height) {
  switch (type) {
    case engine::PlatformType::Watch:
      width = height = 512;  // 128 reference pixels at 4x
      return;
    case engine::PlatformType::Mobile:
      width = 1152;  // a phone's shape, 4x the 144 reference
      height = 648;
      return;
    case engine::PlatformType::PC:
    case engine::PlatformType::Console:
      width = 1280;
      height = 720;
      return;
  }
  width = 1280;
  height = 720;
}

}  // namespace platform
