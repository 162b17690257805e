#pragma once

#include <string_view>

namespace game {

// The hooks of GameHooks that the shipped game leaves unplugged because the part that plugs
// them is not built yet, by that part. A test builds the shipped game and fails on any other
// unplugged hook, and on any hook here that is in fact plugged: the part that lands removes
// its lines in the same change. "save.<section>" names a row of the save's key table
// (SaveKeyTable.h) whose part registers its SaveSection when it lands; "<set>.<member>" a
// hook kept on a component (GameHooks::components).
inline constexpr std::string_view kPendingHooks[] = {
    // records of the save owned by later parts
    // the hot bar's pull-out tab on the watch (the bag and hot bar's part)
    "gameWindow.showHotBarPullOut",
    // a camera of its own for battles: today they are drawn by the world's camera
    "gameWindow.showWorldCamera",
    // hooks kept on components, by the part that plugs them
    // quests as the townspeople reach them: quest marks
    "mapArea.setNPCQuestState",
};

}  // namespace game
