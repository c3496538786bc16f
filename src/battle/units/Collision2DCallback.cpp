#include "battle/units/Collision2DCallback.h"

#include <utility>

#include "engine/world/Collider2D.h"

namespace game {

void Collision2DCallback::setCallback(Callback onEnter, Callback onExit) {
  onEnter_ = std::move(onEnter);
  onExit_ = std::move(onExit);
}

// A contact before setCallback finds no callback and is dropped rather than calling an empty one.
void Collision2DCallback::onTriggerEnter2D(engine::Collider2D& other) {
  if (onEnter_) onEnter_(other.transform());
}

void Collision2DCallback::onTriggerExit2D(engine::Collider2D& other) {
  if (onExit_) onExit_(other.transform());
}

}  // namespace game
