/*
 * Turns types and objects into text for error messages, joining a demangled type name with the
 * object's path from its root.
 */
#include "engine/scene/Describe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// __cxa_demangle returns a buffer from malloc, so it must go back through free, not delete.
struct FreeChars {
  void operator()(char* p) const { std::free(p); }
};
}  // namespace

std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, FreeChars> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  // Walking upwards, each parent goes in front: "Player" becomes "World/Player".
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

std::string Describe(const Component& component) {
  return TypeName(typeid(component)) + " on \"" + PathOf(component.gameObject()) + "\"";
}

}  // namespace engine
