#pragma once

#include <optional>
#include <string>

namespace platform {

// Seconds of sound in a RIFF/WAVE file, read from its header; nothing for other files.
std::optional<float> WavLength(const std::string& path);

}  // namespace platform
