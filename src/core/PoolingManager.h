#pragma once
// PoolingManager: hands out pools by pooling request, one per template (or per template and
// context), made on first use under the manager (or under the context).
#include <map>
#include <string>
#include <string_view>

#include "core/ObjectPooler.h"
#include "core/PoolingData.h"
#include "core/SingletonBehaviour.h"

namespace game {

class PoolingManager : public SingletonBehaviour<PoolingManager> {
 public:
  /// Pools by key. Entries are never removed: a pool under a context goes with that context, and a
  /// new context has a key of its own.
  std::map<std::string, engine::Ref<ObjectPooler>, std::less<>> poolers;

  /// Plays the request's pulling sound (once per pull, every form), then pulls from its pool,
  /// switched on.
  engine::Ref<engine::SceneObject> pullObject(const PoolingData& data);
  /// Pulls from the request's pool at position (world space), switched on.
  engine::Ref<engine::SceneObject> pullObject(const PoolingData& data, engine::Vector3 position);
  template <class T>
  engine::Ref<T> pullObject(const PoolingData& data) {
    return componentOf<T>(pullObject(data));
  }
  template <class T>
  engine::Ref<T> pullObject(const PoolingData& data, engine::Vector3 position) {
    return componentOf<T>(pullObject(data, position));
  }
  /// Gives obj back to the request's pool (made first if needed).
  void pushObject(const PoolingData& data, engine::SceneObject& obj, float delay);

  /// The request's pool, made on first use; nullptr (logged) for a request without a template, or
  /// with separate pools and no context.
  ObjectPooler* getPooler(const PoolingData& data);

  /// The key of a template's pool, and of a template's pool per context. The two ids are joined
  /// with a separator, so pairs whose digits run together alike (12 and 345, 123 and 45) differ.
  static std::string poolKey(engine::InstanceId templateId);
  static std::string poolKey(engine::InstanceId templateId, engine::InstanceId contextId);

 protected:
  void initOnce() override;
};

}  // namespace game
