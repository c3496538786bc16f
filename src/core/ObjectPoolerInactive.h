#pragma once
// ObjectPoolerInactive: a pool that keeps every copy it made and hands out the first one, in the
// order they were made, that is switched off. Pushing only switches a copy off.
#include "core/ObjectPooler.h"

namespace game {

class ObjectPoolerInactive : public ObjectPooler {
 public:
  /// When the pooler is enabled, every copy is switched off and so available again.
  bool resetOnEnabled = true;

  using ObjectPooler::pullObject;
  engine::Ref<engine::SceneObject> pullObject(bool activeState) override;
  /// Switches obj off where it is; the delay is not used.
  void pushObject(engine::SceneObject& obj, float delay) override;
  void deactivateAll();

 protected:
  void onEnable() override;
};

}  // namespace game
