#pragma once
// The base of the assets whose only shared field is their identifier.
#include "data/IIdentifiable.h"

namespace game {

class IdAsset : public IIdentifiable {
 public:
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

 private:
  int id_ = 0;
};

}  // namespace game
