#include "battle/TargetCollisionDectector2D.h"

#include "battle/TargetLookup.h"
#include "engine/world/Collider2D.h"

namespace game {

void TargetCollisionDectector2D::awake() {
  owner_ = object().getComponentInParent<ITargetDetectorOwner>(engine::Search::IncludeInactive);
}

void TargetCollisionDectector2D::onTriggerEnter2D(engine::Collider2D& other) {
  if (!owner_ || !hasTargetTag(owner_->listTargetTag(), other)) return;
  owner_->onAttackingTargetEnter(findDamageable(other, engine::Search::ActiveOnly));
}

// A target switched off or pooled reports its exit while inactive, so the lookup includes
// inactive objects.
void TargetCollisionDectector2D::onTriggerExit2D(engine::Collider2D& other) {
  if (!owner_ || !hasTargetTag(owner_->listTargetTag(), other)) return;
  owner_->onAttackingTargetExit(findDamageable(other, engine::Search::IncludeInactive));
}

}  // namespace game
