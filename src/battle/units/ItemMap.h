#pragma once
// ItemMap: a pick-up lying on the battle map. The hero takes it by walking onto it, unless trees
// still cover it; a felled tree's collider goes off, which counts as leaving the item's trigger.
// Each kind of pick-up overrides Action and calls the base first, which removes the item.
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class ItemMap : public engine::Behaviour {
 public:
  /// The pick-up's effect, run when the hero touches it and no tree covers it. The base removes
  /// the item's object at the end of the frame.
  virtual void Action();
  /// The kind named in the pick-up trace line.
  virtual std::string_view kind() const { return "map"; }
  bool isBlockedByTree() const { return treeBlockCount_ > 0; }
  int treeBlockCount() const { return treeBlockCount_; }

 protected:
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  /// Tree colliders overlapping the item.
  int treeBlockCount_ = 0;
};

}  // namespace game
