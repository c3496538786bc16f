#include "engine/testing/AppEvents.h"

#include "engine/platform/Application.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

void AppEvents::pause() {
  Application::queueFocus(false);
  Application::queuePause(true);
}

void AppEvents::resume() {
  Application::queuePause(false);
  Application::queueFocus(true);
}

void AppEvents::focus(bool focused) { Application::queueFocus(focused); }

AppEvents& Fixture::app() {
  static AppEvents events;  // holds no state: it acts on the current engine
  return events;
}

}  // namespace engine::testing
