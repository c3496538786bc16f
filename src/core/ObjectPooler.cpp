/*
 * Recycles copies of a template through a list used as a stack, with a PoolMember marker on each
 * copy recording whether it is out, waiting or idle. A pull takes from the back of the list and
 * marks the copy Out; a push accepts only copies marked Out and lists them again, directly or
 * through the returnAfter routine. prewarm fills the list and resolves the depot, and runs from
 * awake and again when setTemplate changes the template.
 */
#include "core/ObjectPooler.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "core/InitScript.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace game {

// place is resolved here and not followed afterwards: if the pooler moves to another parent,
// Parent keeps the earlier one until init runs again.
void PoolDepot::init(ObjectPooler& pooler) {
  switch (depotType) {
    case PoolDepotType::External:
      place = externalDepot;
      break;
    case PoolDepotType::Parent:
      // Cleared first, so a pooler without a parent ends up with an empty place instead of the
      // previous one.
      place = engine::Ref<engine::Transform>();
      if (engine::Transform* parent = pooler.transform().parent()) place = engine::Ref<engine::Transform>(*parent);
      break;
    case PoolDepotType::Self:
      place = engine::Ref<engine::Transform>(pooler.transform());
      break;
  }
}

PoolMember* PoolMember::of(const engine::SceneObject& obj) {
  auto components = obj.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it)
    if (typeid(**it) == typeid(PoolMember)) return static_cast<PoolMember*>(it->get());
  return nullptr;
}

void ObjectPooler::awake() { prewarm(); }

void ObjectPooler::prewarm() {
  if (!templateAsset) return;
  for (int i = 0; i < initSize; ++i) {
    engine::Ref<engine::SceneObject> copy = makeCopy(&transform());
    if (!copy) break;
    // A new marker starts as Out. Left that way, a push of this listed copy would be accepted and
    // list it a second time.
    PoolMember::of(*copy)->state = PoolMember::State::Idle;
    pooledObjects.push_back(std::move(copy));
  }
  // Reached even when copying stopped early. A pooler without a template returns above and gets
  // its place later, from setTemplate or setDepot.
  depot.init(*this);
}

engine::Ref<engine::SceneObject> ObjectPooler::makeCopy(engine::Transform* parent) {
  if (!templateAsset) {
    engine::log::error("ObjectPooler '" + object().name() + "': no template to copy");
    return {};
  }
  engine::Ref<engine::SceneObject> copy =
      engine::instantiate(templateAsset, parent, engine::InstantiateOptions::inactive());
  if (copy) copy->addComponent<PoolMember>();
  return copy;
}

engine::Ref<engine::SceneObject> ObjectPooler::pullObject(bool activeState) {
  engine::Ref<engine::SceneObject> copy;
  // Copies destroyed by someone else while idle are skipped.
  while (!copy && !pooledObjects.empty()) {
    copy = std::move(pooledObjects.back());
    pooledObjects.pop_back();
    if (copy && copy->isPending()) copy = nullptr;
  }
  if (copy)
    copy->transform().setParent(depot.place.get());
  else
    copy = makeCopy(depot.place.get());
  if (!copy) return {};
  // Marked Out before activation, so code that runs when the copy switches on can already push it
  // back.
  if (PoolMember* member = PoolMember::of(*copy)) member->state = PoolMember::State::Out;
  copy->setActive(activeState);
  return copy;
}

engine::Ref<engine::SceneObject> ObjectPooler::pullObject(engine::Vector3 position, engine::Transform* parent,
                                                          bool activeState) {
  // Pulled switched off so that the copy becomes active only once parent and position are final.
  // The call is virtual, so a derived pool's own choice of copy applies here too.
  engine::Ref<engine::SceneObject> copy = pullObject(false);
  if (!copy) return {};
  if (parent) copy->transform().setParent(parent);
  // Set after the parent, so the world position holds whatever the reparenting did to the
  // transform.
  copy->transform().setPosition(position);
  copy->setActive(activeState);
  return copy;
}

namespace {
// A delayed return. It holds weak handles only, so a pool or a copy gone meanwhile drops it, and
// it is a routine of its own rather than a delayed action, so a return allocates nothing.
engine::Routine returnAfter(float delay, engine::Ref<ObjectPooler> pool, engine::Ref<engine::SceneObject> copy) {
  co_await engine::seconds(delay);
  ObjectPooler* p = pool.get();
  engine::SceneObject* c = copy.get();
  if (!p || !c) co_return;
  PoolMember* m = PoolMember::of(*c);
  if (!m || m->state != PoolMember::State::Waiting) co_return;
  m->state = PoolMember::State::Idle;
  p->pooledObjects.push_back(copy);
}
}  // namespace

void ObjectPooler::pushObject(engine::SceneObject& obj, float delay) {
  PoolMember* found = PoolMember::of(obj);
  // An object without a marker, such as one made elsewhere, gets one here; it starts as Out, so
  // its first push goes through.
  PoolMember& member = found ? *found : obj.addComponent<PoolMember>();
  if (member.state != PoolMember::State::Out) {
    engine::log::warning("ObjectPooler '" + object().name() + "': '" + obj.name() +
                         "' is already back in a pool; the push is ignored");
    return;
  }
  obj.setActive(false);
  obj.transform().setParent(&transform());
  obj.transform().setLocalPosition({});
  if (delay <= 0) {
    member.state = PoolMember::State::Idle;
    pooledObjects.emplace_back(obj);
    return;
  }
  InitScript* host = InitScript::instance();
  // With no host to run the wait, the copy is listed at once and the delay is dropped, so it is
  // not lost to the pool.
  if (!host) {
    member.state = PoolMember::State::Idle;
    pooledObjects.emplace_back(obj);
    return;
  }
  // Set before the routine starts: it blocks a second push during the wait, and returnAfter lists
  // only copies in this state.
  member.state = PoolMember::State::Waiting;
  host->startRoutine(returnAfter(delay, engine::Ref<ObjectPooler>(*this), engine::Ref<engine::SceneObject>(obj)));
}

void ObjectPooler::setTemplate(engine::Asset<engine::Template> newTemplate) {
  if (newTemplate == templateAsset) return;
  templateAsset = std::move(newTemplate);
  for (auto& copy : pooledObjects)
    if (copy) engine::destroy(*copy);
  // Emptied before prewarm, so no later pull finds a copy that was just destroyed.
  pooledObjects.clear();
  prewarm();
}

void ObjectPooler::setDepot(PoolDepot newDepot) {
  depot = std::move(newDepot);
  depot.init(*this);
}

}  // namespace game
