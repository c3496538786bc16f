#pragma once
// RangeFortBuilding: a child component of the fort templates that finds its fort when it wakes.
// It acts on nothing: the fort's weapon keeps the targets in range.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BuildingFort;

class RangeFortBuilding : public engine::Behaviour {
 public:
  BuildingFort* fort() const { return fort_.get(); }

 protected:
  void awake() override;

 private:
  engine::Ref<BuildingFort> fort_;
};

}  // namespace game
