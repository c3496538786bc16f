/*
 * Builds a pool in steps: instantiate the pooler template, give it the template to copy, then
 * optionally replace its depot. Each step is skipped when the pooler could not be made, and the
 * caller gets an empty handle.
 */
#include "core/PoolerFactory.h"

#include "core/ObjectPooler.h"
#include "core/ResourceLoader.h"

namespace game::PoolerFactory {

engine::Ref<ObjectPooler> spawnPooler(const engine::Asset<engine::Template>& templateAsset, engine::Transform* parent,
                                      engine::Vector3 position) {
  engine::TemplateOf<ObjectPooler> poolerTemplate = ResourceLoader::getPoolerTemplate();
  if (!poolerTemplate) return {};
  engine::Ref<ObjectPooler> pooler = engine::instantiate(
      poolerTemplate, parent, engine::InstantiateOptions::at(position, engine::Quaternion::identity()));
  // Replaces any copies awake made from the pooler's own preset template; if that is already the
  // same asset, the pool stays as it is.
  if (pooler) pooler->setTemplate(templateAsset);
  return pooler;
}

engine::Ref<ObjectPooler> spawnPooler(const engine::Asset<engine::Template>& templateAsset, engine::Transform* parent) {
  return spawnPooler(templateAsset, parent, parent ? parent->position() : engine::Vector3{});
}

engine::Ref<ObjectPooler> spawnPoolerWithExternalDepot(const engine::Asset<engine::Template>& templateAsset,
                                                       engine::Transform* parent, engine::Vector3 position,
                                                       engine::Transform& externalDepot) {
  engine::Ref<ObjectPooler> pooler = spawnPooler(templateAsset, parent, position);
  if (!pooler) return {};
  PoolDepot depot;
  depot.depotType = PoolDepotType::External;
  depot.externalDepot = engine::Ref<engine::Transform>(externalDepot);
  // Can follow the prewarm because idle copies sit under the pooler whatever the depot; only pulls
  // read the new place.
  pooler->setDepot(depot);
  return pooler;
}

}  // namespace game::PoolerFactory
