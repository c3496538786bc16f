#pragma once
// The trigger step: keeps live colliders in a uniform grid and reports contact changes once per
// frame (exits, then enters, then stays; pairs by ids).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/world/Collider2D.h"

namespace engine {
class Collider2D;
class Behaviour;
class Transform;
namespace detail {

class TriggerWorld final : public Module {
 public:
  TriggerWorld();
  ~TriggerWorld() override;
  void phase(Phase p) override;
  void objectTearingDown(SceneObject& o) override;

  /// One trigger step (normally run by the frame).
  void step();
  /// Tests every pair every step (for measurements against the grid).
  void setBruteForce(bool on) { bruteForce_ = on; }

  void setLayerCollision(int a, int b, bool collide);
  bool layerCollision(int a, int b) const;
  void setCellSize(float s);
  float cellSize() const { return cellSize_; }
  const std::vector<Collider2D*>& colliders() const { return live_; }
  std::size_t contactCount() const { return contacts_.size(); }

  // From colliders.
  void add(Collider2D& c);
  void remove(Collider2D& c);
  void tearingDown(Collider2D& c);
  void forget(Collider2D& c);
  void structureChanged() { structureChanged_ = true; }
  /// c's shape, offset or trigger flag changed: it is looked at again in the next step.
  void shapeChanged(Collider2D& c);
  void bodyAdded() { ++bodyVersion_, ++bodyCount_; }
  void bodyRemoved() { ++bodyVersion_, --bodyCount_; }
  bool anyBody() const { return bodyCount_ > 0; }

 private:
  struct Contact {
    Collider2D* a;  // lower id
    Collider2D* b;
    std::uint64_t key;  // (a id, b id) packed, for ordering
    std::uint32_t slotA, slotB;  // while registered; the step reads the sides' slots, not the colliders
    bool reported = true;  // its enter went out (a teardown reports exit only then)
  };
  Contact contact(std::uint32_t slotA, std::uint32_t slotB) const;
  struct Event {
    Ref<Collider2D> a, b;
    std::uint64_t key = 0;
  };
  /// What the grid query reads of a collider, kept together so a query touches little memory.
  /// What the step reads of a registered collider, kept together so the step touches little memory.
  struct Slot {
    Collider2D::WorldShape shape;
    Collider2D* collider = nullptr;
    InstanceId id = 0;
    std::uint64_t staysSeen = 0;  // the receivers epoch in which hasStay was read (0: not since a change)
    std::uint32_t mark = 0;  // last query that met it
    std::uint8_t layer = 0;
    bool trigger = false;
    bool dirty = false;
    bool hasStay = false;  // some receiver declares onTriggerStay2D
  };
  void markReported(std::uint64_t key);
  bool filterPass(const Collider2D& a, const Collider2D& b) const;
  bool filterPass(const Slot& a, const Slot& b) const {
    return (a.trigger || b.trigger) && ((matrix_[a.layer] >> b.layer) & 1u);
  }
  /// A cell entry: the bounds are kept in the entry, so a query reads a cell's memory in order.
  struct Entry {
    alignas(16) float edges[4];  // -min.x, -min.y, max.x, max.y: overlapping is four "greater than"s
    InstanceId id;
    std::uint32_t slot;
  };
  Entry entry(const Collider2D& c) const;
  void refresh(Collider2D& c);
  void unbin(Collider2D& c);
  void settle(Collider2D& c);
  void binMoving();
  void query(Collider2D& d);
  void meet(Collider2D& d, const Slot& sd, std::uint32_t other, std::uint32_t mark);
  void unregister(Collider2D& c, bool unwatch);
  void candidate(Collider2D& c);
  void takeMovedColliders();
  void collectUnder(Transform& t);
  void stepBruteForce();
  void stepGrid();
  void runEvents();
  static bool partnered(const Collider2D& a, const Collider2D& b);
  static void partner(Collider2D& a, Collider2D& b);
  static void unpartner(Collider2D& a, Collider2D& b);
  void noteStay(const Contact& k);
  bool hasStay(Slot& s);
  // Cells hash into a fixed table of buckets; two cells sharing a bucket only add candidates.
  static constexpr std::size_t BucketCount = 8192;
  static std::size_t bucketOf(int x, int y) {
    return (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) & (BucketCount - 1);
  }
  void deliver(int kind, Collider2D& self, Collider2D& other);
  void refreshStayReceivers(Collider2D& c);
  void refreshReceivers(Collider2D& c, std::uint64_t chainKey);
  static std::uint64_t chainKey(const Transform& t);

  std::vector<Collider2D*> live_;  // by id
  std::vector<Contact> contacts_;  // by (a id, b id)
  std::vector<Contact> next_;
  std::vector<Contact> found_;
  // Two grids over the same cells. Colliders that did not change since their last step stay in
  // the settled grid; those that changed in this step are binned afresh in the moving grid.
  std::vector<std::vector<Entry>> settledCells_ = std::vector<std::vector<Entry>>(BucketCount);
  std::vector<std::vector<Entry>> movingCells_ = std::vector<std::vector<Entry>>(BucketCount);
  std::vector<std::size_t> movingBuckets_;  // the moving grid's non-empty cells
  std::vector<Collider2D*> moving_;  // binned colliders not settled
  std::vector<std::uint32_t> hits_;  // a query's slots that pass the bounds test in one cell
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // Colliders to look at in the next step: moved, reshaped or newly registered.
  std::vector<Collider2D*> candidates_;
  std::vector<Collider2D*> dirtyList_;
  std::vector<Transform*> moved_;
  using ByTransform = std::unordered_map<const Transform*, Collider2D*>;
  ByTransform byTransform_;  // first collider; the rest chain on
  std::vector<ByTransform::node_type> spareTransformNodes_;  // erased nodes, reused by add
  bool refreshAll_ = false;
  std::uint32_t matrix_[32];
  std::uint64_t matrixVersion_ = 1;
  float cellSize_ = 2;
  bool bruteForce_ = false;
  std::uint32_t queryCounter_ = 0;
  std::uint64_t bodyVersion_ = 1;
  int bodyCount_ = 0;
  std::uint64_t stepSerial_ = 0;
  std::uint64_t receiversEpoch_ = 1;  // grows at a step when components or bodies changed since the last
  std::uint64_t epochComponents_ = 0, epochBodies_ = 0;
  std::uint64_t chainsNamed_ = ~0ull;  // hierarchy version when every live collider's chain key was current
  std::uint64_t enableSerial_ = 0;
  // What the last step saw; when none of it changed, the step reuses its contacts and stays.
  bool structureChanged_ = true;
  bool staysCoverAll_ = false;  // stays_ lists every current contact with stay receivers
  std::uint64_t lastComponents_ = 0;
  std::uint64_t lastBodies_ = 0;
  std::uint64_t lastMatrix_ = 0;
  std::vector<Event> exits_, enters_, stays_;
  std::vector<std::unique_ptr<std::vector<Ref<Behaviour>>>> scratch_;  // deliver's snapshots, per nesting level
  std::size_t deliverDepth_ = 0;
};

}  // namespace detail
}  // namespace engine
