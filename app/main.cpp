/*
 * Parses the command line, locates the content and hands over to the windowed or headless runner,
 * whose result becomes the exit code. Bad options and missing content return 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/ContentLocation.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#if ZEPH_HAS_SDL
#include "app/WindowedRunner.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "zephlets: %s\n%s", parsed.error.c_str(), app::UsageText());
    return 2;
  }
  // Handled before the content search, so help also works where no content is found.
  if (parsed.options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  std::string error;
  if (!app::FindContent(parsed.options, error)) {
    std::fprintf(stderr, "zephlets: %s\n", error.c_str());
    return 2;
  }
#if ZEPH_HAS_SDL
  if (!parsed.options.headless) return app::RunWindowed(parsed.options);
#else
  if (!parsed.options.headless)
    std::fputs("zephlets: built without a window; running headless\n", stderr);
#endif
  return app::RunHeadless(parsed.options);
}
