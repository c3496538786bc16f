/*
 * Routes each pull or push through getPooler, which turns the request into a string key and
 * returns the pool stored under it, creating and storing one when needed. Pulls play the request's
 * sound first and hand out active copies. A request that yields no pool gives an empty handle on a
 * pull and does nothing on a push.
 */
#include "core/PoolingManager.h"

#include "core/PoolerFactory.h"
#include "core/WidthScaleBinder.h"
#include "engine/core/Log.h"
#include "ui/SoundManager.h"

namespace game {

void PoolingManager::initOnce() {
  SingletonBehaviour::initOnce();
  // Every pool and every copy placed under the manager follows the screen's width scale.
  object().addComponent<WidthScaleBinder>();
}

std::string PoolingManager::poolKey(engine::InstanceId templateId) { return std::to_string(templateId); }

// The single-id key holds no colon, so the two kinds of key cannot collide in the shared map.
std::string PoolingManager::poolKey(engine::InstanceId templateId, engine::InstanceId contextId) {
  std::string key = std::to_string(templateId);
  key += ':';
  key += std::to_string(contextId);
  return key;
}

ObjectPooler* PoolingManager::getPooler(const PoolingData& data) {
  // The pool is keyed by the prototype's id, so requests whose assets share a prototype share a
  // pool.
  const engine::SceneObject* prototype = data.templateAsset ? data.templateAsset->prototype() : nullptr;
  if (!prototype) {
    engine::log::error("PoolingManager: a pooling request without a usable template");
    return nullptr;
  }
  engine::Transform* context = data.separateContext.get();
  // The context matters only for separate pools; otherwise it is ignored, even when set.
  if (data.useSeparatePoolers && !context) {
    engine::log::error("PoolingManager: a separate pool of '" + data.templateAsset->path() + "' without a context");
    return nullptr;
  }
  const std::string key = data.useSeparatePoolers ? poolKey(prototype->instanceId(), context->instanceId())
                                                  : poolKey(prototype->instanceId());
  auto found = poolers.find(key);
  // An entry can outlive its pool. Its handle is then empty, and the code below makes a new pool
  // and overwrites the entry.
  if (found != poolers.end() && found->second) return found->second.get();

  engine::Transform* parent = data.useSeparatePoolers ? context : &transform();
  engine::Ref<ObjectPooler> pooler = PoolerFactory::spawnPooler(data.templateAsset, parent);
  if (!pooler) return nullptr;
  PoolDepot depot;
  depot.depotType = data.depotType;
  // External means the manager's own transform here, so copies from a pool under a context are
  // still placed under the manager.
  if (data.depotType == PoolDepotType::External) depot.externalDepot = engine::Ref<engine::Transform>(transform());
  pooler->setDepot(depot);
  // The depot is fixed when the pool is made: a later request with the same key gets this pool,
  // whatever its own depotType says.
  poolers[key] = pooler;
  return pooler.get();
}

namespace {
// The request's pulling sound, on the scene's sound manager when it has one.
void playPullingSound(const PoolingData& data) {
  if (SoundManager* sound = SoundManager::existing()) sound->playClip(data.pullingSound);
}
}  // namespace

engine::Ref<engine::SceneObject> PoolingManager::pullObject(const PoolingData& data) {
  playPullingSound(data);
  ObjectPooler* pooler = getPooler(data);
  return pooler ? pooler->pullObject(true) : engine::Ref<engine::SceneObject>();
}

engine::Ref<engine::SceneObject> PoolingManager::pullObject(const PoolingData& data, engine::Vector3 position) {
  playPullingSound(data);
  ObjectPooler* pooler = getPooler(data);
  // A null parent leaves the copy under the pool's depot place; only its world position is set.
  return pooler ? pooler->pullObject(position, nullptr, true) : engine::Ref<engine::SceneObject>();
}

void PoolingManager::pushObject(const PoolingData& data, engine::SceneObject& obj, float delay) {
  // Without a pool obj is left untouched, still active and where it was.
  if (ObjectPooler* pooler = getPooler(data)) pooler->pushObject(obj, delay);
}

}  // namespace game
