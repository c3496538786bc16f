#include "engine/world/TriggerWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/world/Collider2D.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/Triggers2D.h"

namespace engine::detail {

TriggerWorld::Contact TriggerWorld::contact(Collider2D* a, Collider2D* b) {
  if (b->instanceId() < a->instanceId()) std::swap(a, b);
  return {a, b, (static_cast<std::uint64_t>(a->instanceId()) << 32) | static_cast<std::uint64_t>(b->instanceId())};
}

namespace {
enum Kind { Exit, Enter, Stay };

bool byIds(const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); }

/// The object whose behaviours hear a collider besides its own: the nearest ancestor with a body,
/// unless the collider's own object carries one.
SceneObject* bodyObjectAbove(Collider2D& c) {
  if (c.object().getComponent<TriggerBody2D>()) return nullptr;
  for (Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->object().getComponent<TriggerBody2D>()) return &t->object();
  return nullptr;
}

template <class F>
void forEachBehaviour(SceneObject& o, F&& f) {
  for (const auto& comp : o.components())
    if (auto* b = dynamic_cast<Behaviour*>(comp.get())) f(*b);
}
}  // namespace

TriggerWorld::~TriggerWorld() {
  for (Collider2D* c : live_) c->world_ = nullptr, c->registered_ = false;
  for (const Contact& k : contacts_) k.a->world_ = nullptr, k.b->world_ = nullptr;
}

void TriggerWorld::phase(Phase p) {
  if (p == Phase::Triggers) step();
}

void TriggerWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    log::error("Triggers2D::setLayerCollision: layer out of range");
    return;
  }
  if (!initMatrix_) std::fill(std::begin(matrix_), std::end(matrix_), 0xffffffffu), initMatrix_ = true;
  if (collide) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  ++matrixVersion_;
  structureChanged_ = true;
}

bool TriggerWorld::layerCollision(int a, int b) const {
  if (!initMatrix_) return true;
  return a >= 0 && a < 32 && b >= 0 && b < 32 && ((matrix_[a] >> b) & 1u);
}

void TriggerWorld::setCellSize(float s) {
  if (!(s > 0)) {
    log::error("Triggers2D::setCellSize: the size must be positive");
    return;
  }
  cellSize_ = s;
  structureChanged_ = true;
  for (Collider2D* c : live_) unbin(*c), c->dirty_ = true;
}

void TriggerWorld::add(Collider2D& c) {
  c.world_ = this;
  c.tf_ = &c.transform();
  c.obj_ = &c.object();
  if (c.registered_) return;
  c.registered_ = true;
  c.dirty_ = true;
  structureChanged_ = true;
  live_.insert(std::upper_bound(live_.begin(), live_.end(), &c, byIds), &c);
}

void TriggerWorld::remove(Collider2D& c) {
  structureChanged_ = true;
  if (!c.registered_) return;
  c.registered_ = false;
  unbin(c);
  auto it = std::lower_bound(live_.begin(), live_.end(), &c, byIds);
  if (it != live_.end() && *it == &c) live_.erase(it);
}

void TriggerWorld::tearingDown(Collider2D& c) {
  remove(c);
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;  // (other, self)
  auto keep = std::remove_if(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
    if (k.a != &c && k.b != &c) return false;
    Collider2D& other = k.a == &c ? *k.b : *k.a;
    if (k.reported) ended.emplace_back(Ref<Collider2D>(other), Ref<Collider2D>(c));
    return true;
  });
  contacts_.erase(keep, contacts_.end());
  for (auto& [other, self] : ended)
    if (other && self) deliver(Exit, *other, *self);
}

void TriggerWorld::forget(Collider2D& c) {
  remove(c);
  std::erase_if(contacts_, [&](const Contact& k) { return k.a == &c || k.b == &c; });
  c.world_ = nullptr;
}

void TriggerWorld::objectTearingDown(SceneObject& o) {
  for (const auto& comp : o.components())
    if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->world_ == this) tearingDown(*c);
}

bool TriggerWorld::filterPass(const Collider2D& a, const Collider2D& b) const {
  if (!a.trigger_ && !b.trigger_) return false;
  return layerCollision(a.obj_->layer(), b.obj_->layer());
}

void TriggerWorld::unbin(Collider2D& c) {
  if (!c.binned_) return;
  for (int x = c.cell0x_; x <= c.cell1x_; ++x)
    for (int y = c.cell0y_; y <= c.cell1y_; ++y) {
      auto& v = cells_[bucketOf(x, y)];
      auto f = std::find(v.begin(), v.end(), &c);
      if (f != v.end()) *f = v.back(), v.pop_back();
    }
  c.binned_ = false;
}

void TriggerWorld::bin(Collider2D& c, int x0, int y0, int x1, int y1) {
  c.cell0x_ = x0, c.cell0y_ = y0, c.cell1x_ = x1, c.cell1y_ = y1;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) cells_[bucketOf(x, y)].push_back(&c);
  c.binned_ = true;
}

void TriggerWorld::refresh(Collider2D& c) {
  std::uint64_t stamp = c.tf_->worldStamp();
  std::uint64_t filter = static_cast<std::uint64_t>(c.obj_->layer()) | (c.trigger_ ? 256u : 0u);
  if (stamp == c.seenStamp_ && c.shapeVersion_ == c.seenShapeVersion_ && filter == c.seenFilter_ &&
      matrixVersion_ == c.seenMatrix_ && (c.binned_ || !c.shape_.hasArea()) && !c.dirty_)
    return;
  c.seenStamp_ = stamp;
  c.seenShapeVersion_ = c.shapeVersion_;
  c.seenFilter_ = filter;
  c.seenMatrix_ = matrixVersion_;
  c.dirty_ = true;
  c.shape_ = c.worldShape();
  if (!c.shape_.hasArea()) {
    unbin(c);
    return;
  }
  auto cell = [&](float v) { return static_cast<int>(std::floor(v / cellSize_)); };
  int x0 = cell(c.shape_.min.x), y0 = cell(c.shape_.min.y), x1 = cell(c.shape_.max.x), y1 = cell(c.shape_.max.y);
  if (c.binned_ && x0 == c.cell0x_ && y0 == c.cell0y_ && x1 == c.cell1x_ && y1 == c.cell1y_) return;
  unbin(c);
  bin(c, x0, y0, x1, y1);
}

void TriggerWorld::step() {
  ++stepSerial_;
  std::uint64_t stamp = Transform::latestStamp();
  std::uint64_t components = SceneObject::componentVersion();
  if (!structureChanged_ && !bruteForce_ && stamp == lastStamp_ && matrixVersion_ == lastMatrix_ &&
      components == lastComponents_ && bodyVersion_ == lastBodies_) {
    // Nothing moved, changed or joined since the last step: the same contacts all stay.
    if (!staysCoverAll_) {
      stays_.clear();
      for (const Contact& k : contacts_) {
        refreshStayReceivers(*k.a);
        refreshStayReceivers(*k.b);
        if (!k.a->stayReceivers_.empty() || !k.b->stayReceivers_.empty())
          stays_.push_back({Ref<Collider2D>(*k.a), Ref<Collider2D>(*k.b)});
      }
      staysCoverAll_ = true;
    }
    std::vector<Event> stays = stays_;
    for (Event& e : stays) {
      if (e.a && e.b) deliver(Stay, *e.a, *e.b);
      if (e.a && e.b) deliver(Stay, *e.b, *e.a);
    }
    return;
  }
  structureChanged_ = false;
  lastStamp_ = stamp;
  lastMatrix_ = matrixVersion_;
  lastComponents_ = components;
  lastBodies_ = bodyVersion_;
  for (Collider2D* c : live_) refresh(*c);

  next_.clear();
  if (bruteForce_) {
    for (std::size_t i = 0; i < live_.size(); ++i)
      for (std::size_t j = i + 1; j < live_.size(); ++j) {
        Collider2D* a = live_[i];
        Collider2D* b = live_[j];
        if (filterPass(*a, *b) && Collider2D::overlaps(a->shape_, b->shape_)) next_.push_back(contact(a, b));
      }
  } else {
    for (const Contact& k : contacts_)
      if (k.a->registered_ && k.b->registered_ && !k.a->dirty_ && !k.b->dirty_) next_.push_back(k);
    std::size_t kept = next_.size();
    for (Collider2D* d : live_) {
      if (!d->dirty_ || !d->binned_) continue;
      std::uint64_t mark = ++queryCounter_;
      for (int x = d->cell0x_; x <= d->cell1x_; ++x)
        for (int y = d->cell0y_; y <= d->cell1y_; ++y) {
          for (Collider2D* o : cells_[bucketOf(x, y)]) {
            if (o == d || o->queryMark_ == mark) continue;
            o->queryMark_ = mark;
            if (o->dirty_ && o->instanceId() < d->instanceId()) continue;  // tested from o's side
            if (!filterPass(*d, *o) || !Collider2D::overlaps(d->shape_, o->shape_)) continue;
            next_.push_back(contact(d, o));
          }
        }
    }
    auto less = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    std::sort(next_.begin() + static_cast<std::ptrdiff_t>(kept), next_.end(), less);
    std::inplace_merge(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(kept), next_.end(), less);
  }
  for (Collider2D* c : live_) {
    c->dirty_ = false;
  }

  // The difference between the last step's contacts and this one's, both sorted by ids.
  exits_.clear();
  enters_.clear();
  stays_.clear();
  auto key = [](const Contact& k) { return k.key; };
  std::size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next_.size()) {
    if (j == next_.size() || (i < contacts_.size() && key(contacts_[i]) < key(next_[j]))) {
      exits_.push_back({Ref<Collider2D>(*contacts_[i].a), Ref<Collider2D>(*contacts_[i].b)});
      ++i;
    } else if (i == contacts_.size() || key(next_[j]) < key(contacts_[i])) {
      enters_.push_back({Ref<Collider2D>(*next_[j].a), Ref<Collider2D>(*next_[j].b), next_[j].key});
      next_[j].reported = false;
      ++j;
    } else {
      Collider2D& a = *next_[j].a;
      Collider2D& b = *next_[j].b;
      refreshStayReceivers(a);
      refreshStayReceivers(b);
      if (!a.stayReceivers_.empty() || !b.stayReceivers_.empty())
        stays_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b)});
      ++i, ++j;
    }
  }
  contacts_.swap(next_);
  staysCoverAll_ = enters_.empty();

  auto run = [&](std::vector<Event>& events, int kind) {
    for (Event& e : events) {
      if (kind == Enter && e.a && e.b) markReported(e.key);
      if (e.a && e.b) deliver(kind, *e.a, *e.b);
      if (e.a && e.b) deliver(kind, *e.b, *e.a);
    }
  };
  run(exits_, Exit);
  run(enters_, Enter);
  run(stays_, Stay);
}

void TriggerWorld::markReported(std::uint64_t key) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& k, std::uint64_t v) { return k.key < v; });
  if (it != contacts_.end() && it->key == key) it->reported = true;
}

void TriggerWorld::refreshStayReceivers(Collider2D& c) {
  if (c.stayChecked_ == stepSerial_) return;
  c.stayChecked_ = stepSerial_;
  // The body above can only change with the hierarchy (which moves the world stamp) or with a
  // body added or removed somewhere.
  // Receivers change with the chain of ancestors, added components or bodies.
  std::uint64_t k0 = 0x9e3779b97f4a7c15ull, k1 = SceneObject::componentVersion();
  for (Transform* t = c.tf_->parent(); t; t = t->parent())
    k0 = (k0 ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t))) * 0x100000001b3ull;
  if (c.stayKey_[0] == k0 && c.stayKey_[1] == k1 && c.stayKey_[3] == bodyVersion_) return;
  c.stayKey_[0] = k0, c.stayKey_[1] = k1, c.stayKey_[3] = bodyVersion_;
  c.stayBody_ = anyBody() ? bodyObjectAbove(c) : nullptr;
  SceneObject* body = c.stayBody_;
  c.stayReceivers_.clear();
  auto take = [&](Behaviour& b) {
    if (b.hooks() & HookTriggerStay) c.stayReceivers_.emplace_back(b);
  };
  forEachBehaviour(c.object(), take);
  if (body) forEachBehaviour(*body, take);
}

void TriggerWorld::deliver(int kind, Collider2D& self, Collider2D& other) {
  Ref<Collider2D> otherRef(other);
  if (kind == Stay) {
    std::vector<Ref<Behaviour>> list = self.stayReceivers_;
    for (Ref<Behaviour>& r : list) {
      Behaviour* b = r.get();
      if (!b || !b->isLive() || b->isPending() || !otherRef) continue;
      BehaviourCalls::triggerStay(*b, other);
    }
    return;
  }
  std::vector<Ref<Behaviour>> list;
  forEachBehaviour(self.object(), [&](Behaviour& b) { list.emplace_back(b); });
  if (SceneObject* body = anyBody() ? bodyObjectAbove(self) : nullptr) forEachBehaviour(*body, [&](Behaviour& b) { list.emplace_back(b); });
  for (Ref<Behaviour>& r : list) {
    Behaviour* b = r.get();
    if (!b || !b->isLive() || b->isPending() || !otherRef) continue;
    if (kind == Enter)
      BehaviourCalls::triggerEnter(*b, other);
    else
      BehaviourCalls::triggerExit(*b, other);
  }
}

}  // namespace engine::detail

namespace engine::Triggers2D {

namespace {
detail::TriggerWorld* world(const char* what) {
  Engine* e = Engine::currentOrNull();
  detail::TriggerWorld* w = e ? e->findModule<detail::TriggerWorld>() : nullptr;
  if (!w) log::error(std::string("Triggers2D::") + what + ": no engine");
  return w;
}

template <class Test>
std::vector<Collider2D*> query(const char* what, LayerMask mask, Test&& test) {
  std::vector<Collider2D*> out;
  detail::TriggerWorld* w = world(what);
  if (!w) return out;
  for (Collider2D* c : w->colliders())
    if (!c->isPending() && mask.contains(c->object().layer()) && test(*c)) out.push_back(c);
  return out;
}
}  // namespace

void setLayerCollision(int a, int b, bool collide) {
  if (auto* w = world("setLayerCollision")) w->setLayerCollision(a, b, collide);
}
bool layerCollision(int a, int b) {
  auto* w = world("layerCollision");
  return w ? w->layerCollision(a, b) : true;
}
void setCellSize(float size) {
  if (auto* w = world("setCellSize")) w->setCellSize(size);
}
float cellSize() {
  auto* w = world("cellSize");
  return w ? w->cellSize() : 2.f;
}
Collider2D* overlapPoint(Vector2 p, LayerMask mask) {
  auto all = overlapPointAll(p, mask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> overlapPointAll(Vector2 p, LayerMask mask) {
  return query("overlapPointAll", mask, [&](Collider2D& c) { return c.overlapPoint(p); });
}
std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  Collider2D::WorldShape probe;
  probe.kind = Collider2D::Kind::Circle;
  probe.center = center;
  probe.radius = radius;
  probe.min = center - Vector2{radius, radius};
  probe.max = center + Vector2{radius, radius};
  return query("overlapCircleAll", mask, [&](Collider2D& c) { return Collider2D::overlaps(probe, c.worldShape()); });
}

}  // namespace engine::Triggers2D
