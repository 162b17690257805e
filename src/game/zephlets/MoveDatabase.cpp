/*
 * Stores the moves by element and translates between a move and its short text key. A key is built
 * from the letter of the move's type and its moveID, and is read back by finding the list of that
 * letter and indexing into it. Keys are right only after InitDatabase has numbered the lists and
 * while a move sits in the list of its type.
 */
#include "game/zephlets/MoveDatabase.h"

#include "engine/core/NumberText.h"

namespace game {

namespace {
constexpr std::array<std::string_view, MoveDatabase::ListCount> kListNames = {
    "normal", "fire",  "water",    "electric", "nature", "air", "ground",
    "poison", "magic", "physical", "insect",   "metal",  "none"};
// Parallel to kListNames, and the letters must stay distinct: a key's first letter is matched
// against this table to find its list.
constexpr std::array<char, MoveDatabase::ListCount> kLetters = {'n', 'f', 'w', 'e', 't', 'a', 'g',
                                                                'p', 'm', 'h', 'i', 'l', 'o'};
constexpr int kNoneList = 12;
}  // namespace

std::string_view MoveDatabase::ListName(int list) {
  return list >= 0 && list < ListCount ? kListNames[list] : kListNames[kNoneList];
}

// The lists follow the element order, Normal first, with None last.
int MoveDatabase::ListOfType(ZephletType type) {
  int t = static_cast<int>(type);
  // List 0 belongs to type value 1, hence the shift: value 2 gives list 1. Values outside 1..12
  // give the element-less list.
  return t >= 1 && t <= 12 ? t - 1 : kNoneList;
}

char MoveDatabase::ListLetter(int list) {
  return list >= 0 && list < ListCount ? kLetters[list] : kLetters[kNoneList];
}

MoveBase& MoveDatabase::Add(int list, MoveBase move) {
  auto& l = lists_[list >= 0 && list < ListCount ? list : kNoneList];
  // The move gets its own heap object, so the returned reference stays valid when the list
  // reallocates.
  l.push_back(std::make_unique<MoveBase>(std::move(move)));
  return *l.back();
}

void MoveDatabase::InitDatabase() {
  for (auto& list : lists_) {
    for (size_t i = 0; i < list.size(); ++i) list[i]->moveID = static_cast<int>(i);
  }
}

std::string MoveDatabase::GetMoveLetter(ZephletType monType) {
  return std::string(1, ListLetter(ListOfType(monType)));
}

std::string MoveDatabase::GetMoveKey(const MoveBase& move) {
  return GetMoveLetter(move.type) + engine::FormatInt(move.moveID);
}

const MoveBase* MoveDatabase::GetMoveBaseByString(std::string_view data) const {
  if (data.empty()) return nullptr;
  int list = kNoneList;
  for (int i = 0; i < ListCount; ++i) {
    if (kLetters[i] == data[0]) list = i;
  }
  int index = 0;
  if (!engine::TryParseInt(data.substr(1), index)) return nullptr;
  // For "f3" the letter selects list 1 and the index is 3, so that list needs at least four moves.
  if (index < 0 || index >= static_cast<int>(lists_[list].size())) return nullptr;
  return lists_[list][index].get();
}

// Searches in list order, so of two moves with the same name the one in the earlier list wins.
const MoveBase* MoveDatabase::FindByName(std::string_view name) const {
  for (auto& list : lists_) {
    for (auto& m : list) {
      if (m->moveName == name) return m.get();
    }
  }
  return nullptr;
}

int MoveDatabase::Count() const {
  int n = 0;
  for (auto& list : lists_) n += static_cast<int>(list.size());
  return n;
}

}  // namespace game
