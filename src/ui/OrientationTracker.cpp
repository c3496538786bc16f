/*
 * Polls the device in an endless routine begun by start() and acts only when the reading differs
 * from the stored orientation. readOrientation() supplies the reading, falling back to the stored
 * value, and applyOrientation() passes the stored value on to the screen and the event bus.
 */
#include "ui/OrientationTracker.h"

#include "core/EventBus.h"
#include "core/Events.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace game {

void OrientationTracker::start() {
  // Starts from the screen's present orientation, so a device already held that way raises no
  // event.
  currentOrientation_ = Device::screenOrientation();
  startRoutine(trackOrientation());
}

engine::Routine OrientationTracker::trackOrientation() {
  for (;;) {
    co_await engine::seconds(0.5f);
    ScreenOrientation o = readOrientation();
    if (o != currentOrientation_) {
      // Stored first, because applyOrientation() takes no argument and reads this field.
      currentOrientation_ = o;
      applyOrientation();
    }
  }
}

ScreenOrientation OrientationTracker::readOrientation() const {
  if (engine::Application::isEditor() && debugEditorOrientation) return simulateOrientation;
  switch (engine::Input::deviceOrientation()) {
    case engine::DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
    case engine::DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
    case engine::DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
    case engine::DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
    default: return currentOrientation_;  // undetermined, face up or face down: unchanged
  }
}

void OrientationTracker::applyOrientation() {
  if (!onlyTriggerEvent) Device::setScreenOrientation(currentOrientation_);
  EventBus::triggerEvent(ScreenOrientationChangedEvent{static_cast<int>(currentOrientation_)});
}

}  // namespace game
