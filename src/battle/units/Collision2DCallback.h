#pragma once
// Collision2DCallback: passes the 2D trigger contacts of its object on to two callbacks, each
// given the other collider's transform. Its user sets both before the first contact can come.
#include <functional>

#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class Collision2DCallback : public engine::Behaviour {
 public:
  using Callback = std::function<void(engine::Transform&)>;

  void setCallback(Callback onEnter, Callback onExit);
  const Callback& onEnter() const { return onEnter_; }
  const Callback& onExit() const { return onExit_; }

 protected:
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  Callback onEnter_;
  Callback onExit_;
};

}  // namespace game
