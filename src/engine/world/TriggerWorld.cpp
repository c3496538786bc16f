/*
 * Tracks which 2D colliders overlap and turns the changes between steps into enter, stay and exit
 * callbacks. A full step gathers moved, altered or newly added colliders, refreshes their cached
 * shapes, finds new pairs through grid buckets, merges them with the old contacts and only then
 * runs callbacks. Contacts stay sorted by pair key, partner lists mirror them, and slots hold
 * compact copies of collider state that grid entries refer to by index. A brute-force step fills
 * the same event lists by testing all pairs. The Triggers2D queries at the end test colliders
 * directly, without the grid.
 */
#include "engine/world/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Object.h"
#include "engine/world/Collider2D.h"
#include "engine/ui/UiModule.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/WorldPicking.h"
#include "engine/world/Triggers2D.h"

namespace engine::detail {

// Orders the sides by id, so a pair has one key whichever side found it: ids 7 and 3 give a = 3, b
// = 7 and the key 3 << 32 | 7. Sorting by key thus orders by the lower id, then the higher.
TriggerWorld::Contact TriggerWorld::contact(std::uint32_t slotA, std::uint32_t slotB) const {
  if (slots_[slotB].id < slots_[slotA].id) std::swap(slotA, slotB);
  const Slot& a = slots_[slotA];
  const Slot& b = slots_[slotB];
  return {a.collider, b.collider, (static_cast<std::uint64_t>(a.id) << 32) | static_cast<std::uint64_t>(b.id), slotA, slotB};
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
  const Component* transform = &o.transform();
  for (const auto& comp : o.components())
    if (comp.get() != transform)
      if (auto* b = dynamic_cast<Behaviour*>(comp.get())) f(*b);
}
}  // namespace

TriggerWorld::TriggerWorld() {
  // With all bits set, every pair of layers collides until it is switched off.
  std::fill(std::begin(matrix_), std::end(matrix_), 0xffffffffu);
  // Pointer presses that hit no UI graphic try the world's colliders.
  if (UiModule* ui = UiModule::find()) ui->setWorldRaycast(&pickWorldObject);
}

// Colliders can outlive this world, so their links to it are cut here. The contacts are walked
// too, because a collider that was switched off leaves live_ at once but stays in contacts_ until
// the next step.
TriggerWorld::~TriggerWorld() {
  for (Collider2D* c : live_) {
    c->world_ = nullptr, c->registered_ = false, c->candidate_ = false;
    c->tf_->removeWatcher();
  }
  for (const Contact& k : contacts_) {
    k.a->world_ = nullptr, k.b->world_ = nullptr;
    k.a->partners_.clear(), k.b->partners_.clear();
  }
}

void TriggerWorld::phase(Phase p) {
  if (p == Phase::Triggers) step();
}

// Both bits are written to keep the matrix symmetric, so layerCollision gives the same answer for
// (a, b) and (b, a). A call that changes nothing returns before the version goes up and so does
// not cause all colliders to be refreshed.
void TriggerWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    log::error("Triggers2D::setLayerCollision: layer out of range");
    return;
  }
  std::uint32_t before[2] = {matrix_[a], matrix_[b]};
  if (collide) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  if (before[0] == matrix_[a] && before[1] == matrix_[b]) return;
  ++matrixVersion_;
  structureChanged_ = true;
  refreshAll_ = true;
}

bool TriggerWorld::layerCollision(int a, int b) const {
  return a >= 0 && a < 32 && b >= 0 && b < 32 && ((matrix_[a] >> b) & 1u);
}

void TriggerWorld::setCellSize(float s) {
  if (!(s > 0)) {
    log::error("Triggers2D::setCellSize: the size must be positive");
    return;
  }
  cellSize_ = s;
  structureChanged_ = true;
  refreshAll_ = true;
  // Entries are taken out while the stored cell range is still the one they were filed under; the
  // dirty mark then stops refresh from returning early.
  for (Collider2D* c : live_) unbin(*c), c->dirty_ = true;
}

// The flag keeps a collider in the list at most once, however many changes it sees before the
// step.
void TriggerWorld::candidate(Collider2D& c) {
  if (c.candidate_) return;
  c.candidate_ = true;
  candidates_.push_back(&c);
}

// An unregistered collider needs no entry here, since add makes it a candidate when it comes back.
void TriggerWorld::shapeChanged(Collider2D& c) {
  structureChanged_ = true;
  if (c.registered_) candidate(c);
}

// Links a collider to this world and, unless it is registered already, gives it a slot, a place in
// live_ and a place in the list of its transform. No overlap is tested here: the collider becomes
// a candidate and the next step finds its pairs.
void TriggerWorld::add(Collider2D& c) {
  c.world_ = this;
  c.tf_ = &c.transform();
  c.obj_ = &c.object();
  if (c.registered_) return;
  c.registered_ = true;
  c.enableSerial_ = ++enableSerial_;
  c.dirty_ = true;
  structureChanged_ = true;
  // live_ is sorted by id; the binary search in unregister and the pair order in stepBruteForce
  // both depend on it.
  live_.insert(std::upper_bound(live_.begin(), live_.end(), &c, byIds), &c);
  if (freeSlots_.empty()) {
    c.slot_ = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    c.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
  // A reused slot must not keep the query mark or the stay answer of its former owner.
  slots_[c.slot_] = Slot{};
  slots_[c.slot_].collider = &c;
  slots_[c.slot_].id = c.instanceId();
  if (!c.partners_.empty())  // contacts kept from before it was switched off read its new slot
    for (Contact& k : contacts_) {
      if (k.a == &c) k.slotA = c.slot_;
      if (k.b == &c) k.slotB = c.slot_;
    }
  auto head = byTransform_.find(c.tf_);
  if (head == byTransform_.end()) {
    if (spareTransformNodes_.empty()) {
      head = byTransform_.emplace(c.tf_, nullptr).first;
    } else {  // a node kept from an earlier removal: switching colliders on again allocates nothing
      auto node = std::move(spareTransformNodes_.back());
      spareTransformNodes_.pop_back();
      node.key() = c.tf_;
      node.mapped() = nullptr;
      head = byTransform_.insert(std::move(node)).position;
    }
  }
  // Colliders on the same transform form a linked list, so one lookup in collectUnder reaches them
  // all.
  c.nextOnTransform_ = head->second;
  head->second = &c;
  c.tf_->addWatcher();
  candidate(c);
}

// Takes the collider out of everything except contacts and partner lists. Its slot is blanked, so
// the next merge no longer finds it there and reports the exits. If it is added again before that
// step, add points the kept contacts at the new slot and the pairs may simply go on.
void TriggerWorld::unregister(Collider2D& c, bool unwatch) {
  structureChanged_ = true;
  if (!c.registered_) return;
  c.registered_ = false;
  unbin(c);
  auto it = std::lower_bound(live_.begin(), live_.end(), &c, byIds);
  if (it != live_.end() && *it == &c) live_.erase(it);
  if (c.candidate_) {
    c.candidate_ = false;
    std::erase(candidates_, &c);
  }
  slots_[c.slot_] = Slot{};
  freeSlots_.push_back(c.slot_);
  if (auto f = byTransform_.find(c.tf_); f != byTransform_.end()) {
    // link addresses the pointer that leads to c, so the head and later list members are unlinked
    // in the same way.
    Collider2D** link = &f->second;
    while (*link && *link != &c) link = &(*link)->nextOnTransform_;
    if (*link) *link = c.nextOnTransform_;
    if (!f->second) spareTransformNodes_.push_back(byTransform_.extract(f));
  }
  c.nextOnTransform_ = nullptr;
  // Balances the addWatcher call in add; forget skips it.
  if (unwatch) c.tf_->removeWatcher();
}

void TriggerWorld::remove(Collider2D& c) { unregister(c, true); }

// Ends the collider's contacts at once instead of leaving them to the next step. All lists are
// brought in order before the first callback runs, so callbacks do not meet half-removed pairs.
// Only pairs whose enter was reported give an exit, and it goes to the other side's receivers.
void TriggerWorld::tearingDown(Collider2D& c) {
  remove(c);
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;  // (other, self)
  auto keep = std::remove_if(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
    if (k.a != &c && k.b != &c) return false;
    Collider2D& other = k.a == &c ? *k.b : *k.a;
    std::erase(other.partners_, &c);
    if (k.reported) ended.emplace_back(Ref<Collider2D>(other), Ref<Collider2D>(c));
    return true;
  });
  contacts_.erase(keep, contacts_.end());
  c.partners_.clear();
  // An earlier callback may have destroyed either side, hence the check for each pair.
  for (auto& [other, self] : ended)
    if (other && self) deliver(Exit, *other, *self);
}

// Drops the collider without callbacks. Partners and contacts hold raw pointers to it, so all of
// them have to go before its memory does.
void TriggerWorld::forget(Collider2D& c) {
  // From the collider's destructor: its transform may be gone already, so the watch count stays.
  unregister(c, false);
  for (Collider2D* o : c.partners_) std::erase(o->partners_, &c);
  c.partners_.clear();
  std::erase_if(contacts_, [&](const Contact& k) { return k.a == &c || k.b == &c; });
  c.world_ = nullptr;
}

void TriggerWorld::objectTearingDown(SceneObject& o) {
  for (const auto& comp : o.components())
    if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->world_ == this) tearingDown(*c);
}

// A pair counts only if at least one side is a trigger and the two layers collide.
bool TriggerWorld::filterPass(const Collider2D& a, const Collider2D& b) const {
  if (!a.trigger_ && !b.trigger_) return false;
  return layerCollision(a.obj_->layer(), b.obj_->layer());
}

// The minimum edges are negated so that an overlap test is four greater-than comparisons. For an
// entry spanning x 1 to 3 and a probe spanning 2 to 5, -1 > -5 and 3 > 2 both hold, so they
// overlap in x.
TriggerWorld::Entry TriggerWorld::entry(const Collider2D& c) const {
  const Slot& s = slots_[c.slot_];
  return {{-s.shape.min.x, -s.shape.min.y, s.shape.max.x, s.shape.max.y}, s.id, c.slot_};
}

// Needs the cell range under which the collider was filed, so it has to run before that range
// changes. A settled collider is searched for in its buckets; a moving one is only taken out of
// moving_, as binMoving rebuilds the moving buckets anyway.
void TriggerWorld::unbin(Collider2D& c) {
  if (!c.binned_) return;
  if (c.settled_) {
    for (int x = c.cell0x_; x <= c.cell1x_; ++x)
      for (int y = c.cell0y_; y <= c.cell1y_; ++y) {
        auto& v = settledCells_[bucketOf(x, y)];
        // One entry is removed per cell visited. Should two cells share a bucket, settle put two
        // entries there and two visits remove them.
        auto f = std::find_if(v.begin(), v.end(), [&](const Entry& e) { return e.slot == c.slot_; });
        if (f != v.end()) *f = v.back(), v.pop_back();
      }
  } else {
    Collider2D* last = moving_.back();
    // The last element fills the gap, and its stored index must follow it.
    moving_[c.movingIndex_] = last;
    last->movingIndex_ = c.movingIndex_;
    moving_.pop_back();
  }
  c.binned_ = false;
  c.settled_ = false;
}

void TriggerWorld::settle(Collider2D& c) {
  unbin(c);
  const Entry e = entry(c);
  for (int x = c.cell0x_; x <= c.cell1x_; ++x)
    for (int y = c.cell0y_; y <= c.cell1y_; ++y) settledCells_[bucketOf(x, y)].push_back(e);
  c.binned_ = true;
  c.settled_ = true;
}

// Refills the buckets of colliders still in motion, emptying only those used last time. Colliders
// that did not change in this step move to the settled buckets, where their entries stay from step
// to step at no further cost.
void TriggerWorld::binMoving() {
  for (std::size_t b : movingBuckets_) movingCells_[b].clear();
  movingBuckets_.clear();
  // The loop runs backwards because settle calls unbin, which moves the last element into place i;
  // that element has been handled by then.
  for (std::size_t i = moving_.size(); i-- > 0;) {
    Collider2D& c = *moving_[i];
    if (!c.dirty_) {  // unchanged in this step: settles
      settle(c);
      continue;
    }
    const Entry e = entry(c);
    for (int x = c.cell0x_; x <= c.cell1x_; ++x)
      for (int y = c.cell0y_; y <= c.cell1y_; ++y) {
        std::vector<Entry>& cell = movingCells_[bucketOf(x, y)];
        // A bucket is noted when its first entry arrives, so the clean-up list names it once.
        if (cell.empty()) movingBuckets_.push_back(bucketOf(x, y));
        cell.push_back(e);
      }
  }
}

// Brings a collider's slot and cell range up to date, or returns early when transform, shape,
// layer, trigger flag and matrix are all as last seen. A changed collider joins moving_ and
// remains there until binMoving meets it unchanged.
void TriggerWorld::refresh(Collider2D& c) {
  std::uint64_t stamp = c.tf_->worldStamp();
  // The trigger flag sits above the layer bits: layer 5 gives 5, or 261 for a trigger.
  std::uint64_t filter = static_cast<std::uint64_t>(c.obj_->layer()) | (c.trigger_ ? 256u : 0u);
  if (stamp == c.seenStamp_ && c.shapeVersion_ == c.seenShapeVersion_ && filter == c.seenFilter_ &&
      matrixVersion_ == c.seenMatrix_ && (c.binned_ || !slots_[c.slot_].shape.hasArea()) && !c.dirty_)
    return;
  c.seenStamp_ = stamp;
  c.seenShapeVersion_ = c.shapeVersion_;
  c.seenFilter_ = filter;
  c.seenMatrix_ = matrixVersion_;
  c.chainKey_ = chainKey(*c.tf_);
  c.dirty_ = true;
  // This has to come before the new cell range is stored, or unbin would look in the wrong
  // buckets.
  if (c.settled_) unbin(c);  // its entries hold the old bounds
  Slot& s = slots_[c.slot_];
  s.shape = c.worldShape();
  s.layer = static_cast<std::uint8_t>(c.obj_->layer());
  s.trigger = c.trigger_;
  s.dirty = true;
  s.staysSeen = 0;  // the chain of ancestors may have changed
  // A shape without area occupies no cells, so query cannot find it.
  if (!s.shape.hasArea()) {
    unbin(c);
    return;
  }
  // The cell of a coordinate, rounded down without a library call; far-away values stay in range.
  auto cell = [&](float v) {
    // The clamp keeps the cast to int within range.
    float q = std::clamp(v / cellSize_, -1e9f, 1e9f);
    int i = static_cast<int>(q);
    // The cast rounds towards zero, so negative fractions need one less: with cell size 2, -3
    // gives q = -1.5 and i = -1, and the result is -2.
    return i - (q < static_cast<float>(i));
  };
  c.cell0x_ = cell(s.shape.min.x), c.cell0y_ = cell(s.shape.min.y);
  c.cell1x_ = cell(s.shape.max.x), c.cell1y_ = cell(s.shape.max.y);
  // Already in moving_: the new range is enough, as binMoving reads it afresh.
  if (c.binned_) return;
  c.binned_ = true;
  c.movingIndex_ = static_cast<std::uint32_t>(moving_.size());
  moving_.push_back(&c);
}

// Makes candidates of the colliders on this transform and below, entering only branches whose
// watcher count shows that something is there.
void TriggerWorld::collectUnder(Transform& t) {
  if (auto f = byTransform_.find(&t); f != byTransform_.end())
    for (Collider2D* c = f->second; c; c = c->nextOnTransform_) candidate(*c);
  for (Transform* ch : t.children())
    if (ch->watchersBelow()) collectUnder(*ch);
}

void TriggerWorld::takeMovedColliders() {
  Engine& e = Engine::current();
  if (e.world().anyMoved()) {
    e.world().takeMoved(moved_);
    for (Transform* t : moved_)
      if (t->watchersBelow()) collectUnder(*t);
  }
  if (refreshAll_) {
    refreshAll_ = false;
    for (Collider2D* c : live_) candidate(*c);
  }
}

bool TriggerWorld::partnered(const Collider2D& a, const Collider2D& b) {
  const Collider2D* other = &b;
  return std::find(a.partners_.begin(), a.partners_.end(), other) != a.partners_.end();
}

void TriggerWorld::partner(Collider2D& a, Collider2D& b) {
  a.partners_.push_back(&b);
  b.partners_.push_back(&a);
}

// The last partner fills the gap, so the order of partners carries no meaning.
void TriggerWorld::unpartner(Collider2D& a, Collider2D& b) {
  if (auto f = std::find(a.partners_.begin(), a.partners_.end(), &b); f != a.partners_.end())
    *f = a.partners_.back(), a.partners_.pop_back();
  if (auto f = std::find(b.partners_.begin(), b.partners_.end(), &a); f != b.partners_.end())
    *f = b.partners_.back(), b.partners_.pop_back();
}

// Whether a stay receiver hears a side is kept in its slot: receivers change only with the chain of
// ancestors (which changes the collider, clearing it) and with components or bodies (a new epoch).
bool TriggerWorld::hasStay(Slot& s) {
  if (s.staysSeen != receiversEpoch_) {
    refreshStayReceivers(*s.collider);
    s.hasStay = !s.collider->stayReceivers_.empty();
    s.staysSeen = receiversEpoch_;
  }
  return s.hasStay;
}

// Pairs with no stay receiver on either side are left out, which spares the event loop a visit.
// Both sides are asked up front so that both slots have their answer refreshed.
void TriggerWorld::noteStay(const Contact& k) {
  bool a = hasStay(slots_[k.slotA]);
  bool b = hasStay(slots_[k.slotB]);
  if (a || b) stays_.push_back({Ref<Collider2D>(*k.a), Ref<Collider2D>(*k.b)});
}

// Runs one step, by a short path when nothing has changed and otherwise by rebuilding the event
// lists. Callbacks come last on both paths, after the contact data is complete.
void TriggerWorld::step() {
  ++stepSerial_;
  std::uint64_t components = SceneObject::componentVersion();
  if (components != epochComponents_ || bodyVersion_ != epochBodies_) {
    // A new epoch makes the stay answers stored in all slots outdated at once.
    ++receiversEpoch_;
    epochComponents_ = components, epochBodies_ = bodyVersion_;
  }
  if (!structureChanged_ && !bruteForce_ && candidates_.empty() && !refreshAll_ &&
      !Engine::current().world().anyMoved() && matrixVersion_ == lastMatrix_ && components == lastComponents_ &&
      bodyVersion_ == lastBodies_) {
    // Nothing moved, changed or joined since the last step: the same contacts all stay.
    if (!staysCoverAll_) {
      // stays_ lacks pairs that entered in the last full step, so it is rebuilt once from the
      // contacts and then reused while nothing changes.
      stays_.clear();
      for (const Contact& k : contacts_) noteStay(k);
      staysCoverAll_ = true;
    }
    // Callbacks run during this loop, so it walks a copy and does not depend on stays_ remaining
    // untouched.
    std::vector<Event> stays = stays_;
    for (Event& e : stays) {
      if (e.a && e.b) deliver(Stay, *e.a, *e.b);
      if (e.a && e.b) deliver(Stay, *e.b, *e.a);
    }
    return;
  }
  // Cleared before any callback runs, so a change made by a callback sets it again for the next
  // step.
  structureChanged_ = false;
  lastMatrix_ = matrixVersion_;
  lastComponents_ = components;
  lastBodies_ = bodyVersion_;
  takeMovedColliders();
  exits_.clear();
  enters_.clear();
  stays_.clear();
  if (bruteForce_)
    stepBruteForce();
  else
    stepGrid();
  staysCoverAll_ = enters_.empty();
  runEvents();
}

// Every pair tested, then the difference between the last step's contacts and this one's.
void TriggerWorld::stepBruteForce() {
  for (Collider2D* c : candidates_) c->candidate_ = false;
  candidates_.clear();
  for (Collider2D* c : live_) refresh(*c);
  // Records the hierarchy version for which the chain keys are current; deliver compares against
  // it.
  chainsNamed_ = Transform::hierarchyVersion();
  // live_ is in id order, so the pairs come out in key order and need no sorting.
  next_.clear();
  for (std::size_t i = 0; i < live_.size(); ++i)
    for (std::size_t j = i + 1; j < live_.size(); ++j) {
      Collider2D* a = live_[i];
      Collider2D* b = live_[j];
      if (filterPass(*a, *b) && Collider2D::overlaps(slots_[a->slot_].shape, slots_[b->slot_].shape))
        next_.push_back(contact(a->slot_, b->slot_));
    }
  for (Collider2D* c : live_) c->dirty_ = false, slots_[c->slot_].dirty = false;
  std::size_t i = 0, j = 0;
  // Walks both sorted lists together. Old keys 1 and 3 against new keys 3 and 5 give an exit for
  // 1, a stay for 3 and an enter for 5.
  while (i < contacts_.size() || j < next_.size()) {
    if (j == next_.size() || (i < contacts_.size() && contacts_[i].key < next_[j].key)) {
      exits_.push_back({Ref<Collider2D>(*contacts_[i].a), Ref<Collider2D>(*contacts_[i].b)});
      unpartner(*contacts_[i].a, *contacts_[i].b);
      ++i;
    } else if (i == contacts_.size() || next_[j].key < contacts_[i].key) {
      enters_.push_back({Ref<Collider2D>(*next_[j].a), Ref<Collider2D>(*next_[j].b), next_[j].key});
      next_[j].reported = false;
      partner(*next_[j].a, *next_[j].b);
      ++j;
    } else {
      noteStay(next_[j]);
      ++i, ++j;
    }
  }
  contacts_.swap(next_);
}

// Only colliders that moved or changed are tested again. A pair of two unchanged colliders keeps
// its state; a pair with a changed side is tested again; the grid finds the changed colliders'
// new pairs. Only those new pairs need sorting into the contact list.
void TriggerWorld::stepGrid() {
  dirtyList_.clear();
  for (Collider2D* c : candidates_) {
    c->candidate_ = false;
    if (!c->registered_) continue;
    refresh(*c);
    if (c->dirty_) dirtyList_.push_back(c);
  }
  candidates_.clear();
  chainsNamed_ = Transform::hierarchyVersion();

  // The refreshes above must be finished, since binning reads the dirty marks and cell ranges.
  // Every moving collider must be binned before the first query, or pairs of two moving colliders
  // would be missed.
  binMoving();
  found_.clear();
  for (Collider2D* d : moving_) query(*d);
  std::sort(found_.begin(), found_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

  // Old contacts and new ones, merged in pair order.
  next_.clear();
  std::size_t i = 0, j = 0;
  // meet leaves out pairs that are already partners, so found_ adds only new keys. An old contact
  // with two clean sides is carried over without a shape test.
  while (i < contacts_.size() || j < found_.size()) {
    if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
      const Contact& k = contacts_[i++];
      const Slot& sa = slots_[k.slotA];
      const Slot& sb = slots_[k.slotB];
      // A side no longer registered has left its slot (or had it given to another collider).
      bool holds = sa.collider == k.a && sb.collider == k.b &&
                   ((!sa.dirty && !sb.dirty) || (filterPass(sa, sb) && Collider2D::overlaps(sa.shape, sb.shape)));
      if (holds) {
        next_.push_back(k);
        noteStay(k);
      } else {
        exits_.push_back({Ref<Collider2D>(*k.a), Ref<Collider2D>(*k.b)});
        unpartner(*k.a, *k.b);
      }
    } else {
      Contact& k = found_[j++];
      // Stays false until runEvents is about to deliver the enter, so a pair torn down before then
      // sends no exit.
      k.reported = false;
      next_.push_back(k);
      enters_.push_back({Ref<Collider2D>(*k.a), Ref<Collider2D>(*k.b), k.key});
      partner(*k.a, *k.b);
    }
  }
  contacts_.swap(next_);
  // The marks have to last until here, because the merge uses them to choose which old contacts to
  // test again.
  for (Collider2D* c : dirtyList_) c->dirty_ = false, slots_[c->slot_].dirty = false;
}

// New pairs of a changed collider d: every collider whose bounds overlap d's in d's cells (a pair
// of two changed colliders from the lower id's side). The bounds tests of a cell run first, without
// branches (most entries miss, in no pattern a branch predicts); only the entries that pass are
// looked at further.
void TriggerWorld::query(Collider2D& d) {
  // When the counter wraps to 0, all marks are reset; otherwise an old mark could equal a new
  // number and hide a collider.
  if (++queryCounter_ == 0) {
    for (Slot& s : slots_) s.mark = 0;
    queryCounter_ = 1;
  }
  const std::uint32_t mark = queryCounter_;
  const Slot& sd = slots_[d.slot_];
  const Collider2D::WorldShape& shape = sd.shape;
#if defined(__SSE__)
  const __m128 probe = _mm_setr_ps(-shape.max.x, -shape.max.y, shape.min.x, shape.min.y);
  auto overlapping = [&](const Entry& e) {
    // _mm_load_ps needs edges aligned to 16 bytes. A mask of 0xf means that all four comparisons
    // held; they are strict, so bounds that merely touch do not pass.
    return _mm_movemask_ps(_mm_cmpgt_ps(_mm_load_ps(e.edges), probe)) == 0xf;
  };
#else
  const float probe[4] = {-shape.max.x, -shape.max.y, shape.min.x, shape.min.y};
  auto overlapping = [&](const Entry& e) {
    return (e.edges[0] > probe[0]) & (e.edges[1] > probe[1]) & (e.edges[2] > probe[2]) & (e.edges[3] > probe[3]);
  };
#endif
  for (int x = d.cell0x_; x <= d.cell1x_; ++x)
    for (int y = d.cell0y_; y <= d.cell1y_; ++y) {
      const std::size_t bucket = bucketOf(x, y);
      const std::vector<Entry>& settled = settledCells_[bucket];
      const std::vector<Entry>& moving = movingCells_[bucket];
      // Room for every entry of both lists, as each is written before its result is known.
      if (hits_.size() < settled.size() + moving.size()) hits_.resize(settled.size() + moving.size());
      std::size_t n = 0;
      for (const Entry& e : settled) {
        // n moves on only after a hit, so the next entry overwrites a miss.
        hits_[n] = e.slot;
        n += overlapping(e);
      }
      for (const Entry& e : moving) {
        hits_[n] = e.slot;
        // The id test keeps d from meeting itself and leaves a pair of moving colliders to the
        // side with the lower id.
        n += overlapping(e) & (e.id > sd.id);
      }
      for (std::size_t i = 0; i < n; ++i) meet(d, sd, hits_[i], mark);
    }
}

void TriggerWorld::meet(Collider2D& d, const Slot& sd, std::uint32_t other, std::uint32_t mark) {
  Slot& so = slots_[other];
  // A collider that shares several cells with d turns up once in each; the mark lets only the
  // first through.
  if (so.mark == mark) return;
  so.mark = mark;
  if (!filterPass(sd, so)) return;
  if (partnered(d, *so.collider) || !Collider2D::overlaps(sd.shape, so.shape)) return;  // contacts: in the merge
  found_.push_back(contact(d.slot_, other));
}

// Delivers exits, then enters, then stays, telling both sides of each pair. The references are
// tested again before the second side because the first callback may have destroyed a collider.
void TriggerWorld::runEvents() {
  auto run = [&](std::vector<Event>& events, int kind) {
    for (Event& e : events) {
      // A pair with a side destroyed earlier this frame never began: no enter, and so no exit.
      if (kind == Enter && e.a && e.b && (e.a->isPending() || e.b->isPending())) continue;
      // Marked before delivery, so a teardown inside the enter callback already sends the matching
      // exit.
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
  // The search relies on contacts_ being sorted by key. An earlier callback may have removed the
  // pair, in which case nothing is marked.
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& k, std::uint64_t v) { return k.key < v; });
  if (it != contacts_.end() && it->key == key) it->reported = true;
}

// A collider in many pairs is checked once per step, not once per pair.
void TriggerWorld::refreshStayReceivers(Collider2D& c) {
  if (c.stayChecked_ == stepSerial_) return;
  c.stayChecked_ = stepSerial_;
  // In a step every collider has seen its current stamp, and a new parent anywhere in the chain of
  // ancestors changes the stamp: the chain is the one named when that stamp was seen.
  refreshReceivers(c, c.chainKey_);
}

std::uint64_t TriggerWorld::chainKey(const Transform& t) {
  // Ancestors are named by ids, never reused.
  std::uint64_t k = 0x9e3779b97f4a7c15ull;
  // Multiplying after each id makes the order of ancestors count as well. A collider without a
  // parent keeps the start value.
  for (const Transform* p = t.parent(); p; p = p->parent()) k = (k ^ static_cast<std::uint64_t>(p->instanceId())) * 0x100000001b3ull;
  return k;
}

void TriggerWorld::refreshReceivers(Collider2D& c, std::uint64_t k0) {
  // Receivers change with the chain of ancestors, added components or bodies added and removed.
  std::uint64_t k1 = SceneObject::componentVersion();
  // All three parts must match for the stored lists to be reused; they are saved before the
  // rebuild.
  if (c.receiversKey_[0] == k0 && c.receiversKey_[1] == k1 && c.receiversKey_[2] == bodyVersion_) return;
  c.receiversKey_[0] = k0, c.receiversKey_[1] = k1, c.receiversKey_[2] = bodyVersion_;
  c.receivers_.clear();
  c.stayReceivers_.clear();
  // Only behaviours that declare a hook hear it (the others' hooks do nothing).
  auto take = [&](Behaviour& b) {
    if (b.hooks() & (HookTriggerEnter | HookTriggerExit)) c.receivers_.emplace_back(b);
    if (b.hooks() & HookTriggerStay) c.stayReceivers_.emplace_back(b);
  };
  forEachBehaviour(c.object(), take);
  // The walk up the ancestors is skipped when there are no bodies at all.
  if (SceneObject* body = anyBody() ? bodyObjectAbove(c) : nullptr) forEachBehaviour(*body, take);
}

// Tells the receivers of self about other; callers swap the arguments to reach the second side.
// Stay lists were brought up to date when the stay events were gathered, so only enter and exit
// refresh them here.
void TriggerWorld::deliver(int kind, Collider2D& self, Collider2D& other) {
  if (kind != Stay) {
    // The chain named at the step is current while no parent changed since and self was looked at.
    bool named = self.registered_ && !self.candidate_ && Transform::hierarchyVersion() == chainsNamed_;
    // If the stored chain key may be outdated, for example after a callback changed a parent, it
    // is computed from the present ancestors.
    refreshReceivers(self, named ? self.chainKey_ : chainKey(*self.tf_));
  }
  if ((kind == Stay ? self.stayReceivers_ : self.receivers_).empty()) return;
  Ref<Collider2D> otherRef(other);
  // A snapshot of the receivers: callbacks may change the lists. Buffers are kept per nesting level.
  if (deliverDepth_ == scratch_.size()) scratch_.push_back(std::make_unique<std::vector<Ref<Behaviour>>>());
  // A callback can cause another delivery, which then uses the buffer one level deeper. The
  // vectors are held by pointer, so this reference stays valid when scratch_ grows.
  std::vector<Ref<Behaviour>>& list = *scratch_[deliverDepth_];
  list = kind == Stay ? self.stayReceivers_ : self.receivers_;
  ++deliverDepth_;
  for (Ref<Behaviour>& r : list) {
    Behaviour* b = r.get();
    // Tested for each receiver, since the callback before it may have destroyed or disabled this
    // one, or destroyed other.
    if (!b || !b->isLive() || b->isPending() || !otherRef) continue;
    if (kind == Enter)
      BehaviourCalls::triggerEnter(*b, other);
    else if (kind == Exit)
      BehaviourCalls::triggerExit(*b, other);
    else
      BehaviourCalls::triggerStay(*b, other);
  }
  --deliverDepth_;
  // Drops the references but keeps the capacity for the next delivery.
  list.clear();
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

// Collects the colliders that are not pending, lie on a layer in the mask and pass the test.
// Without an engine the result is empty and world logs the error.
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
  // Without an engine the answer is true, matching the matrix a new world starts with.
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
  // Among several hits the first in collider list order wins.
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> overlapPointAll(Vector2 p, LayerMask mask) {
  return query("overlapPointAll", mask, [&](Collider2D& c) { return c.overlapPoint(p); });
}
std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  // The circle is given as a world shape with its bounding box: centre (1, 1) and radius 2 give a
  // box from (-1, -1) to (3, 3).
  Collider2D::WorldShape probe;
  probe.kind = Collider2D::Kind::Circle;
  probe.center = center;
  probe.radius = radius;
  probe.min = center - Vector2{radius, radius};
  probe.max = center + Vector2{radius, radius};
  // Asks each collider for its shape now instead of reading the slots, which hold the state of its
  // last refresh.
  return query("overlapCircleAll", mask, [&](Collider2D& c) { return Collider2D::overlaps(probe, c.worldShape()); });
}

}  // namespace engine::Triggers2D
