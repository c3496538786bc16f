/*
 * Tests a collider's tag, climbs from the collider to its IDamageable, and ties an IDamageable to
 * the life of the component behind it.
 */
#include "battle/TargetLookup.h"

#include <algorithm>

#include "engine/world/Collider2D.h"

namespace game {

bool hasTargetTag(const TargetTagList* tags, const engine::Collider2D& collider) {
  if (!tags) return false;
  const std::string& tag = collider.object().tag();
  return std::find(tags->begin(), tags->end(), tag) != tags->end();
}

IDamageable* findDamageable(const engine::Collider2D& collider, engine::Search search) {
  return collider.object().getComponentInParent<IDamageable>(search);
}

DamageableRef::DamageableRef(IDamageable* target) : target_(target) {
  // A null target, or one that is no engine::Object, leaves ref_ empty, so get() answers null.
  if (auto* object = dynamic_cast<engine::Object*>(target)) ref_ = engine::Ref<engine::Object>(*object);
}

}  // namespace game
