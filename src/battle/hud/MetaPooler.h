#pragma once
// MetaPooler: pools keyed by template. Pulling a template takes a copy from its pool (made under
// the pooler on first use) and remembers, by the copy's object id, which pool it came from;
// pushing a copy returns it there. A copy the pooler does not know is destroyed.
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class ObjectPooler;

class MetaPooler : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> pull(const engine::Asset<engine::Template>& tpl, engine::Vector3 position,
                                        engine::Transform* parent);
  void push(engine::SceneObject& obj);
  /// Pools made so far.
  int poolCount() const { return static_cast<int>(pools_.size()); }

 private:
  ObjectPooler* poolFor(const engine::Asset<engine::Template>& tpl);

  std::map<const engine::Template*, engine::Ref<ObjectPooler>> pools_;
  std::map<engine::InstanceId, engine::Ref<ObjectPooler>> pulled_;
};

}  // namespace game
