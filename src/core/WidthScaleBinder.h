#pragma once
// WidthScaleBinder: scales its object by the screen's width scale once, when it starts.
#include "engine/core/Object.h"

namespace game {

class WidthScaleBinder : public engine::Behaviour {
 public:
  /// Multiplies the scale it has instead of setting it.
  bool isRelative = false;

 protected:
  void start() override;
};

}  // namespace game
