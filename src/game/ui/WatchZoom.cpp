#include "game/ui/WatchZoom.h"

namespace game {

namespace {

struct AspectRow {
  float below;  // the row holds aspects under this one
  float scale;
};

// Phones by screen shape; 2.2 and wider show the watch at its own size.
constexpr AspectRow kMobileRows[] = {{1.51f, 1.96f}, {1.61f, 2.15f}, {1.67f, 2.17f}, {1.78f, 2.31f},
                                     {1.91f, 2.6f},  {2.1f, 2.5f},   {2.2f, 2.91f}};
constexpr float kWideMobile = 1;
constexpr float kWatch = 1.22f;
constexpr float kDesktop = 2.6f;

}  // namespace

float WatchZoom::For(engine::PlatformType platform, float aspect) {
  switch (platform) {
    case engine::PlatformType::Watch:
      return kWatch;
    case engine::PlatformType::Mobile:
      for (const AspectRow& row : kMobileRows)
        if (aspect < row.below) return row.scale;
      return kWideMobile;
    case engine::PlatformType::PC:
    case engine::PlatformType::Console:
      break;
  }
  return kDesktop;
}

}  // namespace game
