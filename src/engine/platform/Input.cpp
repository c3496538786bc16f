/*
 * Turns queued input events into a per-frame picture of keys, typed text and touches. Backends and
 * gesture scripts put events in a queue; the input phase clears last frame's changes, runs the
 * scripts, then applies the events one at a time to the held keys and the touch list. Touch
 * movement is worked out at the end, from positions saved at the start of the phase. The free
 * functions in Input find the current engine's module on each call and give a default, after an
 * error line, when there is none.
 */
#include "engine/platform/Input.h"

#include <memory>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
bool contains(const std::vector<KeyCode>& v, KeyCode k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

void InputModule::phase(Phase p) {
  if (p != Phase::Input) return;
  changes_.clear();
  down_.clear();
  up_.clear();
  text_.clear();
  // Touches that ended last frame are gone; the rest start the frame stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // Runs parallel to touches_: entry i is where touch i stood when the frame began, so whatever
  // adds or removes a touch must do the same here.
  framePrev_.clear();
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    framePrev_.push_back(t.position);
  }
  // Ups that arrived in the frame their touch began are reported now.
  for (int f : endNextFrame_)
    if (Touch* t = findTouch(f)) {
      t->phase = TouchPhase::Ended;
      changes_.push_back({PointerChange::Kind::Up, f, t->position});
    }
  endNextFrame_.clear();
  // Events queued since the last frame; scripted ones (drags, delayed releases) go first, as
  // they continue gestures begun earlier.
  auto events = std::move(queue_);
  queue_.clear();
  auto scripts = std::move(scripts_);
  // Scripts run from a local list, so one that calls addScript() does not disturb the loop; the
  // added script first runs in the next input phase.
  scripts_.clear();
  for (auto& s : scripts)
    if (!s(*this)) scripts_.push_back(std::move(s));
  auto scripted = std::move(queue_);
  queue_.clear();
  for (const InputEvent& e : scripted) apply(e);
  for (const InputEvent& e : events) apply(e);
  // Deltas cover the whole frame, not the last move: a touch saved at x = 10 that moves to 12 and
  // then 20 gets 10. A touch that began this frame is measured from its down position.
  for (std::size_t i = 0; i < touches_.size() && i < framePrev_.size(); ++i)
    touches_[i].deltaPosition = touches_[i].position - framePrev_[i];
}

Touch* InputModule::findTouch(int finger) {
  for (Touch& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void InputModule::queueNextFrame(InputEvent e) {
  // The script runs in two input phases: the first only clears this flag, the second queues e,
  // which is applied in that same phase. The flag is shared because the lambda is const and
  // std::function may copy it.
  auto first = std::make_shared<bool>(true);
  addScript([e = std::move(e), first](InputModule& m) {
    if (*first) {
      *first = false;
      return false;
    }
    m.queue(e);
    return true;
  });
}

void InputModule::tap(Vector2 position, int finger) {
  InputEvent down;
  down.kind = InputEvent::Kind::PointerDown;
  down.finger = finger;
  down.position = position;
  queue(down);
  InputEvent up;
  up.kind = InputEvent::Kind::PointerUp;
  up.finger = finger;
  queueNextFrame(up);
}

void InputModule::drag(Vector2 from, Vector2 to, float seconds, int finger) {
  InputEvent down;
  down.kind = InputEvent::Kind::PointerDown;
  down.finger = finger;
  down.position = from;
  queue(down);
  struct State {
    bool started = false;
    bool arrived = false;
    double elapsed = 0;
  };
  // With seconds = 1 and steps of 0.25, the down lands in frame 1, moves at t = 0.25, 0.5, 0.75
  // and 1 in frames 2 to 5, and the up in frame 6.
  auto st = std::make_shared<State>();
  addScript([=](InputModule& m) {
    if (!st->started) {  // the frame of the down
      st->started = true;
      return false;
    }
    InputEvent e;
    e.finger = finger;
    if (st->arrived) {
      e.kind = InputEvent::Kind::PointerUp;
      m.queue(e);
      return true;
    }
    st->elapsed += Engine::current().timeState().unscaledDeltaTime;
    float t = seconds > 0 ? static_cast<float>(st->elapsed / seconds) : 1.f;
    // The small tolerance keeps a rounded sum just short of 1 from costing one more frame.
    if (t >= 1 - 1e-6f) {
      t = 1;
      st->arrived = true;
    }
    e.kind = InputEvent::Kind::PointerMove;
    e.position = Vector2::lerp(from, to, t);
    m.queue(e);
    return false;
  });
}

// The two events are a frame apart because a down and an up applied in one phase would leave the
// key out of held_, and key() would never read true.
void InputModule::press(KeyCode k) {
  InputEvent down;
  down.kind = InputEvent::Kind::KeyDown;
  down.key = k;
  queue(down);
  InputEvent up;
  up.kind = InputEvent::Kind::KeyUp;
  up.key = k;
  queueNextFrame(up);
}

void InputModule::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
      // A repeated down of a held key is dropped, so keyDown() is true only in the frame the key
      // went down.
      if (!contains(held_, e.key)) {
        held_.push_back(e.key);
        down_.push_back(e.key);
      }
      return;
    case K::KeyUp:
      if (contains(held_, e.key)) {
        std::erase(held_, e.key);
        up_.push_back(e.key);
      }
      return;
    case K::Text:
      text_ += e.text;
      return;
    case K::Hover:
      mouse_ = e.position;
      changes_.push_back({PointerChange::Kind::Hover, e.finger, e.position});
      return;
    default:
      break;
  }
  Touch* t = findTouch(e.finger);
  if (e.kind == K::PointerDown) {
    if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) return;
    if (!multiTouch_) {
      for (const Touch& o : touches_)
        if (o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled) return;  // only the first finger
    }
    if (t) {
      // The finger pressed again in the frame it lifted: its old touch goes, with the position the
      // frame's deltas are measured from, so the other fingers keep theirs.
      const auto i = static_cast<std::size_t>(t - touches_.data());
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < framePrev_.size()) framePrev_.erase(framePrev_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
    framePrev_.resize(touches_.size() - 1);
    framePrev_.push_back(e.position);
    if (e.finger == 0) mouse_ = e.position;
    changes_.push_back({PointerChange::Kind::Down, e.finger, e.position});
    return;
  }
  // Moves and ups without a live touch are dropped, as when the down was refused with multi-touch
  // off.
  if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  if (e.kind == K::PointerMove) {
    if (t->position == e.position) return;
    t->position = e.position;
    // Began outlasts moves in the same frame, so fingerDownThisFrame() still sees the press.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    if (e.finger == 0) mouse_ = e.position;
    changes_.push_back({PointerChange::Kind::Move, e.finger, e.position});
    return;
  }
  // Up or cancel. A touch keeps its Began phase for the frame it began; it ends next frame.
  if (t->phase == TouchPhase::Began) {
    // One entry per finger, or phase() would report the up twice.
    if (std::find(endNextFrame_.begin(), endNextFrame_.end(), e.finger) == endNextFrame_.end())
      endNextFrame_.push_back(e.finger);
    return;
  }
  // The finished touch stays in the list for the rest of the frame, so fingerUpThisFrame() can
  // find it; the next input phase removes it.
  t->phase = e.kind == K::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
  changes_.push_back({e.kind == K::PointerUp ? PointerChange::Kind::Up : PointerChange::Kind::Cancel, e.finger,
                      t->position});
}

bool InputModule::key(KeyCode k) const { return contains(held_, k); }
bool InputModule::keyDown(KeyCode k) const { return contains(down_, k); }
bool InputModule::keyUp(KeyCode k) const { return contains(up_, k); }

bool InputModule::fingerHeld(int finger) const {
  for (const Touch& t : touches_)
    if (t.fingerId == finger) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  return false;
}
bool InputModule::fingerDownThisFrame(int finger) const {
  for (const Touch& t : touches_)
    if (t.fingerId == finger) return t.phase == TouchPhase::Began;
  return false;
}
bool InputModule::fingerUpThisFrame(int finger) const {
  for (const Touch& t : touches_)
    if (t.fingerId == finger) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  return false;
}

// Without a touch, finger 0 falls back to the mouse, which hover events also move; other fingers
// give a default vector.
Vector2 InputModule::lastPosition(int finger) const {
  for (const Touch& t : touches_)
    if (t.fingerId == finger) return t.position;
  return finger == 0 ? mouse_ : Vector2{};
}

namespace Input {
namespace {
InputModule* mod() {
  Engine* e = Engine::currentOrNull();
  InputModule* m = e ? e->findModule<InputModule>() : nullptr;
  if (!m) log::error("Input: no running engine");
  return m;
}
}  // namespace

bool getKey(KeyCode k) { auto* m = mod(); return m && m->key(k); }
bool getKeyDown(KeyCode k) { auto* m = mod(); return m && m->keyDown(k); }
bool getKeyUp(KeyCode k) { auto* m = mod(); return m && m->keyUp(k); }
bool anyKey() { auto* m = mod(); return m && m->anyKey(); }
bool anyKeyDown() { auto* m = mod(); return m && m->anyKeyDown(); }
int touchCount() { auto* m = mod(); return m ? static_cast<int>(m->touches().size()) : 0; }
Touch getTouch(int index) {
  auto* m = mod();
  if (!m) return {};
  if (index < 0 || index >= static_cast<int>(m->touches().size())) {
    log::error("Input::getTouch: index " + std::to_string(index) + " out of range");
    return {};
  }
  return m->touches()[static_cast<std::size_t>(index)];
}
bool multiTouchEnabled() { auto* m = mod(); return m ? m->multiTouch() : true; }
void setMultiTouchEnabled(bool on) { if (auto* m = mod()) m->setMultiTouch(on); }
Vector2 mousePosition() { auto* m = mod(); return m ? m->mousePosition() : Vector2{}; }
bool getMouseButton(int b) { auto* m = mod(); return m && b == 0 && m->fingerHeld(0); }
bool getMouseButtonDown(int b) { auto* m = mod(); return m && b == 0 && m->fingerDownThisFrame(0); }
bool getMouseButtonUp(int b) { auto* m = mod(); return m && b == 0 && m->fingerUpThisFrame(0); }
const std::string& inputString() {
  // A reference is returned, so the fallback must outlive the call; the module's own text is
  // cleared at the next input phase.
  static const std::string empty;
  auto* m = mod();
  return m ? m->text() : empty;
}
DeviceOrientation deviceOrientation() { auto* m = mod(); return m ? m->orientation() : DeviceOrientation::Portrait; }
void setDeviceOrientation(DeviceOrientation o) { if (auto* m = mod()) m->setOrientation(o); }
void queueEvent(InputEvent e) { if (auto* m = mod()) m->queue(std::move(e)); }
}  // namespace Input

}  // namespace engine
