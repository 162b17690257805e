#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

// The chests record: per chest "x,y,color*" and its slot record, chests joined by "#".
// x and y are the floor of the chest's world position.
class ChestsRecord {
 public:
  struct Entry {
    int x = 0;
    int y = 0;
    int color = 0;
    std::string slots;  // the slot record, tools kept
  };

  static std::string Write(const std::vector<Entry>& chests);
  // An entry without its "*", or whose position part is not three numbers, is skipped and
  // logged; the others still load.
  static std::vector<Entry> Read(std::string_view text, engine::Log* log);
};

}  // namespace game
