#include "battle/units/ItemMap.h"

#include <algorithm>

#include "battle/units/Texts.h"
#include "engine/core/Trace.h"
#include "engine/world/Collider2D.h"

namespace game {

void ItemMap::Action() {
  const engine::Vector3 at = transform().position();
  engine::trace::emit(Texts::tracePickup, {{"item", kind()}, {"x", at.x}, {"y", at.y}});
  engine::destroy(object());
}

void ItemMap::onTriggerEnter2D(engine::Collider2D& other) {
  const std::string& tag = other.object().tag();
  if (tag == Texts::treeTag)
    ++treeBlockCount_;
  else if (tag == Texts::heroTag && treeBlockCount_ <= 0)
    Action();
}

void ItemMap::onTriggerExit2D(engine::Collider2D& other) {
  if (other.object().tag() == Texts::treeTag) treeBlockCount_ = std::max(0, treeBlockCount_ - 1);
}

}  // namespace game
