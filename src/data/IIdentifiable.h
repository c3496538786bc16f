#pragma once
// A configuration row or asset that carries a numeric id: the stores key their saved values by it.

namespace game {

class IIdentifiable {
 public:
  virtual ~IIdentifiable() = default;
  virtual int id() const = 0;
  virtual void setId(int value) = 0;
};

}  // namespace game
