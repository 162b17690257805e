#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

int main(int argc, char** argv) {
  int frames = 60;
  std::string dump;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
    if (!std::strcmp(argv[i], "--dump-state") && i + 1 < argc) dump = argv[++i];
  }
  engine::Engine eng;
  platform::HeadlessPlatform plat;
  eng.SetPlatform(&plat);
  for (int i = 0; i < frames; ++i) eng.Step(1.f / 60.f);
  if (!dump.empty()) {
    std::ofstream(dump) << "{\"frame\": " << eng.time().frameCount << "}\n";
  }
  return 0;
}
