#pragma once
// ISortingOrderTarget: a model part whose order in layer a unit sets from its height on the map.

namespace game {

class ISortingOrderTarget {
 public:
  virtual ~ISortingOrderTarget() = default;
  virtual void setOrderInLayer(int order) = 0;
  virtual int getOrderInLayer() const = 0;
};

}  // namespace game
