#pragma once
// Turns the back key into one call on the most recently registered listener.
#include <vector>

#include "engine/core/Object.h"

namespace game {

class IBackPressListener {
 public:
  virtual ~IBackPressListener() = default;
  /// True when the press was handled; the handler then drops this listener.
  virtual bool onBackPress() = 0;
};

class BackPressHandler : public engine::Behaviour {
 public:
  /// Appends the listener unless it is registered already (it then keeps its place).
  static void addListener(IBackPressListener* listener);
  static void removeListener(IBackPressListener* listener);
  static const std::vector<IBackPressListener*>& listeners();

 protected:
  void update() override;
};

}  // namespace game
