#pragma once
// A bar's value, normally from 0 to 1, whatever kind of bar draws it.

namespace game {

class ISlider {
 public:
  virtual ~ISlider() = default;
  virtual void setValue(float value) = 0;
  virtual float getValue() const = 0;
};

}  // namespace game
