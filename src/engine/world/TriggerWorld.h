#pragma once
// The trigger step: keeps live colliders in a uniform grid and reports contact changes once per
// frame (exits, then enters, then stays; pairs by ids).
#include <cstdint>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Behaviour;
namespace detail {

class TriggerWorld final : public Module {
 public:
  TriggerWorld() = default;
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
  void bodyAdded() { ++bodyVersion_, ++bodyCount_; }
  void bodyRemoved() { ++bodyVersion_, --bodyCount_; }
  bool anyBody() const { return bodyCount_ > 0; }

 private:
  struct Contact {
    Collider2D* a;  // lower id
    Collider2D* b;
    std::uint64_t key;  // (a id, b id) packed, for ordering
    bool reported = true;  // its enter went out (a teardown reports exit only then)
  };
  static Contact contact(Collider2D* a, Collider2D* b);
  struct Event {
    Ref<Collider2D> a, b;
    std::uint64_t key = 0;
  };
  void markReported(std::uint64_t key);
  bool filterPass(const Collider2D& a, const Collider2D& b) const;
  void refresh(Collider2D& c);
  void bin(Collider2D& c, int x0, int y0, int x1, int y1);
  void unbin(Collider2D& c);
  // Cells hash into a fixed table of buckets; two cells sharing a bucket only add candidates.
  static constexpr std::size_t BucketCount = 8192;
  static std::size_t bucketOf(int x, int y) {
    return (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) & (BucketCount - 1);
  }
  void deliver(int kind, Collider2D& self, Collider2D& other);
  void refreshStayReceivers(Collider2D& c);

  std::vector<Collider2D*> live_;  // by id
  std::vector<Contact> contacts_;  // by (a id, b id)
  std::vector<Contact> next_;
  std::vector<Contact> found_;
  std::vector<std::vector<Collider2D*>> cells_ = std::vector<std::vector<Collider2D*>>(BucketCount);
  std::uint32_t matrix_[32];
  std::uint64_t matrixVersion_ = 1;
  float cellSize_ = 2;
  bool bruteForce_ = false;
  bool initMatrix_ = false;
  std::uint64_t queryCounter_ = 0;
  std::uint64_t bodyVersion_ = 1;
  int bodyCount_ = 0;
  std::uint64_t stepSerial_ = 0;
  // What the last step saw; when none of it moved, the step reuses its contacts and stays.
  bool structureChanged_ = true;
  bool staysCoverAll_ = false;  // stays_ lists every current contact with stay receivers
  std::uint64_t lastStamp_ = 0;
  std::uint64_t lastComponents_ = 0;
  std::uint64_t lastBodies_ = 0;
  std::uint64_t lastMatrix_ = 0;
  std::vector<Event> exits_, enters_, stays_;
  std::vector<Behaviour*> receivers_;
};

}  // namespace detail
}  // namespace engine
