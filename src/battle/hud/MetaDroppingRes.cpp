#include "battle/hud/MetaDroppingRes.h"

#include <string>
#include <utility>

#include "battle/hud/IngameCounters.h"
#include "battle/hud/Texts.h"
#include "battle/units/Hero.h"
#include "core/EventBus.h"
#include "core/ObjectPooler.h"
#include "data/config/BattleHudAsset.h"
#include "data/config/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace game {

namespace tw = engine::tween;

namespace {

ObjectPooler& makePooler(engine::Transform& parent, DropKind kind) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create("Pooler" + engine::enumName(kind), &parent);
  ObjectPooler& pooler = obj->addComponent<ObjectPooler>();
  pooler.initSize = 0;
  return pooler;
}

/// A pooled item, or none when the pooler has no item template (a scene without the display).
engine::Ref<ItemCurveTransition> pullItem(ObjectPooler* pooler, engine::Vector3 pos) {
  if (!pooler || !pooler->templateAsset) return {};
  engine::Ref<ItemCurveTransition> item = pooler->pullObject<ItemCurveTransition>(pos, nullptr, true);
  if (item) item->transform().setLocalScale(engine::Vector3::one());
  return item;
}

void landed(DropKind kind, const MetaDroppingRes::Callback& onComplete) {
  engine::trace::emit(Texts::traceDropLand, {{"drop", engine::enumName(kind)}});
  if (onComplete) onComplete();
}

/// Parents the pooler under parent keeping it at world position at.
void ride(ObjectPooler* pooler, engine::Transform& parent, engine::Vector3 at) {
  if (!pooler) return;
  pooler->transform().setParent(&parent);
  pooler->transform().setPosition(at);
}

}  // namespace

TransitionOptionPtr MetaDroppingRes::optionOf(const FlightOptionAsset& asset) {
  auto option = std::make_shared<TransitionOption>();
  option->itemScale = asset.itemScale;
  option->spawnInterval = asset.spawnInterval;
  option->duration = asset.duration;
  option->jumpingRadius = asset.jumpingRadius;
  option->jumpingRotationRange = asset.jumpingRotationRange;
  option->destroyDelay = asset.destroyDelay;
  option->space = asset.localSpace ? TransitionSpace::Local : TransitionSpace::World;
  option->movementEase = asset.movementEase;
  return option;
}

void MetaDroppingRes::initOnce() {
  SingletonBehaviour::initOnce();
  const BattleHudAsset& content = ContentLoader::content()->battleHud;
  resDroppingTransition = optionOf(content.resDroppingTransition);
  resFlyingTransition = optionOf(content.resFlyingTransition);
  expFlyingTransition = optionOf(content.expFlyingTransition);
  poolerExp = engine::Ref<ObjectPooler>(makePooler(transform(), DropKind::Exp));
  poolerLog = engine::Ref<ObjectPooler>(makePooler(transform(), DropKind::Log));
  poolerGold = engine::Ref<ObjectPooler>(makePooler(transform(), DropKind::Gold));
  poolerDiamond = engine::Ref<ObjectPooler>(makePooler(transform(), DropKind::Diamond));
}

std::string MetaDroppingRes::itemPath(DropKind kind) {
  return std::string(Texts::hudDropItemFolder) + "/" + engine::enumName(kind);
}

void MetaDroppingRes::useItemTemplates() {
  for (const auto& [pooler, kind] : {std::pair{poolerExp, DropKind::Exp}, std::pair{poolerLog, DropKind::Log},
                                     std::pair{poolerGold, DropKind::Gold}, std::pair{poolerDiamond, DropKind::Diamond}})
    if (ObjectPooler* p = pooler.get()) p->setTemplate(engine::Resources::load<engine::Template>(itemPath(kind)));
}

void MetaDroppingRes::onEnable() { EventBus::addListener<OnGameInitializedEvent>(*this); }
void MetaDroppingRes::onDisable() { EventBus::removeListener<OnGameInitializedEvent>(*this); }

engine::Vector3 MetaDroppingRes::iconWorldPoint(engine::Transform& iconPoint) {
  engine::Canvas* canvas = iconPoint.object().getComponentInParent<engine::Canvas>();
  engine::Camera* camera = engine::Camera::main();
  if (!canvas || !camera) return iconPoint.position();
  canvas->rootCanvas().updatePlacement();
  const engine::Vector3 screen = canvas->rootCanvas().worldToScreen(iconPoint.position());
  const float depth = -camera->transform().position().z;
  engine::Vector3 world = camera->screenToWorldPoint({screen.x, screen.y, depth});
  world.z = 0;
  return world;
}

void MetaDroppingRes::onEvent(OnGameInitializedEvent) {
  if (Hero* hero = Hero::instance()) {
    engine::Transform& body = hero->transform();
    ride(poolerDiamond.get(), body, body.position());
    const engine::Transform* centre = hero->centerPoint();
    ride(poolerExp.get(), body, centre ? centre->position() : body.position());
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (UiResIngameLog* log = UiResIngameLog::instance(); log && log->iconPoint)
    ride(poolerLog.get(), camera->transform(), iconWorldPoint(*log->iconPoint));
  if (UiResIngameGold* gold = UiResIngameGold::instance(); gold && gold->iconPoint)
    ride(poolerGold.get(), camera->transform(), iconWorldPoint(*gold->iconPoint));
}

float MetaDroppingRes::flightTime(DropKind kind) const {
  const auto length = [](const TransitionOptionPtr& o) { return o ? o->duration : 1.f; };
  if (kind == DropKind::Exp || kind == DropKind::Diamond) return length(expFlyingTransition);
  return length(resDroppingTransition) + length(resFlyingTransition);
}

void MetaDroppingRes::waitInstead(DropKind kind, Callback onComplete) {
  tw::delayedCall(flightTime(kind), [kind, done = std::move(onComplete)] { landed(kind, done); }).setLink(object());
}

void MetaDroppingRes::popOutAndFly(ObjectPooler* pooler, ItemCurveTransition* given, DropKind kind, engine::Vector3 pos,
                                   Callback onComplete) {
  engine::Ref<ItemCurveTransition> item;
  if (given) {
    item = engine::Ref<ItemCurveTransition>(*given);
  } else {
    item = pullItem(pooler, pos);
  }
  if (!item) {
    waitInstead(kind, std::move(onComplete));
    return;
  }
  ItemFlyTransition::doTransition(*item, pos, pos, resDroppingTransition,
                                  [item, kind, flying = resFlyingTransition, done = std::move(onComplete)] {
                                    ItemCurveTransition* popped = item.get();
                                    if (!popped) return;
                                    popped->transform().setLocalScale(engine::Vector3::one());
                                    ItemFlyTransition::doTransition(*popped, popped->transform().localPosition(),
                                                                    engine::Vector3::zero(), flying,
                                                                    [kind, done] { landed(kind, done); });
                                  });
}

void MetaDroppingRes::flyOnly(ObjectPooler* pooler, DropKind kind, engine::Vector3 pos, Callback onComplete) {
  engine::Ref<ItemCurveTransition> item = pullItem(pooler, pos);
  if (!item) {
    waitInstead(kind, std::move(onComplete));
    return;
  }
  const engine::Transform* parent = item->transform().parent();
  const engine::Vector3 from = parent ? parent->inverseTransformPoint(pos) : pos;
  ItemFlyTransition::doTransition(*item, from, engine::Vector3::zero(), expFlyingTransition,
                                  [kind, done = std::move(onComplete)] { landed(kind, done); });
}

void MetaDroppingRes::dropGold(engine::Vector3 pos, Callback onComplete) {
  popOutAndFly(poolerGold.get(), nullptr, DropKind::Gold, pos, std::move(onComplete));
}
void MetaDroppingRes::dropLog(engine::Vector3 pos, Callback onComplete) {
  popOutAndFly(poolerLog.get(), nullptr, DropKind::Log, pos, std::move(onComplete));
}
void MetaDroppingRes::dropExp(engine::Vector3 pos, Callback onComplete) {
  flyOnly(poolerExp.get(), DropKind::Exp, pos, std::move(onComplete));
}
void MetaDroppingRes::dropDiamond(engine::Vector3 pos, Callback onComplete) {
  flyOnly(poolerDiamond.get(), DropKind::Diamond, pos, std::move(onComplete));
}

void MetaDroppingRes::collectHiddenRelic(engine::Ref<ItemRelicTransition> item, engine::Vector3 pos,
                                         Callback onComplete) {
  popOutAndFly(nullptr, item.get(), DropKind::Relic, pos, std::move(onComplete));
}

}  // namespace game
