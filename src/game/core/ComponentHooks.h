#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace game {

// The hooks kept on components (the battle's dialogue box, the map manager, the player's
// movement, ...), listed by the part that makes the component, so the unplugged-hook check
// sees them beside the grouped ones. A component lists its hooks the way a group does:
//   template <typename V> void VisitHooks(V&& v) const { v("playClick", playClick); }
// and its entries read "<set>.<member>" ("battleDialogueBox.playClick"). Several components
// may share a set's name (every map's MapArea): a member is unplugged when it is unplugged
// on any of them. A destroyed component drops out of the list.
class ComponentHooks {
 public:
  template <typename T>
  void Add(std::string set, T& component) {
    engine::Ref<T> ref(component);
    sets_.push_back({std::move(set), [ref](const Report& report) {
                       if (const T* c = ref.Get())
                         c->VisitHooks([&report](std::string_view member, const auto& hook) {
                           report(member, static_cast<bool>(hook));
                         });
                     }});
  }

  // Every member of the live components once, as "<set>.<member>", in the order added.
  std::vector<std::string> Names() const;
  // The members nothing has plugged in, named and ordered as Names().
  std::vector<std::string> Unplugged() const;
  // Whether a set of that name was added (its component may be gone since).
  bool Has(std::string_view set) const;

 private:
  using Report = std::function<void(std::string_view, bool)>;
  struct Set {
    std::string name;
    std::function<void(const Report&)> visit;
  };
  void Walk(const std::function<void(const std::string&, bool)>& out) const;

  std::vector<Set> sets_;
};

}  // namespace game
