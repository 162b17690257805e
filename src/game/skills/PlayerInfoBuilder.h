#pragma once

namespace engine {
class Engine;
}

namespace game {

class PlayerInfoMenu;

// The player information menu on its own canvas, hidden: a panel with the page's title,
// the four pages and the buttons along the bottom (previous, next, back).
PlayerInfoMenu& BuildPlayerInfoMenu(engine::Engine& engine);

}  // namespace game
