/*
 * Folds the things a frame is drawn from into one 64-bit number, so two frames can be compared
 * without drawing or storing either. One hasher is passed by reference through the view, then the
 * world, then the interface, and each step mixes its values into the same running state. The order
 * of the calls is therefore part of the result, and reordering them changes every digest. Object
 * addresses are mixed in as well, so digests are comparable only within one run of the program.
 */
#include "engine/render/FrameDigest.h"

#include <bit>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/Lamp.h"
#include "engine/render/RenderView.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

// FNV-1a over the values as they are laid out: floats by their bits, so any change counts.
class Hasher {
 public:
  uint64_t value() const { return h_; }

  void Add(uint64_t v) {
    // Shifts take the low byte first whatever the machine's byte order: 0x0102 feeds 02, 01, then
    // six zero bytes. The zero bytes still multiply the state, so they count too.
    for (int i = 0; i < 8; ++i) {
      h_ ^= (v >> (8 * i)) & 0xffu;
      h_ *= kPrime;
    }
  }
  // Going through uint32_t stops sign extension: a frame of -1 is fed as 0x00000000ffffffff.
  void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void Add(bool v) { Add(static_cast<uint64_t>(v)); }
  // 0.0 and -0.0 compare equal but have different bits, so they hash differently.
  void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  // A plain const char* would pick this overload over string_view and hash the address instead of
  // the text, so names are wrapped in string_view by the callers.
  void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const Color& c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(const UiRectF& r) {
    Add(r.x);
    Add(r.y);
    Add(r.width);
    Add(r.height);
  }
  void Add(std::string_view s) {
    // The length goes first so neighbouring strings cannot run together: "ab", "c" and "a", "bc"
    // feed different bytes.
    Add(static_cast<uint64_t>(s.size()));
    for (char c : s) {
      h_ ^= static_cast<unsigned char>(c);
      h_ *= kPrime;
    }
  }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;
  // A nonzero start matters: from zero, leading zero bytes would leave the state at zero and go
  // unnoticed.
  uint64_t h_ = 14695981039346656037ull;
};

void AddView(Hasher& h, const RenderView& v) {
  for (int n : {v.windowWidth, v.windowHeight, v.targetWidth, v.targetHeight, v.scale, v.offsetX,
                v.offsetY, v.originX, v.originY})
    h.Add(n);
  h.Add(v.pixelsPerUnit);
}

// The item's layer, order and y are left out, since they act through its place in the sorted list.
void AddSprite(Hasher& h, const DrawItem& item) {
  const SpriteRenderer& r = *item.sprite;
  const GameObject& o = r.gameObject();
  h.Add(item.sprite);
  h.Add(item.frame);
  h.Add(o.Position());
  h.Add(o.localScale);
  h.Add(o.rotation);
  h.Add(r.flipX);
  h.Add(r.flipY);
  h.Add(r.color);
  for (int i = 0; i < r.materialFloatCount(); ++i) {
    h.Add(std::string_view(r.materialFloats()[i].name));
    h.Add(r.materialFloats()[i].value);
  }
}

void AddTiles(Hasher& h, const Tilemap& map) {
  h.Add(&map);
  // Stands in for the cells, which are not read here, so a tile edit shows up only through a new
  // version.
  h.Add(map.version());
  h.Add(map.color);
  h.Add(map.gameObject().Position());
}

void AddWorld(Hasher& h, RenderWorld& world) {
  h.Add(world.backgroundColor);
  for (const DrawItem& item : world.drawList()) {
    if (item.kind == DrawItem::Kind::Tiles) {
      AddTiles(h, *item.tiles);
    } else {
      AddSprite(h, item);
    }
  }
  const bool lit = world.LightingActive();
  // Added before the early return, so switching lighting on or off changes the digest, while lamps
  // moving in an unlit world do not.
  h.Add(lit);
  if (!lit) return;
  h.Add(world.DrawnLight());
  for (const Lamp* lamp : world.visibleLamps()) {
    h.Add(lamp->gameObject().Position());
    h.Add(lamp->radius);
    h.Add(lamp->intensity);
    h.Add(lamp->color);
  }
}

void AddImage(Hasher& h, const UiImage& image) {
  h.Add(std::string_view(image.sprite));
  h.Add(static_cast<int>(image.type));
  h.Add(image.sliceScale);
  h.Add(static_cast<int>(image.fillMethod));
  h.Add(image.fillFromEnd);
  h.Add(image.fillAmount);
  h.Add(image.preserveAspect);
  h.Add(image.DrawColor());
  h.Add(image.gameObject().rotation);
}

void AddText(Hasher& h, const UiText& text) {
  h.Add(std::string_view(text.text));
  h.Add(text.fontSize);
  h.Add(static_cast<int>(text.alignment));
  h.Add(static_cast<int>(text.verticalAlignment));
  h.Add(text.wrap);
  h.Add(static_cast<int>(text.overflow));
  h.Add(text.maxVisibleCharacters);
  h.Add(text.lineSpacing);
  h.Add(text.richText);
  h.Add(text.outline);
  h.Add(text.color);
  h.Add(text.tint);
}

// The nodes the interface drawer draws, in its order and with its skips.
void AddNode(Hasher& h, UiSystem& ui, const GameObject& object) {
  // Returning here drops the whole subtree, so changes beneath a hidden node leave the digest
  // alone.
  if (!object.activeSelf() || object.IsDestroyed()) return;
  if (auto* s = object.GetComponent<UiSelectable>();
      s && s->IsOnScreenControl() && !ui.onScreenControlsShown()) {
    return;
  }
  // Paired with the add at the end, this brackets the subtree: B as a child of A gives A B B A, as
  // a sibling A A B B.
  h.Add(&object);
  if (const auto* rect = object.GetComponent<UiRect>()) {
    h.Add(rect->worldRect());
    h.Add(rect->worldScale());
    h.Add(rect->size());
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (const auto* image = dynamic_cast<const UiImage*>(c.get())) {
        AddImage(h, *image);
      } else if (const auto* text = dynamic_cast<const UiText*>(c.get())) {
        AddText(h, *text);
      }
    }
    const auto* scroll = object.GetComponent<UiScrollView>();
    h.Add(scroll && scroll->enabled());
  }
  // Outside the rect test, so a node without a rect still passes the walk on to its children.
  for (const auto& child : object.children()) AddNode(h, ui, *child);
  h.Add(&object);  // where the node's children end
}

void AddInterface(Hasher& h, UiSystem& ui) {
  UiSelectable* focused = ui.Focused();
  UiRect* focusRect = focused && focused->CanFocus() ? focused->Rect() : nullptr;
  for (Canvas* canvas : ui.canvases()) {
    if (canvas->IsNested()) continue;
    h.Add(canvas->scaleFactor());
    AddNode(h, ui, canvas->gameObject());
    // Mixed in after the canvas's nodes, so moving the focus counts even when no node changed.
    if (focusRect && focusRect->canvas() == canvas) {
      h.Add(focusRect->worldRect());
      h.Add(canvas);
    }
  }
}

}  // namespace

uint64_t FrameDigest::Of(Engine& engine, const RenderView& view) {
  Hasher h;
  AddView(h, view);
  AddWorld(h, engine.render());
  AddInterface(h, engine.ui());
  return h.value();
}

}  // namespace engine
