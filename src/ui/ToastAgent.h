#pragma once
// Lets a scene object raise a toast, only while a CanvasGlobal exists.
#include <string_view>

#include "engine/core/Object.h"

namespace game {

class ToastAgent : public engine::Behaviour {
 public:
  void show(std::string_view message);
};

}  // namespace game
