#pragma once
// TwoStateObject: shows one of two objects.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class TwoStateObject : public engine::Behaviour {
 public:
  enum class StateEnum : std::uint8_t { State1 = 0, State2 = 1 };
  engine::Ref<engine::SceneObject> obj1;
  engine::Ref<engine::SceneObject> obj2;
  /// The state the editor shows; not applied at run time.
  StateEnum state = StateEnum::State1;
  bool updateOnValidate = true;

  /// obj1 on, obj2 off.
  void setState1();
  /// obj1 off, obj2 on.
  void setState2();
  /// Whether obj1 is itself switched on.
  bool isState1() const;
};

}  // namespace game
