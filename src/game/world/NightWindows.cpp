/*
 * Puts a hidden sprite and lamp over each window tile of an area that uses lighting, then switches
 * them by the clock. Build adds the component at the first match, so an area without window tiles
 * gets none. Update asks LitAt for the wanted state and calls SetLit only when it differs.
 */
#include "game/world/NightWindows.h"

#include "engine/render/Lamp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"
#include "engine/ui/UiPalette.h"
#include "game/core/GameController.h"
#include "game/world/MapArea.h"

namespace game {

namespace {

constexpr float kGlowRadius = 1.25f;
constexpr float kGlowIntensity = 0.9f;

void AddGlow(engine::GameObject& parent, const engine::Tilemap& map, engine::Vec2i cell) {
  engine::GameObject& glow = parent.CreateChild("WindowGlow");
  glow.localPosition = map.GetCellCenterWorld(cell);
  auto& sprite = glow.AddComponent<engine::SpriteRenderer>(NightWindows::kLitSprite);
  sprite.SetSortingLayer(map.sortingLayerName);
  // One above the tile map's own order, so the lit window is drawn over the tile.
  sprite.sortingOrder = map.sortingOrder + 1;
  auto& lamp = glow.AddComponent<engine::Lamp>();
  lamp.radius = kGlowRadius;
  lamp.color = engine::palette::gold;
  lamp.intensity = kGlowIntensity;
  glow.SetActive(false);
}

}  // namespace

void NightWindows::Build(MapArea& area) {
  engine::GameObject* tiles = area.mapParent.Get();
  if (!tiles || !area.doesUseLighting) return;  // inside, the house keeps its own light
  NightWindows* windows = nullptr;
  engine::GameObject* parent = nullptr;
  for (const auto& child : tiles->children()) {
    const auto* map = child->GetComponent<engine::Tilemap>();
    if (!map) continue;
    const engine::BoundsInt b = map->cellBounds();
    for (int y = b.yMin(); y < b.yMax(); ++y) {
      for (int x = b.xMin(); x < b.xMax(); ++x) {
        if (map->GetSprite({x, y}) != kWindowTile) continue;
        if (!windows) {
          parent = &area.gameObject().CreateChild("WindowLights");
          windows = &parent->AddComponent<NightWindows>();
        }
        AddGlow(*parent, *map, {x, y});
        // AddGlow has just appended its object, so the last child is the new glow.
        windows->glows.emplace_back(*parent->children().back());
      }
    }
  }
}

void NightWindows::SetLit(bool lit) {
  lit_ = lit ? 1 : 0;
  for (auto& glow : glows) {
    if (glow) glow->SetActive(lit);
  }
}

void NightWindows::Update() {
  const GameController* gc = GameController::Instance;
  if (!gc) return;
  const bool want = LitAt(gc->clock.MinuteOfDay());
  // The -1 start value forces a first SetLit even when the windows should be dark. Minutes 1260
  // (21:00) and 389 (6:29) are lit, 390 (6:30) is not.
  if (lit_ < 0 || want != lit()) SetLit(want);
}

}  // namespace game
