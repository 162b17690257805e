#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiPointerRouter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), router_(std::make_unique<UiPointerRouter>(*this)) {
  canvases_.reserve(8);
  drawOrder_.reserve(8);
  selectables_.reserve(64);
}

UiSystem::~UiSystem() = default;

void UiSystem::ProcessInput() {
  Prepare();
  FeedPointers();
  FeedKeys();
  // Prepare tinted the widgets before input; this second pass shows presses, hovers and focus
  // changes in the same frame.
  RefreshTints();
}

void UiSystem::Prepare() {
  SortCanvases();
  for (Canvas* c : drawOrder_) {
    if (c->IsNested()) continue;
    c->Resize(screen_);
    UiLayout::LayoutCanvas(*c);
  }
  RefreshTints();
}

// Insertion sort: stable and allocation-free for the few canvases there are.
void UiSystem::SortCanvases() {
  drawOrder_.assign(canvases_.begin(), canvases_.end());
  for (size_t i = 1; i < drawOrder_.size(); ++i) {
    Canvas* c = drawOrder_[i];
    size_t j = i;
    // The strict comparison leaves canvases with equal sortOrder in the order they were enabled.
    for (; j > 0 && drawOrder_[j - 1]->sortOrder > c->sortOrder; --j)
      drawOrder_[j] = drawOrder_[j - 1];
    drawOrder_[j] = c;
  }
}

void UiSystem::RefreshTints() {
  for (UiSelectable* s : selectables_) {
    if (UiGraphic* g = s->TargetGraphic()) g->tint = s->CurrentTint();
    GameObject* ring = s->focusRing.Get();
    const bool focused = s == focused_.Get();
    if (ring && ring->activeSelf() != focused) ring->SetActive(focused);
  }
}

void UiSystem::SetScreenSize(int width, int height) {
  screen_ = {static_cast<float>(width), static_cast<float>(height)};
}

float UiSystem::PointerScale() const {
  if (pointerScale_ > 0) return pointerScale_;
  for (Canvas* c : drawOrder_) {
    if (!c->IsNested()) return c->scaleFactor();
  }
  return 1;
}

Vec2 UiSystem::ToCanvas(Vec2 pointer, const Canvas& canvas) const {
  // Goes through window pixels: with a pointer scale of 2 and a canvas scale of 4, pointer 100 is
  // window pixel 200 and canvas position 50.
  return pointer * (PointerScale() / canvas.scaleFactor());
}

void UiSystem::SetFocus(UiSelectable* selectable) {
  if (selectable && !selectable->IsActiveAndEnabled()) selectable = nullptr;
  lostCanvas_.Reset();  // a screen that sets the focus (or clears it) decides
  UiSelectable* old = focused_.Get();
  if (old == selectable) return;
  focused_ = selectable;
  if (old) old->HandleFocus(false);
  if (selectable) selectable->HandleFocus(true);
}

UiSelectable* UiSystem::Focused() const {
  return focused_.Get();
}

bool UiSystem::Navigate(NavDirection direction) {
  UiSelectable* from = Focused();
  if (!from) return RefocusLost();
  if (from->IsInteractable() && from->HandleNavigate(direction)) return true;
  UiSelectable* next = UiNavigator::Find(*from, direction, selectables_);
  if (!next) return false;
  SetFocus(next);
  ScrollToFocus(*next);
  return true;
}

// A list inside a scroll view follows the focus, showing the whole row the widget sits in
// (the content's child holding it), so no row is left cut at the viewport's edge.
void UiSystem::ScrollToFocus(UiSelectable& focused) {
  GameObject* row = &focused.gameObject();
  for (GameObject* p = row->parent(); p; row = p, p = p->parent()) {
    auto* sv = p->GetComponent<UiScrollView>();
    if (!sv) continue;
    UiRect* content = sv->content.Get();
    GameObject* shown = row;
    for (GameObject* g = &focused.gameObject(); g && g != row; g = g->parent()) {
      if (content && g->parent() == &content->gameObject()) shown = g;
    }
    if (UiRect* r = shown->GetComponent<UiRect>()) sv->ScrollTo(*r);
    return;
  }
}

void UiSystem::Submit() {
  UiSelectable* f = Focused();
  if (f && f->IsInteractable()) f->HandleSubmit();
}

void UiSystem::Cancel() {
  // While a field is being edited, cancelling only ends the edit, and OnCancel is not raised.
  if (auto* field = dynamic_cast<UiInputField*>(Focused()); field && field->IsEditing()) {
    field->EndEdit();
    return;
  }
  OnCancel.Invoke();
}

bool UiSystem::IsEditingText() const {
  auto* field = dynamic_cast<UiInputField*>(Focused());
  return field && field->IsEditing();
}

void UiSystem::PointerDown(int id, Vec2 position) {
  router_->Down(id, position);
}
void UiSystem::PointerMove(int id, Vec2 position) {
  router_->Move(id, position);
}
void UiSystem::PointerUp(int id, Vec2 position) {
  router_->Up(id, position);
}

UiHit UiSystem::Raycast(Vec2 pointer) const {
  return UiRaycaster::Raycast(drawOrder_, pointer, PointerScale(), onScreenShown_);
}

void UiSystem::SetOnScreenControlsShown(bool shown) {
  if (shown == onScreenShown_) return;
  onScreenShown_ = shown;
  if (shown) return;
  // Hidden controls must not keep a direction or a button held.
  for (UiSelectable* s : selectables_) {
    if (!s->IsOnScreenControl()) continue;
    // The router drops the widget before its counts are zeroed and HandleCancel runs. HandleCancel
    // must not enable or disable selectables here, since that would change the vector being
    // walked.
    router_->Forget(*s);
    s->pressCount_ = 0;
    s->hoverCount_ = 0;
    s->HandleCancel();
  }
}

void UiSystem::FeedPointers() {
  const auto& pointers = engine_.input().Pointers();
  for (const Pointer& p : pointers) {
    if (p.pressedThisFrame) {
      router_->Down(p.id, p.position, true);
    } else {
      router_->Move(p.id, p.position, true);
    }
    // Tested apart from the press, so a tap that starts and ends within one frame gets both Down
    // and Up, in that order.
    if (p.releasedThisFrame) router_->Up(p.id, p.position);
  }
  router_->CancelMissing(pointers);
  FeedWheel();
}

// The wheel scrolls the scroll view under the mouse; wheel up shows what is above.
void UiSystem::FeedWheel() {
  Input& in = engine_.input();
  Vec2 wheel = in.Scroll();
  const Pointer* mouse = in.FindPointer(Pointer::kMouseId);
  if ((wheel.x == 0 && wheel.y == 0) || !mouse) return;
  // The sign of y is flipped because offsets grow downward: wheel y of 1 with a step of 16 lowers
  // the offset by 16.
  if (UiScrollView* sv = Raycast(mouse->position).scroll) sv->Wheel({wheel.x, -wheel.y}, wheelStep);
}

void UiSystem::FeedKeys() {
  // Keys meant for the text must not also move focus, submit or cancel.
  if (FeedTextEntry()) return;
  UiKeyNav::Commands cmd = keyNav_.Read(engine_.input(), engine_.time().unscaledDeltaTime);
  if (cmd.move) Navigate(cmd.direction);
  if (cmd.submit) Submit();
  if (cmd.cancel) Cancel();
}

// True while an input field is being edited: it takes the keys this frame. An arrow key, the
// d-pad or the stick ends the edit and moves the focus on (letters, WASD included, type).
bool UiSystem::FeedTextEntry() {
  auto* field = dynamic_cast<UiInputField*>(Focused());
  if (!field || !field->IsEditing()) return false;
  Input& in = engine_.input();
  if (LeavesTextEntry(in)) {
    field->EndEdit();
    return false;
  }
  field->Type(in.TextTyped());
  if (in.GetKeyDown(Key::Backspace)) field->Backspace();
  // The pad cannot type, but it confirms and leaves as the keys do.
  if (in.GetKeyDown(Key::Return) || in.GetKeyDown(Key::KeypadEnter) ||
      in.GetGamepadButtonDown(GamepadButton::South))
    field->Submit();
  if (in.GetKeyDown(Key::Escape) || in.GetGamepadButtonDown(GamepadButton::East)) field->EndEdit();
  return true;
}

bool UiSystem::LeavesTextEntry(const Input& in) {
  const Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
  const GamepadButton pads[] = {GamepadButton::DPadUp, GamepadButton::DPadDown,
                                GamepadButton::DPadLeft, GamepadButton::DPadRight};
  for (Key k : keys)
    if (in.GetKeyDown(k)) return true;
  for (GamepadButton b : pads)
    if (in.GetGamepadButtonDown(b)) return true;
  Vec2 stick = in.ReadStick(GamepadStick::Left);
  return stick.x * stick.x + stick.y * stick.y > 0.25f;
}

void UiSystem::Register(Canvas& canvas) {
  // Registering twice is harmless: a canvas already in the list is not added again, so it is not
  // drawn or laid out twice.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.push_back(&canvas);
  }
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  // The draw order is rebuilt only in Prepare, so the pointer would otherwise linger there and be
  // reached by a Raycast before then.
  std::erase(drawOrder_, &canvas);
}

void UiSystem::Register(UiSelectable& selectable) {
  if (std::find(selectables_.begin(), selectables_.end(), &selectable) == selectables_.end()) {
    selectables_.push_back(&selectable);
  }
}

void UiSystem::Unregister(UiSelectable& selectable) {
  std::erase(selectables_, &selectable);
  router_->Forget(selectable);
  if (focused_.Get() != &selectable) return;
  UiRect* r = selectable.Rect();
  Canvas* canvas = r ? r->canvas() : nullptr;
  SetFocus(nullptr);
  // A focused button that a screen hid (the bag's buttons once its slot is used up): the
  // next direction finds the widget nearest to where it was, so keys are never left with
  // nothing to move.
  if (canvas) {
    lostCanvas_ = Ref<Canvas>(*canvas);
    lostAt_ = r->worldRect().Center();
  }
}

bool UiSystem::RefocusLost() {
  Canvas* canvas = lostCanvas_.Get();
  lostCanvas_.Reset();
  if (!canvas) return false;
  UiSelectable* best = nullptr;
  float bestDistance = 0;
  for (UiSelectable* s : selectables_) {
    UiRect* r = s->Rect();
    if (!s->CanFocus() || s->IsOnScreenControl() || !r || r->canvas() != canvas) continue;
    const float d = (r->worldRect().Center() - lostAt_).Length();
    if (!best || d < bestDistance) {
      best = s;
      bestDistance = d;
    }
  }
  if (!best) return false;
  SetFocus(best);
  return true;
}

}  // namespace engine
