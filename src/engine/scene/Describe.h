#pragma once

#include <string>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;

// Readable names for error traces: "PlayerMovement on \"World/Player\"".
std::string TypeName(const std::type_info& type);
std::string PathOf(const GameObject& object);
std::string Describe(const Component& component);

}  // namespace engine
