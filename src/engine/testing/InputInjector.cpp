#include "engine/testing/InputInjector.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/UiModule.h"

namespace engine::testing {

namespace {
InputModule& mod() { return *Engine::current().findModule<InputModule>(); }
void q(InputEvent::Kind k, int finger, Vector2 p = {}, KeyCode key = KeyCode::None) {
  InputEvent e;
  e.kind = k;
  e.finger = finger;
  e.position = p;
  e.key = key;
  mod().queue(std::move(e));
}
/// Queues an event at the start of the input phase after the next one.
void later(InputEvent e) {
  auto first = std::make_shared<bool>(true);
  mod().addScript([e, first](InputModule& m) {
    if (*first) {
      *first = false;
      return false;
    }
    m.queue(e);
    return true;
  });
}
}  // namespace

void InputInjector::pointerDown(Vector2 p, int finger) { q(InputEvent::Kind::PointerDown, finger, p); }
void InputInjector::pointerMove(Vector2 p, int finger) { q(InputEvent::Kind::PointerMove, finger, p); }
void InputInjector::pointerUp(int finger) { q(InputEvent::Kind::PointerUp, finger); }
void InputInjector::pointerCancel(int finger) { q(InputEvent::Kind::PointerCancel, finger); }
void InputInjector::hover(Vector2 p) { q(InputEvent::Kind::Hover, 0, p); }

void InputInjector::tap(Vector2 p, int finger) {
  pointerDown(p, finger);
  InputEvent up;
  up.kind = InputEvent::Kind::PointerUp;
  up.finger = finger;
  later(up);
}

bool InputInjector::tap(SceneObject& o) {
  auto r = screenRectOf(o);
  if (!r || !o.activeInHierarchy()) {
    log::error("InputInjector::tap: '" + o.name() + "' has no screen rect or is not active");
    return false;
  }
  tap(r->center());
  return true;
}

void InputInjector::drag(Vector2 from, Vector2 to, float seconds, int finger) {
  pointerDown(from, finger);
  struct State {
    bool started = false;
    bool arrived = false;
    double elapsed = 0;
  };
  auto st = std::make_shared<State>();
  mod().addScript([=](InputModule& m) {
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

void InputInjector::key(KeyCode code) {
  keyDown(code);
  InputEvent up;
  up.kind = InputEvent::Kind::KeyUp;
  up.key = code;
  later(up);
}
void InputInjector::keyDown(KeyCode code) { q(InputEvent::Kind::KeyDown, 0, {}, code); }
void InputInjector::keyUp(KeyCode code) { q(InputEvent::Kind::KeyUp, 0, {}, code); }
void InputInjector::text(std::string_view utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::string(utf8);
  mod().queue(std::move(e));
}

InputInjector& Fixture::input() {
  static InputInjector injector;  // stateless: it acts on the current engine
  return injector;
}

}  // namespace engine::testing
