#pragma once
// SortingOrderAdapter<R>: the sorting target of a model part drawn by a renderer of kind R on the
// same object, found when first needed and then kept weakly. SortingRenderer and SortingSkeleton
// are its two kinds; they differ only in which renderer the template gives them.
#include "battle/units/ISortingOrderTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

template <class R>
class SortingOrderAdapter : public engine::Behaviour, public ISortingOrderTarget {
 public:
  /// The renderer's order in layer; nothing while the object has no such renderer.
  void setOrderInLayer(int order) override {
    if (R* target = renderer()) target->setSortingOrder(order);
  }
  /// 0 while the object has no such renderer.
  int getOrderInLayer() const override {
    const R* target = renderer();
    return target ? target->sortingOrder() : 0;
  }

 private:
  R* renderer() const {
    if (R* held = renderer_.get()) return held;
    R* found = object().template getComponent<R>();
    if (found) renderer_ = engine::Ref<R>(*found);
    return found;
  }
  mutable engine::Ref<R> renderer_;
};

}  // namespace game
