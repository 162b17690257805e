#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// Fills in where the game's content and interface font are. The content is --content DIR
// when given; else ../share/zephlets/content beside the executable (an installed game);
// else the source tree the build came from. The font is the one installed beside the
// content (share/zephlets/fonts), else the one the build found. False with a message
// naming DIR when --content does not name a folder.
bool FindContent(Options& options, std::string& error);

}  // namespace app
