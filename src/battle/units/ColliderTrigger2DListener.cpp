/*
 * Passes each trigger contact to the callback stored at that moment; a new setCallback replaces
 * both, so an empty argument also drops the earlier callback.
 */
#include "battle/units/ColliderTrigger2DListener.h"

#include <utility>

namespace game {

void ColliderTrigger2DListener::setCallback(Callback enterCallback, Callback exitCallback) {
  enterCallback_ = std::move(enterCallback);
  exitCallback_ = std::move(exitCallback);
}

void ColliderTrigger2DListener::onTriggerEnter2D(engine::Collider2D& other) {
  if (enterCallback_) enterCallback_(other);
}

void ColliderTrigger2DListener::onTriggerExit2D(engine::Collider2D& other) {
  if (exitCallback_) exitCallback_(other);
}

}  // namespace game
