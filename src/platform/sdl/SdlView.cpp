#include "platform/sdl/SdlView.h"
