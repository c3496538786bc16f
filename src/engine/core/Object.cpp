/*
 * Creates scene objects, links them into a transform tree, and keeps the counters and reference
 * blocks by which other code notices a change or a death. An object owns its components; its
 * Transform is the first of them and holds the parent and child links, while a root object is
 * listed in its scene. Only the local pose is stored, and world values are worked out up the
 * parent chain on each call. Pose and parent changes go through touch(), which issues a fresh
 * stamp for caches to compare. Activation and destruction are passed to the engine's world after
 * the checks made here. The counters and slabs take no lock, so this code expects one thread at a
 * time.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Routine.h"
#include "engine/core/Sanitizers.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

namespace {
InstanceId nextInstanceId() {
  // Objects and components share one counter: positive, never reused within the process.
  static InstanceId next = 0;
  return ++next;
}
// Shared by all transforms, so stamps are unique and a later change has a larger number.
std::uint64_t stampCounter = 0;
// Moves when attachComponent() adds something. The Transform given to a new object does not pass
// through there and leaves it alone.
std::uint64_t componentCounter = 0;
// Moves when a parent link is made or cut; reordering siblings changes only the stamp.
std::uint64_t hierarchyCounter = 0;
std::uint64_t nextStamp() { return ++stampCounter; }
}  // namespace

// ---- object slabs ----------------------------------------------------------------------------

namespace detail {
#if ENGINE_ASAN
// Under AddressSanitizer every object gets its own heap block, so use-after-free is still caught.
void* allocateObject(std::size_t size) { return ::operator new(size); }
void freeObject(void* p, std::size_t) { ::operator delete(p); }
#else
namespace {
constexpr std::size_t SlabGranule = 16;
constexpr std::size_t SlabClasses = 64;  // up to 1 KiB; larger objects use the heap
constexpr std::size_t SlabBytes = 64 * 1024;
// Lies inside the freed block itself, so a free list costs no extra memory; the 16-byte granule
// leaves room for the pointer.
struct SlabNode {
  SlabNode* next;
};
// One block size: freed blocks on a list, plus the unused stretch of the newest slab between
// cursor and end.
struct SlabClass {
  SlabNode* free = nullptr;
  char* cursor = nullptr;
  char* end = nullptr;
};
SlabClass slabs[SlabClasses];
}  // namespace

// Rounds the size up to a multiple of 16 and uses that multiple as the class: 100 bytes is class
// 7, served in blocks of 112. Freed blocks are reused first, the last one freed leading, and only
// then is the slab cut further.
void* allocateObject(std::size_t size) {
  std::size_t cls = (size + SlabGranule - 1) / SlabGranule;
  // Class 63 is the last with a slab, so the largest slab block is 1008 bytes.
  if (cls >= SlabClasses) return ::operator new(size);
  SlabClass& c = slabs[cls];
  if (SlabNode* n = c.free) {
    c.free = n->next;
    return n;
  }
  const std::size_t bytes = cls * SlabGranule;
  // A remainder too small for another block is left behind when a new slab starts: 585 blocks of
  // 112 bytes fill 65520 of 65536, leaving 16.
  if (c.cursor == nullptr || c.cursor + bytes > c.end) {
    // Slabs are kept for the life of the process and reused through the free lists.
    c.cursor = static_cast<char*>(::operator new(SlabBytes));
    c.end = c.cursor + SlabBytes;
  }
  void* p = c.cursor;
  c.cursor += bytes;
  return p;
}

// The size must fall in the same class as at allocation, because it alone decides which list, or
// the heap, receives the block.
void freeObject(void* p, std::size_t size) {
  std::size_t cls = (size + SlabGranule - 1) / SlabGranule;
  if (cls >= SlabClasses) {
    ::operator delete(p);
    return;
  }
  auto* n = static_cast<SlabNode*>(p);
  // Overwrites the first bytes of the dead object, so its destructor must have finished.
  n->next = slabs[cls].free;
  slabs[cls].free = n;
}
#endif
}  // namespace detail

// ---- Ref blocks ------------------------------------------------------------------------------

namespace detail {
// All Refs to a living object share one block, made on first demand. Its count starts at 0, so
// each holder has to add itself before it may call releaseRefBlock().
RefBlock* refBlockOf(Object& o) {
  // A Ref made from an object already torn down reads empty and owns its block alone.
  if (o.tornDown_) return new RefBlock{nullptr, 0, o.id_};
  if (!o.refBlock_) o.refBlock_ = new RefBlock{&o, 0, o.id_};
  return o.refBlock_;
}
// Cuts the link from both sides. Refs still held keep the block alive and read a null target; with
// none left it is deleted here. Clearing refBlock_ makes a second call, such as the one from the
// destructor, do nothing.
void emptyRefs(Object& o) {
  if (RefBlock* b = o.refBlock_) {
    o.refBlock_ = nullptr;
    b->target = nullptr;
    if (b->weak == 0) delete b;
  }
}
void releaseRefBlock(RefBlock* b) {
  // A block whose object still lives stays at count 0 for the next Ref; the object frees it later
  // through emptyRefs().
  if (--b->weak == 0 && b->target == nullptr) delete b;
}
void throwMissing(InstanceId id) {
  throw MissingObject("the object " + std::to_string(id) + " was destroyed or never set");
}
}  // namespace detail

Object::Object() : id_(nextInstanceId()) {}

Object::~Object() { detail::emptyRefs(*this); }

// ---- Component -------------------------------------------------------------------------------

Transform& Component::transform() const { return object_->transform(); }

// ---- SceneObject -----------------------------------------------------------------------------

Ref<SceneObject> SceneObject::create(std::string name, Transform* parent) {
  return createWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

// Takes ownership of a Transform made by the caller, which must not be null. Without an engine it
// logs and returns an empty Ref, so callers should test the result.
Ref<SceneObject> SceneObject::createWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    log::error("SceneObject::create needs a running engine");
    return {};
  }
  auto* o = new SceneObject();
  o->name_ = std::move(name);
  // The two links are set before attach(), and the raw pointer is read before the move empties t.
  t->object_ = o;
  o->transform_ = t.get();
  o->components_.push_back(std::move(t));
  // A parent already torn down is ignored, and the new object becomes a root instead.
  if (parent && !parent->object().isTornDown()) {
    o->scene_ = parent->object().scene_;
    o->transform_->attach(parent, -1);
    o->activeInHierarchy_ = parent->object().activeInHierarchy_;
    // Made inside a pending subtree: it goes with that subtree and gets no per-frame calls.
    if (parent->object().isPending()) e->world().markPending(*o);
  } else {
    Scene* s = e->scenes().sceneForNewObjects();
    o->scene_ = s;
    s->roots_.push_back(o);
    o->activeInHierarchy_ = true;
  }
  return Ref<SceneObject>(*o);
}

// Deleting a child runs this same destructor on it, so the whole subtree goes. transform_ is still
// valid here because components_ is released only after the body ends.
SceneObject::~SceneObject() {
  // Children are owned: normally they were torn down first; this only frees memory.
  for (Transform* ch : transform_->children_) delete &ch->object();
  transform_->children_.clear();
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::warning("layer " + std::to_string(layer) + " is outside 0..31; kept " + std::to_string(layer_));
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  if (transform_) transform_->touch();  // caches keyed on the stamp (trigger filters) notice the change
}

std::uint64_t SceneObject::componentVersion() { return componentCounter; }

// Changes the object's own flag and starts a walk over the subtree only if the effective state
// changes too. Repeated values, torn-down objects and attempts to revive a pending object leave
// before anything is written.
void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || isTornDown()) return;
  if (active && isPending()) {
    log::warning("setActive(true) on '" + name_ + "' refused: it is being destroyed");
    return;
  }
  auto& world = Engine::current().world();
  Transform* p = transform_->parent();
  // A root has no parent to hold it back, so it counts as having an active one.
  bool parentActive = !p || p->object().activeInHierarchy_;
  // Under an inactive parent, or switching off what is not active in the hierarchy, nothing's
  // activation changes: the flag is only recorded, even while a walk is running (the walk reads it
  // when it reaches the object).
  if (!parentActive || (!active && !activeInHierarchy_)) {
    activeSelf_ = active;
    return;
  }
  // Asked before activeSelf_ is written, so a refused call leaves the object as it was.
  if (world.refuseWalk(*this)) {
    log::error("setActive(" + std::string(active ? "true" : "false") + ") on '" + name_ +
               "' refused: its activation is being changed already");
    return;
  }
  activeSelf_ = active;
  if (active)
    world.activate(*this);
  else
    world.deactivate(*this);
}

// Takes ownership and returns a reference that stays valid when the list grows, as the list holds
// pointers. hooks is stored only for a Behaviour.
Component& SceneObject::attachComponent(std::unique_ptr<Component> c, std::uint16_t hooks) {
  Component& ref = *c;
  c->object_ = this;
  if (isPending()) {
    c->pending_ = true;
    log::warning("a component added to '" + name_ + "', which is being destroyed, gets no awake or onEnable");
  }
  auto* b = dynamic_cast<Behaviour*>(c.get());
  // Keeps the cast result, null for a component that is not a Behaviour, so later code can skip
  // the dynamic_cast.
  c->behaviour_ = b;
  if (b) b->hooks_ = hooks;
  components_.push_back(std::move(c));
  ++componentCounter;
  // Comes last, so the world is told about a component that is already linked, listed and counted.
  if (b) Engine::current().world().componentAdded(*b);
  return ref;
}

// ---- Transform -------------------------------------------------------------------------------

namespace {
// Affine 3x4 matrix, column-major 3x3 part plus translation.
struct Affine {
  float m[3][3];  // m[row][col]
  Vector3 t;
  // Each column is where a scaled local axis ends up: scale (2, 1, 1) turned 90 degrees about z
  // gives a first column of about (0, 2, 0).
  static Affine trs(Vector3 p, Quaternion q, Vector3 s) {
    Affine a{};
    Vector3 cx = q * Vector3(s.x, 0, 0), cy = q * Vector3(0, s.y, 0), cz = q * Vector3(0, 0, s.z);
    a.m[0][0] = cx.x; a.m[1][0] = cx.y; a.m[2][0] = cx.z;
    a.m[0][1] = cy.x; a.m[1][1] = cy.y; a.m[2][1] = cy.z;
    a.m[0][2] = cz.x; a.m[1][2] = cz.y; a.m[2][2] = cz.z;
    a.t = p;
    return a;
  }
  // Leaves out the translation, as suits offsets and axes; point() adds it for positions.
  Vector3 vec(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Vector3 point(Vector3 v) const { return vec(v) + t; }
  // The result applies b first and then this matrix, which is why a parent stands on the left.
  Affine operator*(const Affine& b) const {
    Affine r{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
    r.t = point(b.t);
    return r;
  }
  // Divides the adjugate by the determinant, which also copes with skew from rotated, unevenly
  // scaled parents.
  Affine inverse() const {
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine r{};
    // A zero scale on an axis flattens space and cannot be undone. The linear part is then zero,
    // and all points map to -t.
    if (det == 0.f) {
      r.m[0][0] = r.m[1][1] = r.m[2][2] = 0;
      r.t = Vector3::zero() - t;
      return r;
    }
    float inv = 1.f / det;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Needs the finished 3x3 part: solving q = M p + t for p gives a translation of -(inverse M)
    // t.
    r.t = -r.vec(t);
    return r;
  }
};

// Recurses to the root and rebuilds the matrices on each call, so the cost grows with depth; keep
// the result when converting many points.
Affine localToWorld(const Transform& t) {
  Affine local = Affine::trs(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? localToWorld(*t.parent()) * local : local;
}
}  // namespace

// Stamps this transform alone. Descendants are not visited, because worldStamp() looks upwards for
// the newest change.
void Transform::touch() {
  stamp_ = nextStamp();
  if (watchersBelow_ && !movedListed_) listMoved();
}

void Transform::listMoved() {
  if (Engine* e = Engine::currentOrNull()) {
    // Stops the transform from being listed again while the flag is set. Without an engine it
    // stays false, so a later touch can try again.
    movedListed_ = true;
    e->world().noteMoved(*this);
  }
}

// Raises the count on this transform and each ancestor, so touching any of them shows at once that
// a watched transform lies at or below it.
void Transform::addWatcher() {
  for (Transform* t = this; t; t = t->parent_) ++t->watchersBelow_;
}

void Transform::removeWatcher() {
  for (Transform* t = this; t; t = t->parent_)
    if (t->watchersBelow_) --t->watchersBelow_;
}

std::uint64_t Transform::latestStamp() { return stampCounter; }
std::uint64_t Transform::hierarchyVersion() { return hierarchyCounter; }

// The newest stamp on the path to the root: if a child has 5 and its parent then moves and gets 9,
// the child reports 9 without having been written.
std::uint64_t Transform::worldStamp() const {
  std::uint64_t s = stamp_;
  for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
  return s;
}

// Adds the link without removing an old one, so a placed transform must be detached first. p must
// not be null, and an index outside the list, such as -1, appends.
void Transform::attach(Transform* p, int index) {
  parent_ = p;
  ++hierarchyCounter;
  // The new ancestors take over the count of watchers that come along with this subtree.
  if (watchersBelow_)
    for (Transform* t = p; t; t = t->parent_) t->watchersBelow_ += watchersBelow_;
  auto& kids = p->children_;
  if (index < 0 || index >= static_cast<int>(kids.size()))
    kids.push_back(this);
  else
    kids.insert(kids.begin() + index, this);
  touch();
}

// Removes the transform from its parent's list or its scene's roots. The caller has to list it
// again or be tearing it down, as its scene pointer still stands.
void Transform::detach() {
  if (parent_) {
    ++hierarchyCounter;
    // The subtraction is capped at the ancestor's own count, so it cannot go below zero.
    if (watchersBelow_)
      for (Transform* t = parent_; t; t = t->parent_) t->watchersBelow_ -= std::min(t->watchersBelow_, watchersBelow_);
    // Children mostly leave from the back (pooled copies, effects made and dropped), so the
    // search starts there and a parent with many children pays nothing for it.
    auto& kids = parent_->children_;
    auto it = std::find(kids.rbegin(), kids.rend(), this);
    // base() of a reverse iterator points one past the element it refers to, so it is advanced
    // first to erase the right one.
    if (it != kids.rend()) kids.erase(std::next(it).base());
    parent_ = nullptr;
  } else if (Scene* s = object().scene_) {
    // A scene being unloaded drops its torn-down roots in one sweep afterwards: erasing them one by
    // one would cost the square of the root count.
    if (!(s->unloading_ && object().isTornDown())) std::erase(s->roots_, &object());
  }
}

namespace {
// A scene change must reach the whole subtree. The write itself is left to the assign callback.
void setSceneRecursive(SceneObject& o, Scene* s, void (*assign)(SceneObject&, Scene*)) {
  assign(o, s);
  for (Transform* ch : o.transform().children()) setSceneRecursive(ch->object(), s, assign);
}
}  // namespace

// Checks first, then relinks, fixes the pose, and only at the end changes activation, so a refused
// call leaves the object untouched. With worldPositionStays false the local values are kept, and
// the object may jump in the world.
void Transform::setParent(Transform* p, bool worldPositionStays) {
  SceneObject& self = object();
  if (p == parent_ || self.isTornDown()) return;
  // A loop in the parent links would keep every upward walk from ending.
  if (p && (p == this || p->isChildOf(*this))) {
    log::error("setParent: '" + self.name() + "' cannot be placed under itself or its own child");
    return;
  }
  auto& world = Engine::current().world();
  bool wasActive = self.activeInHierarchy();
  bool willBeActive = self.activeSelf() && (!p || p->object().activeInHierarchy());
  if (wasActive != willBeActive && world.refuseWalk(self)) {
    log::error("setParent of '" + self.name() + "' refused: its activation is being changed already");
    return;
  }
  // The world pose is read now because it depends on the old parent, which detach() removes.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  detach();
  // An object moved to the root stays in its current scene.
  Scene* scene = p ? p->object().scene() : self.scene();
  if (p) {
    attach(p, -1);
  } else {
    scene->roots_.push_back(&self);
  }
  if (scene != self.scene())
    setSceneRecursive(self, scene, [](SceneObject& o, Scene* s) { o.scene_ = s; });
  if (worldPositionStays) {
    if (p) {
      // Expresses the old world position in the new parent's space: world (5, 0, 0) under an
      // unturned, unscaled parent at (2, 0, 0) becomes local (3, 0, 0).
      Affine inv = localToWorld(*p).inverse();
      localPosition_ = inv.point(wp);
      localRotation_ = p->rotation().inverse() * wr;
      Vector3 ps = p->lossyScale();
      // No local scale can make up for a parent scale of 0, so that axis gets 0 rather than
      // infinity.
      auto div = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
      localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  // attach() stamped before the local pose was rewritten, and the root path has not stamped at
  // all.
  touch();
  parentChanged();
  // Joining a dying subtree marks this one pending before any activation walk begins.
  if (p && p->object().isPending() && !self.isPending()) world.markPending(self);
  if (wasActive && !willBeActive) world.deactivate(self);
  if (!wasActive && willBeActive) world.activate(self);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

int Transform::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
  if (parent_) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == this) return static_cast<int>(i);
    return 0;
  }
  if (Scene* s = object().scene())
    for (std::size_t i = 0; i < s->roots_.size(); ++i)
      if (s->roots_[i] == &object()) return static_cast<int>(i);
  return 0;
}

// The index is clamped after removal, so it counts the remaining siblings: moving A of A, B, C to
// 5 clamps to 2 and gives B, C, A. Unlike attach(), a negative index means first place.
void Transform::setSiblingIndex(int index) {
  if (parent_) {
    auto& kids = parent_->children_;
    std::erase(kids, this);
    index = std::clamp(index, 0, static_cast<int>(kids.size()));
    kids.insert(kids.begin() + index, this);
  } else if (Scene* s = object().scene()) {
    auto& roots = s->roots_;
    std::erase(roots, &object());
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object());
  }
  touch();
}

// Relies on the clamp to turn a huge index into the end of the list.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

// Follows names separated by slashes, one level of direct children per part, taking the first
// match that is not pending. Inactive children are found too. An empty path returns this
// transform, and a missing part gives null.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* ch : cur->children_)
      if (!ch->object().isPending() && ch->object().name() == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// A transform is not its own child, which is why setParent() tests for itself separately.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Transform::setLocalPosition(Vector3 p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(Quaternion q) {
  localRotation_ = q;
  touch();
}
void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
  touch();
}

Vector3 Transform::position() const { return parent_ ? localToWorld(*parent_).point(localPosition_) : localPosition_; }

void Transform::setPosition(Vector3 p) {
  localPosition_ = parent_ ? localToWorld(*parent_).inverse().point(p) : p;
  touch();
}

// World rotation is parent times local, so setRotation() multiplies by the parent's inverse on the
// left to undo it.
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quaternion q) {
  localRotation_ = parent_ ? parent_->rotation().inverse() * q : q;
  touch();
}

// Multiplies scales axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child
// turned 90 degrees about z still reports 2 on x, though its x axis lies along the parent's
// unstretched y.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Turns about z only and ignores v.z, replacing any tilt about x or y: (0, 1, 0) gives 90 degrees.
void Transform::setRight(Vector3 v) {
  setRotation(Quaternion::euler(0, 0, std::atan2(v.y, v.x) * Mathf::rad2Deg));
}
void Transform::setUp(Vector3 v) {
  // An unrotated up axis already points at 90 degrees, hence the subtraction: (0, 1, 0) gives 0.
  setRotation(Quaternion::euler(0, 0, std::atan2(v.y, v.x) * Mathf::rad2Deg - 90.f));
}

Vector3 Transform::transformPoint(Vector3 local) const { return localToWorld(*this).point(local); }
// Converts in place and builds the matrix once for the whole span, unlike a loop over
// transformPoint().
void Transform::transformPoints(std::span<Vector3> points) const {
  const auto world = localToWorld(*this);
  for (Vector3& p : points) p = world.point(p);
}
Vector3 Transform::inverseTransformPoint(Vector3 world) const { return localToWorld(*this).inverse().point(world); }
// Applies rotation and scale but no position, so the length can change.
Vector3 Transform::transformVector(Vector3 local) const { return localToWorld(*this).vec(local); }

void Transform::translate(Vector3 d, bool worldSpace) {
  if (worldSpace)
    setPosition(position() + d);
  else
    setPosition(position() + transformDirection(d));
}

// A world turn is multiplied on the left, about the world axes; a local one on the right, about
// the object's own axes.
void Transform::rotate(Vector3 e, bool worldSpace) {
  Quaternion q = Quaternion::euler(e);
  if (worldSpace)
    setRotation(q * rotation());
  else
    setLocalRotation(localRotation_ * q);
}

// ---- Behaviour -------------------------------------------------------------------------------

Behaviour::~Behaviour() = default;

bool Behaviour::isLive() const { return live_; }

// The flag is recorded even on a torn-down behaviour, but the world is then not told.
void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (isTornDown()) return;
  Engine::current().world().setEnabled(*this, on);
}

// The routine is moved into the scheduler, which gets this behaviour as its owner;
// stopAllRoutines() uses the same link.
RoutineHandle Behaviour::startRoutine(Routine routine) {
  return Engine::current().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& h) { Engine::current().routines().stop(h); }

void Behaviour::stopAllRoutines() { Engine::current().routines().stopAllOn(*this); }

// ---- destroy ---------------------------------------------------------------------------------

void destroy(SceneObject& x) { Engine::current().world().destroy(x); }
void destroy(Component& x) {
  // The object keeps a raw pointer to its Transform and uses it even in its destructor, so the two
  // must go together.
  if (dynamic_cast<Transform*>(&x)) {
    log::error("a Transform cannot be destroyed; destroy its object instead");
    return;
  }
  Engine::current().world().destroy(x);
}
void destroy(SceneObject& x, float seconds) { Engine::current().world().destroyAfter(x, seconds); }
void destroy(Component& x, float seconds) {
  // Checked at the call, so the refusal is logged at once and not after the delay.
  if (dynamic_cast<Transform*>(&x)) {
    log::error("a Transform cannot be destroyed; destroy its object instead");
    return;
  }
  Engine::current().world().destroyAfter(x, seconds);
}
void destroyImmediate(SceneObject& x) { Engine::current().world().destroyImmediate(x); }
void destroyImmediate(Component& x) {
  // The same refusal applies here, before the world is asked to act.
  if (dynamic_cast<Transform*>(&x)) {
    log::error("a Transform cannot be destroyed; destroy its object instead");
    return;
  }
  Engine::current().world().destroyImmediate(x);
}

}  // namespace engine
