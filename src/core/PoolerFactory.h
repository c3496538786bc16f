#pragma once
// PoolerFactory: makes pools from the pooler template.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class ObjectPooler;

namespace PoolerFactory {

/// A copy of the pooler template at position (world space, no rotation) under parent, set to copy
/// templateAsset. Empty when the pooler template is missing (logged).
engine::Ref<ObjectPooler> spawnPooler(const engine::Asset<engine::Template>& templateAsset, engine::Transform* parent,
                                      engine::Vector3 position);
/// The same at parent's world position (the origin without a parent).
engine::Ref<ObjectPooler> spawnPooler(const engine::Asset<engine::Template>& templateAsset, engine::Transform* parent);
/// spawnPooler, then a depot of type External on externalDepot.
engine::Ref<ObjectPooler> spawnPoolerWithExternalDepot(const engine::Asset<engine::Template>& templateAsset,
                                                       engine::Transform* parent, engine::Vector3 position,
                                                       engine::Transform& externalDepot);

}  // namespace PoolerFactory

}  // namespace game
