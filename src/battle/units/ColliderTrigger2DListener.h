#pragma once
// ColliderTrigger2DListener: passes the 2D trigger contacts of its object on to two callbacks,
// each given the other collider. The hero's movement probe builds on it. Callbacks that keep scene
// objects capture Refs.
#include <functional>

#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class ColliderTrigger2DListener : public engine::Behaviour {
 public:
  using Callback = std::function<void(engine::Collider2D&)>;

  /// Either may be empty: that contact is then not passed on.
  void setCallback(Callback enterCallback, Callback exitCallback);

 protected:
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  Callback enterCallback_;
  Callback exitCallback_;
};

}  // namespace game
