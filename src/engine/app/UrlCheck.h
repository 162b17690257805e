#pragma once

#include <string_view>

namespace engine {

// Whether a text is a web address we may hand to the system's opener: http:// or https://
// (any case) followed by a host, with no spaces or control characters.
bool IsWebUrl(std::string_view url);

}  // namespace engine
