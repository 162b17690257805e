/*
 * Keeps device state per frame and turns it into action state and events. Back ends write through
 * the Set and Add calls, and WritesToNext decides whether a button edge, scroll step or text
 * belongs to the current frame or the next. BeginFrame moves the buffered state on; Update or the
 * first action read then evaluates the actions once for that frame and raises their events. Axes,
 * pointer positions and on-screen vectors have no next-frame copy, so writes to them show at once.
 * Until EndFrame is first called, reads that go through MarkRead close a frame to writes; after
 * that only EndFrame does.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/data/DataNode.h"
#include "engine/input/BindingsLoader.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {
  pointerSlots_.reserve(16);
  pointers_.reserve(16);
}

Input::~Input() = default;

void Input::BeginFrame() {
  // Edges of a frame nobody read stay one more frame (unless frame ends are marked).
  bool keep = !frameRead_ && !endFrameCalled_;
  for (auto& k : keys_) k.NewFrame(keep);
  for (auto& b : pads_) b.NewFrame(keep);
  for (auto& v : virtuals_) v.button.NewFrame(keep);
  for (auto& m : mouse_) m.NewFrame(keep);
  for (auto& map : maps_) {
    for (auto& a : map->actions()) a->injected_.NewFrame(keep);
  }
  // Unread scroll stays, and later AddScroll calls add to it. Otherwise the buffered amount
  // replaces it, which is zero when the wheel was not turned.
  if (!keep || nextScroll_.SqrLength() > 0) {
    scroll_ = nextScroll_;
    nextScroll_ = {};
  }
  NewPointerFrame(keep);
  if (!keep || !nextText_.empty()) {
    text_.swap(nextText_);
    nextText_.clear();
  }
  // The new number makes evaluatedFrame_ stale, so the next action read evaluates again.
  ++frame_;
  frameRead_ = false;
}

void Input::Update() {
  MarkRead();
  EnsureEvaluated();
}

// endFrameCalled_ stays set from the first call on: reads no longer close a frame, and BeginFrame
// no longer keeps unread edges.
void Input::EndFrame() {
  endFrameCalled_ = true;
  frameRead_ = true;
}

void Input::MarkRead() const {
  if (!endFrameCalled_) frameRead_ = true;
}

// ---- keyboard and gamepad ----

void Input::SetKey(Key key, bool down) {
  // None is dropped here, so its slot is never pressed and GetKey(Key::None) reads false.
  if (key == Key::None || key == Key::Count) return;
  keys_[static_cast<size_t>(key)].Set(down, WritesToNext());
}

bool Input::GetKey(Key key) const {
  MarkRead();
  return key < Key::Count && keys_[static_cast<size_t>(key)].held;
}

bool Input::GetKeyDown(Key key) const {
  MarkRead();
  return key < Key::Count && keys_[static_cast<size_t>(key)].pressed;
}

bool Input::GetKeyUp(Key key) const {
  MarkRead();
  return key < Key::Count && keys_[static_cast<size_t>(key)].released;
}

bool Input::AnyKeyPressedThisFrame() const {
  MarkRead();
  return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& k) { return k.pressed; });
}

// Buttons go through Set so that readers see a release edge, in the next frame if this one was
// already read. Axes drop to 0 at once; pointers and on-screen controls keep their state.
void Input::ReleaseAll() {
  bool next = WritesToNext();
  for (auto& k : keys_) k.Set(false, next);
  for (auto& b : pads_) b.Set(false, next);
  for (auto& m : mouse_) m.Set(false, next);
  axes_.fill(0);
}

void Input::SetGamepadButton(GamepadButton button, bool down) {
  if (button >= GamepadButton::Count) return;
  pads_[static_cast<size_t>(button)].Set(down, WritesToNext());
}

bool Input::GetGamepadButton(GamepadButton button) const {
  MarkRead();
  return button < GamepadButton::Count && pads_[static_cast<size_t>(button)].held;
}

bool Input::GetGamepadButtonDown(GamepadButton button) const {
  MarkRead();
  return button < GamepadButton::Count && pads_[static_cast<size_t>(button)].pressed;
}

bool Input::GetGamepadButtonUp(GamepadButton button) const {
  MarkRead();
  return button < GamepadButton::Count && pads_[static_cast<size_t>(button)].released;
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
  if (axis >= GamepadAxis::Count) return;
  bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  axes_[static_cast<size_t>(axis)] = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
}

float Input::GetGamepadAxis(GamepadAxis axis) const {
  MarkRead();
  return axis < GamepadAxis::Count ? axes_[static_cast<size_t>(axis)] : 0.f;
}

Vec2 Input::ReadStick(GamepadStick stick) const {
  MarkRead();
  bool left = stick == GamepadStick::Left;
  Vec2 raw{axes_[static_cast<size_t>(left ? GamepadAxis::LeftX : GamepadAxis::RightX)],
           axes_[static_cast<size_t>(left ? GamepadAxis::LeftY : GamepadAxis::RightY)]};
  float length = raw.Length();
  // Also keeps the divisions below from dividing by zero: a centred stick returns here even with a
  // dead zone of 0. With the default 0.125, a raw (0.5625, 0) passes and becomes (0.5, 0), since
  // 0.4375 / 0.875 = 0.5. A corner push of (1, 1) is capped to length 1.
  if (length <= deadZone_ || deadZone_ >= 1.f) return {};
  // Rescale so that the edge of the dead zone reads 0 and a full push reads 1.
  float scaled = std::min(1.f, (length - deadZone_) / (1.f - deadZone_));
  return raw * (scaled / length);
}

// Key, pad and mouse indexes are used as given, so the ref must hold one in range; an on-screen
// index that has no slot reads as a control that is up. The reference may dangle once
// VirtualControlIndex adds a control, so use it at once.
const ButtonState& Input::Button(ButtonRef ref) const {
  switch (ref.kind) {
    case ButtonRef::Kind::Key:
      return keys_[static_cast<size_t>(ref.index)];
    case ButtonRef::Kind::Gamepad:
      return pads_[static_cast<size_t>(ref.index)];
    case ButtonRef::Kind::Mouse:
      return mouse_[static_cast<size_t>(ref.index)];
    case ButtonRef::Kind::Virtual:
      if (ref.index >= 0 && static_cast<size_t>(ref.index) < virtuals_.size())
        return virtuals_[static_cast<size_t>(ref.index)].button;
      break;
  }
  return none_;
}

// ---- mouse ----

void Input::SetMouseButton(MouseButton button, bool down) {
  if (button >= MouseButton::Count) return;
  mouse_[static_cast<size_t>(button)].Set(down, WritesToNext());
}

bool Input::GetMouseButton(MouseButton button) const {
  MarkRead();
  return button < MouseButton::Count && mouse_[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonDown(MouseButton button) const {
  MarkRead();
  return button < MouseButton::Count && mouse_[static_cast<size_t>(button)].pressed;
}

bool Input::GetMouseButtonUp(MouseButton button) const {
  MarkRead();
  return button < MouseButton::Count && mouse_[static_cast<size_t>(button)].released;
}

void Input::AddScroll(Vec2 delta) {
  (WritesToNext() ? nextScroll_ : scroll_) += delta;
}

Vec2 Input::Scroll() const {
  MarkRead();
  return scroll_;
}

// A listed mouse wins over fingers even when it is not pressed. Without one, the front entry is
// the pointer whose slot has existed longest.
Vec2 Input::PrimaryPointerPosition() const {
  if (const Pointer* mouse = FindPointer(Pointer::kMouseId)) return mouse->position;
  return pointers_.empty() ? Vec2{} : pointers_.front().position;
}

// ---- pointers ----

void Input::SetPointer(int id, Vec2 position, bool down) {
  auto it = std::find_if(pointerSlots_.begin(), pointerSlots_.end(),
                         [id](const PointerSlot& s) { return s.pointer.id == id; });
  if (it == pointerSlots_.end()) {
    pointerSlots_.push_back(PointerSlot{});
    it = pointerSlots_.end() - 1;
    it->pointer.id = id;
  }
  // Revives a slot that RemovePointer marked as gone but that still waits to show its release.
  it->present = true;
  // The position moves at once, while the press or release waits for the next frame if this one
  // was already read.
  it->pointer.position = position;
  it->state.Set(down, WritesToNext());
  SyncPointers();
}

// The slot is only marked here, not erased, so that its release can still be listed;
// NewPointerFrame erases it once no edge is left.
void Input::RemovePointer(int id) {
  for (auto& s : pointerSlots_) {
    if (s.pointer.id != id) continue;
    s.state.Set(false, WritesToNext());
    s.present = false;
    SyncPointers();
  }
}

// Rebuilds the public list from the slots after each change to them. Pointers into the list, such
// as those from FindPointer, must not be kept past the next SetPointer, RemovePointer or
// BeginFrame.
void Input::SyncPointers() {
  pointers_.clear();
  for (auto& s : pointerSlots_) {
    s.pointer.down = s.state.held;
    s.pointer.pressedThisFrame = s.state.pressed;
    s.pointer.releasedThisFrame = s.state.released;
    if (s.present || s.state.pressed || s.state.released) pointers_.push_back(s.pointer);
  }
}

void Input::NewPointerFrame(bool keep) {
  for (auto& s : pointerSlots_) {
    s.state.NewFrame(keep);
    // A lifted finger is gone the frame after its release; the mouse stays while hovering.
    if (s.pointer.id >= 0 && !s.state.held && !s.state.pressed && !s.state.released)
      s.present = false;
  }
  // Runs after the states have moved on. With each frame read, a finger that taps within frame 1
  // reads pressed there, released in frame 2, and loses its slot at the start of frame 3.
  std::erase_if(pointerSlots_, [](const PointerSlot& s) {
    return !s.present && !s.state.held && !s.state.pressed && !s.state.released;
  });
  SyncPointers();
}

const std::vector<Pointer>& Input::Pointers() const {
  return pointers_;
}

const Pointer* Input::FindPointer(int id) const {
  for (const auto& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// ---- on-screen controls ----

int Input::FindVirtual(std::string_view control) const {
  for (size_t i = 0; i < virtuals_.size(); ++i) {
    if (virtuals_[i].name == control) return static_cast<int>(i);
  }
  return -1;
}

// Slots are appended and not removed or reordered, so an index stays valid for the bindings that
// hold it, even if the binding is loaded before the control is first written.
int Input::VirtualControlIndex(std::string_view control) {
  int i = FindVirtual(control);
  if (i >= 0) return i;
  virtuals_.push_back(VirtualControl{std::string(control), {}, {}});
  return static_cast<int>(virtuals_.size() - 1);
}

// Vectors longer than 1 are scaled back to length 1, so (3, 4) is stored as (0.6, 0.8); shorter
// ones are kept. The stick dead zone is not applied.
void Input::SetVirtualVector(std::string_view control, Vec2 value) {
  float length = value.Length();
  virtuals_[static_cast<size_t>(VirtualControlIndex(control))].vector =
      length > 1.f ? value / length : value;
}

void Input::SetVirtualButton(std::string_view control, bool down) {
  virtuals_[static_cast<size_t>(VirtualControlIndex(control))].button.Set(down, WritesToNext());
}

Vec2 Input::GetVirtualVector(std::string_view control) const {
  MarkRead();
  int i = FindVirtual(control);
  return i >= 0 ? virtuals_[static_cast<size_t>(i)].vector : Vec2{};
}

bool Input::GetVirtualButton(std::string_view control) const {
  MarkRead();
  int i = FindVirtual(control);
  return i >= 0 && virtuals_[static_cast<size_t>(i)].button.held;
}

Vec2 Input::VirtualVectorAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= virtuals_.size()) return {};
  return virtuals_[static_cast<size_t>(index)].vector;
}

// ---- text ----

void Input::AddText(std::string_view text) {
  (WritesToNext() ? nextText_ : text_).append(text);
}

const std::string& Input::TextTyped() const {
  MarkRead();
  return text_;
}

// ---- actions ----

void Input::EnsureEvaluated() const {
  MarkRead();
  // One evaluation per frame: device writes that arrive later in the same frame do not change the
  // action state. evaluatedFrame_ starts at -1, so a read before the first BeginFrame evaluates
  // too.
  if (evaluatedFrame_ == frame_) return;
  // Reads are const for the caller; the evaluation is this frame's cached state.
  const_cast<Input*>(this)->EvaluateActions();
}

void Input::EvaluateActions() {
  // Set before the work, so an event handler that reads an action finds this frame done instead of
  // starting the evaluation again.
  evaluatedFrame_ = frame_;
  for (auto& m : maps_) {
    for (auto& a : m->actions()) a->Evaluate(m->enabled());
  }
  // Events go out after every action has this frame's state, so handlers read fresh values.
  size_t mapCount = maps_.size();
  // Counts are taken up front and entries are reached by index, so a handler may add maps or
  // actions while this runs. What it adds gets no event in this pass.
  for (size_t i = 0; i < mapCount; ++i) {
    auto& actions = maps_[i]->actions();
    size_t count = actions.size();
    for (size_t j = 0; j < count; ++j) actions[j]->RaiseDue();
  }
}

void Input::LoadBindings(const DataNode& root) {
  BindingsLoader(*this).Load(root);
}

void Input::LoadBindingsFile(const std::string& path) {
  LoadBindings(DataNode::LoadFile(path));
}

// Takes the name first, while the two-part FindMap takes the set first. The reference stays valid
// as more maps are added, because maps_ holds pointers.
InputActionMap& Input::AddMap(std::string name, std::string set) {
  if (auto* m = FindMap(set, name)) return *m;
  maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(set), std::move(name)));
  return *maps_.back();
}

InputActionMap* Input::FindMap(std::string_view set, std::string_view name) const {
  for (const auto& m : maps_) {
    if (m->set() == set && m->name() == name) return m.get();
  }
  return nullptr;
}

// Splits at the first dot: "Controls.Player" looks for map "Player" in set "Controls". A map with
// a dot in its own name needs the overload that takes the set separately.
InputActionMap* Input::FindMap(std::string_view name) const {
  auto dot = name.find('.');
  if (dot != std::string_view::npos) return FindMap(name.substr(0, dot), name.substr(dot + 1));
  for (const auto& m : maps_) {
    if (m->name() == name) return m.get();
  }
  return nullptr;
}

// Once a map is named, a miss there returns null without trying other maps. A bare name takes the
// first match in load order, and maps that are switched off are searched too.
InputAction* Input::FindAction(std::string_view name) const {
  auto slash = name.find('/');
  if (slash != std::string_view::npos) {
    auto* m = FindMap(name.substr(0, slash));
    return m ? m->FindAction(name.substr(slash + 1)) : nullptr;
  }
  for (const auto& m : maps_) {
    if (auto* a = m->FindAction(name)) return a;
  }
  return nullptr;
}

}  // namespace engine
