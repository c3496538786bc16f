/*
 * Turns test input into events for the current engine's InputModule. Single events are built here
 * and queued, while tap, drag and key press are handed to the module, since they spread over
 * several frames. Nothing reaches the game until a later frame is stepped.
 */
#include "engine/testing/InputInjector.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/UiModule.h"

namespace engine::testing {

namespace {
InputModule& mod() { return *Engine::current().findModule<InputModule>(); }
// Fields an event kind does not use keep their defaults, such as KeyCode::None for pointer events.
void q(InputEvent::Kind k, int finger, Vector2 p = {}, KeyCode key = KeyCode::None) {
  InputEvent e;
  e.kind = k;
  e.finger = finger;
  e.position = p;
  e.key = key;
  mod().queue(std::move(e));
}
}  // namespace

void InputInjector::pointerDown(Vector2 p, int finger) { q(InputEvent::Kind::PointerDown, finger, p); }
void InputInjector::pointerMove(Vector2 p, int finger) { q(InputEvent::Kind::PointerMove, finger, p); }
void InputInjector::pointerUp(int finger) { q(InputEvent::Kind::PointerUp, finger); }
void InputInjector::pointerCancel(int finger) { q(InputEvent::Kind::PointerCancel, finger); }
void InputInjector::hover(Vector2 p) { q(InputEvent::Kind::Hover, 0, p); }

void InputInjector::tap(Vector2 p, int finger) { mod().tap(p, finger); }

bool InputInjector::tap(SceneObject& o) {
  auto r = screenRectOf(o);
  // An inactive object is refused even if it has a rect, and no event is queued.
  if (!r || !o.activeInHierarchy()) {
    log::error("InputInjector::tap: '" + o.name() + "' has no screen rect or is not active");
    return false;
  }
  // The position is fixed now; if the object moves before the tap is delivered, the tap does not
  // follow it.
  tap(r->center());
  return true;
}

void InputInjector::drag(Vector2 from, Vector2 to, float seconds, int finger) { mod().drag(from, to, seconds, finger); }

void InputInjector::key(KeyCode code) { mod().press(code); }
void InputInjector::keyDown(KeyCode code) { q(InputEvent::Kind::KeyDown, 0, {}, code); }
void InputInjector::keyUp(KeyCode code) { q(InputEvent::Kind::KeyUp, 0, {}, code); }
void InputInjector::text(std::string_view utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  // Copied because the event waits in the queue, possibly longer than the caller's view stays
  // valid.
  e.text = std::string(utf8);
  mod().queue(std::move(e));
}

InputInjector& Fixture::input() {
  static InputInjector injector;  // stateless: it acts on the current engine
  return injector;
}

}  // namespace engine::testing
