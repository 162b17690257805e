#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"

// The colours of the interface: the art's palette (tools/art draws every sprite from the
// same 32 colours, by the same names) and the roles the interface gives them. Text and
// panel pairs are chosen for a contrast of at least 4.5:1.
namespace engine::palette {

inline constexpr Color ink = Color::FromRgba8(26, 20, 35);
inline constexpr Color night = Color::FromRgba8(45, 38, 66);
inline constexpr Color slate = Color::FromRgba8(74, 72, 99);
inline constexpr Color stone = Color::FromRgba8(117, 116, 138);
inline constexpr Color mist = Color::FromRgba8(170, 170, 186);
inline constexpr Color white = Color::FromRgba8(242, 240, 230);
inline constexpr Color bark = Color::FromRgba8(71, 45, 38);
inline constexpr Color wood = Color::FromRgba8(122, 76, 50);
inline constexpr Color tan = Color::FromRgba8(181, 128, 82);
inline constexpr Color sand = Color::FromRgba8(226, 190, 134);
inline constexpr Color pine = Color::FromRgba8(28, 60, 45);
inline constexpr Color leaf = Color::FromRgba8(46, 106, 60);
inline constexpr Color grass = Color::FromRgba8(81, 156, 72);
inline constexpr Color lime = Color::FromRgba8(143, 200, 90);
inline constexpr Color pale = Color::FromRgba8(214, 230, 140);
inline constexpr Color navy = Color::FromRgba8(31, 43, 86);
inline constexpr Color blue = Color::FromRgba8(48, 94, 158);
inline constexpr Color sky = Color::FromRgba8(77, 145, 214);
inline constexpr Color ice = Color::FromRgba8(146, 212, 240);
inline constexpr Color wine = Color::FromRgba8(107, 31, 48);
inline constexpr Color red = Color::FromRgba8(186, 52, 58);
inline constexpr Color coral = Color::FromRgba8(232, 106, 76);
inline constexpr Color orange = Color::FromRgba8(242, 156, 58);
inline constexpr Color gold = Color::FromRgba8(247, 212, 84);
inline constexpr Color plum = Color::FromRgba8(70, 40, 96);
inline constexpr Color violet = Color::FromRgba8(124, 76, 170);
inline constexpr Color lilac = Color::FromRgba8(192, 124, 216);
inline constexpr Color pink = Color::FromRgba8(240, 162, 186);
inline constexpr Color teal = Color::FromRgba8(40, 122, 120);
inline constexpr Color mint = Color::FromRgba8(94, 194, 168);
inline constexpr Color skin = Color::FromRgba8(242, 196, 155);
inline constexpr Color umber = Color::FromRgba8(178, 118, 88);

struct Named {
  std::string_view name;
  Color color;
};

inline constexpr std::array<Named, 32> kAll{{
    Named{"ink", ink},     Named{"night", night},   Named{"slate", slate},   Named{"stone", stone},
    Named{"mist", mist},   Named{"white", white},   Named{"bark", bark},     Named{"wood", wood},
    Named{"tan", tan},     Named{"sand", sand},     Named{"pine", pine},     Named{"leaf", leaf},
    Named{"grass", grass}, Named{"lime", lime},     Named{"pale", pale},     Named{"navy", navy},
    Named{"blue", blue},   Named{"sky", sky},       Named{"ice", ice},       Named{"wine", wine},
    Named{"red", red},     Named{"coral", coral},   Named{"orange", orange}, Named{"gold", gold},
    Named{"plum", plum},   Named{"violet", violet}, Named{"lilac", lilac},   Named{"pink", pink},
    Named{"teal", teal},   Named{"mint", mint},     Named{"skin", skin},     Named{"umber", umber},
}};

// Roles. A panel's colour is its sprite's fill, as the art draws it.
inline constexpr Color labelText = white;    // over the world
inline constexpr Color labelOutline = ink;   // so a label reads over grass, water and paths
inline constexpr Color dialogPanel = white;  // ui_dialog
inline constexpr Color dialogText = ink;
inline constexpr Color dialogName = navy;
inline constexpr Color buttonPanel = sand;  // ui_button_normal, ui_panel
inline constexpr Color buttonText = ink;
inline constexpr Color darkPanel = night;  // ui_panel_dark
inline constexpr Color darkPanelText = white;
inline constexpr Color focus = gold;  // the ring around the focused widget
// A focused button, toggle, slider or field: a warm wash multiplied over its own sprite.
inline constexpr Color focusTint{1.f, 0.9f, 0.45f, 1.f};
inline constexpr Color heldTint = gold;  // a held on-screen button (turn lock)

}  // namespace engine::palette
