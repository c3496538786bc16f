/*
 * Hands out pooled copies of templates and takes them back. One map finds the pool of a template,
 * the other the pool a copy was pulled from, so push needs only the object.
 */
#include "battle/hud/MetaPooler.h"

#include <string>

#include "core/ObjectPooler.h"
#include "engine/core/Log.h"

namespace game {

ObjectPooler* MetaPooler::poolFor(const engine::Asset<engine::Template>& tpl) {
  auto it = pools_.find(tpl.get());
  if (it != pools_.end()) {
    // An entry whose pool was destroyed falls through, and the new pool replaces it under the same
    // key.
    if (ObjectPooler* pool = it->second.get()) return pool;
  }
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::create("Pool " + tpl->path(), &transform());
  auto& pool = holder->addComponent<ObjectPooler>();
  pool.setTemplate(tpl);
  pools_[tpl.get()] = engine::Ref<ObjectPooler>(pool);
  return &pool;
}

engine::Ref<engine::SceneObject> MetaPooler::pull(const engine::Asset<engine::Template>& tpl, engine::Vector3 position,
                                                  engine::Transform* parent) {
  if (!tpl) {
    engine::log::warning("MetaPooler '" + object().name() + "': no template to pull");
    return {};
  }
  ObjectPooler* pool = poolFor(tpl);
  engine::Ref<engine::SceneObject> copy = pool->pullObject(position, parent, true);
  if (engine::SceneObject* c = copy.get()) pulled_[c->instanceId()] = engine::Ref<ObjectPooler>(*pool);
  return copy;
}

void MetaPooler::push(engine::SceneObject& obj) {
  auto it = pulled_.find(obj.instanceId());
  ObjectPooler* pool = it != pulled_.end() ? it->second.get() : nullptr;
  // The record goes with the return, so pushing the same object again without a new pull destroys
  // it.
  if (it != pulled_.end()) pulled_.erase(it);
  // Also null when the copy is known but its pool is gone.
  if (pool)
    pool->pushObject(obj, 0);
  else
    engine::destroy(obj);
}

}  // namespace game
