#pragma once

#include <string_view>

namespace game {

// Every character that separates fields or lists in the save records (and ":" of the party
// text). Records have no escaping, so a name holding one would shift or split its record.
inline constexpr std::string_view kRecordSeparators = "!,.#%*:";

// A name the player may type in an entry field (nicknames, the player's name, chest and
// farm names): ASCII letters, digits and spaces, with at least one letter or digit.
bool IsValidEntryName(std::string_view name);

// Whether a name can be written into a text record as it is: no record separator and no
// control character. Writers refuse any other name.
bool IsRecordSafeName(std::string_view name);

}  // namespace game
