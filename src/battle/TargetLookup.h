#pragma once
// What weapons, detectors and units share about targets: the tag test of a collider, the
// IDamageable a collider belongs to, and DamageableRef, a weak reference to an IDamageable that
// reads none once the component behind it is gone.
#include "battle/CombatantInterfaces.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

/// Whether tags exists and the collider's object carries one of its entries.
bool hasTargetTag(const TargetTagList* tags, const engine::Collider2D& collider);
/// The IDamageable on the collider's object or its parents; none when there is none.
IDamageable* findDamageable(const engine::Collider2D& collider, engine::Search search);

class DamageableRef {
 public:
  DamageableRef() = default;
  /// An IDamageable that is not a scene component reads none.
  explicit DamageableRef(IDamageable* target);

  /// The target while its component exists.
  IDamageable* get() const { return ref_.get() ? target_ : nullptr; }
  /// Whether this refers to target, gone or not.
  bool refersTo(const IDamageable* target) const { return target_ == target; }

 private:
  IDamageable* target_ = nullptr;
  engine::Ref<engine::Object> ref_;
};

}  // namespace game
