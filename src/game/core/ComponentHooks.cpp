/*
 * Flattens the registered sets into lists of hook names. Walk goes through the sets in the order
 * they were added and reports each member with its plugged state; Names and Unplugged collect from
 * it through AddOnce, so a member shared by several components of one set name appears once.
 */
#include "game/core/ComponentHooks.h"

#include <algorithm>

namespace game {

namespace {

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

void ComponentHooks::Walk(const std::function<void(const std::string&, bool)>& out) const {
  for (const Set& set : sets_) {
    // A set whose component is gone reports nothing here.
    set.visit([&](std::string_view member, bool plugged) {
      std::string name;
      name.reserve(set.name.size() + 1 + member.size());
      name.append(set.name).append(".").append(member);
      out(name, plugged);
    });
  }
}

std::vector<std::string> ComponentHooks::Names() const {
  std::vector<std::string> names;
  Walk([&names](const std::string& name, bool) { AddOnce(names, name); });
  return names;
}

std::vector<std::string> ComponentHooks::Unplugged() const {
  std::vector<std::string> unplugged;
  Walk([&unplugged](const std::string& name, bool plugged) {
    if (!plugged) AddOnce(unplugged, name);
  });
  // Keep the order of Names(): a set plugged on its first component may be unplugged later.
  const std::vector<std::string> order = Names();
  // If a first component has x plugged and y not, and a second of the same set lacks x, the walk
  // collects y, x; this filter returns x, y.
  std::vector<std::string> out;
  for (const std::string& name : order)
    if (std::find(unplugged.begin(), unplugged.end(), name) != unplugged.end()) out.push_back(name);
  return out;
}

bool ComponentHooks::Has(std::string_view set) const {
  return std::any_of(sets_.begin(), sets_.end(), [set](const Set& s) { return s.name == set; });
}

}  // namespace game
