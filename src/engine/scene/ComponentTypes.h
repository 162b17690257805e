#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

using ComponentTypeId = uint32_t;

// Small ids for component types, so looking a component up by type compares numbers instead
// of walking the type hierarchy. An id is given the first time a type is asked for; 0 means
// "not known" (a component attached without going through AddComponent).
//
// Whether a component of one concrete type counts as another type (a subclass looked up as
// its base, or as an interface it implements) is learnt once per pair of types and kept,
// per thread, so later lookups are a table read.
class ComponentTypes {
 public:
  template <typename T>
  static ComponentTypeId Of() {
    static const ComponentTypeId id = Next();
    return id;
  }

  // Whether c (of concrete type `concrete`) is a `target`; isA answers the first time.
  static bool Is(ComponentTypeId concrete, ComponentTypeId target, const Component& c,
                 bool (*isA)(const Component&));

 private:
  static ComponentTypeId Next();
  enum class Answer : uint8_t { Unknown, Yes, No };
  static std::vector<std::vector<Answer>>& Table();
};

}  // namespace engine
