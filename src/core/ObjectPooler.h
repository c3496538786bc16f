#pragma once
// ObjectPooler: one pool of one template. Its children are the idle copies; pulling hands out the
// most recently returned one (or makes a new copy when none is idle), pushing takes a copy back,
// at once or after a delay. PoolDepot says where pulled copies are placed.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class ObjectPooler;

enum class PoolDepotType : std::uint8_t { Self = 0, Parent = 1, External = 2 };

/// Where a pulled copy is placed.
struct PoolDepot {
  PoolDepotType depotType = PoolDepotType::Self;
  engine::Ref<engine::Transform> externalDepot;
  /// The resolved parent for pulled copies, set by init.
  engine::Ref<engine::Transform> place;

  /// External: externalDepot; Parent: the pooler's parent; Self: the pooler itself.
  void init(ObjectPooler& pooler);
};

/// Kept on every copy a pool has seen: a copy that is idle or waiting is not taken back twice, so
/// two later pulls never hand one copy to two users.
class PoolMember final : public engine::Component {
 public:
  enum class State : std::uint8_t { Out, Waiting, Idle };
  State state = State::Out;

  /// The marker on obj, or nullptr. Looked up by exact type from the last component back: the
  /// marker is added right after the copy is made, so this is one comparison in the usual case.
  static PoolMember* of(const engine::SceneObject& obj);
};

/// The T on a pulled copy; empty when the copy is empty or carries none.
template <class T>
engine::Ref<T> componentOf(const engine::Ref<engine::SceneObject>& copy) {
  T* t = copy ? copy->getComponent<T>() : nullptr;
  return t ? engine::Ref<T>(*t) : engine::Ref<T>();
}

class ObjectPooler : public engine::Behaviour {
 public:
  /// What the pool copies (`template` is a keyword of the language).
  engine::Asset<engine::Template> templateAsset;
  /// Copies made in advance.
  int initSize = 5;
  PoolDepot depot;
  /// Idle copies, in the order they became available.
  std::vector<engine::Ref<engine::SceneObject>> pooledObjects;

  /// Switches obj off and moves it under the pooler at once; lists it as idle now, or after delay
  /// seconds of scaled time (a wait hosted on InitScript, so it goes on while the pooler is off).
  virtual void pushObject(engine::SceneObject& obj, float delay);
  /// An idle copy, or a new one, placed under depot.place with its active state set.
  virtual engine::Ref<engine::SceneObject> pullObject(bool activeState);
  /// Pulls switched off, moves the copy under parent (when given), places it at position in
  /// world space, then sets its active state.
  engine::Ref<engine::SceneObject> pullObject(engine::Vector3 position, engine::Transform* parent, bool activeState);

  template <class T>
  engine::Ref<T> pullObject(bool activeState) {
    return componentOf<T>(pullObject(activeState));
  }
  template <class T>
  engine::Ref<T> pullObject(engine::Vector3 position, engine::Transform* parent, bool activeState) {
    return componentOf<T>(pullObject(position, parent, activeState));
  }

  /// A new template: the idle copies are destroyed (at the end of the frame) and initSize new
  /// ones made; copies that are out live on. The current template again changes nothing.
  void setTemplate(engine::Asset<engine::Template> newTemplate);
  void setDepot(PoolDepot newDepot);

 protected:
  void awake() override;
  /// Makes initSize idle copies under the pooler, then resolves the depot; nothing without a
  /// template.
  void prewarm();
  /// A new copy, switched off, under parent; empty (logged) without a template.
  engine::Ref<engine::SceneObject> makeCopy(engine::Transform* parent);

};

}  // namespace game
