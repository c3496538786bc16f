#pragma once
// Trigger shapes. A collider follows its object's world transform; contacts are reported once per
// frame by the trigger step (see Triggers2D.h).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class TriggerBody2D;
namespace detail {
class TriggerWorld;
}

class Collider2D : public Behaviour {
 public:
  enum class Kind : std::uint8_t { Circle, Box };
  ~Collider2D() override;

  Kind kind() const { return kind_; }
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 o);
  /// The TriggerBody2D on this object or the nearest ancestor, if any.
  TriggerBody2D* attachedBody() const;
  /// Whether the point lies strictly inside the shape as it stands now.
  bool overlapPoint(Vector2 p) const;

  /// The shape in world space, as computed from the current transform.
  struct WorldShape {
    Kind kind = Kind::Circle;
    Vector2 center{};
    float radius = 0;          // circle
    Vector2 axisX{1, 0};       // box, unit axes
    Vector2 axisY{0, 1};
    Vector2 half{};            // box half extents along the axes
    Vector2 min{}, max{};      // axis-aligned bounds
    bool hasArea() const { return kind == Kind::Circle ? radius > 0 : half.x > 0 && half.y > 0; }
  };
  WorldShape worldShape() const;
  /// Grows each time a collider is enabled: the later enabled, the higher.
  std::uint64_t enableSerial() const { return enableSerial_; }
  static bool overlaps(const WorldShape& a, const WorldShape& b);

 protected:
  explicit Collider2D(Kind k) : kind_(k) {}
  void shapeChanged();
  void engineEnable() override;
  void engineDisable() override;
  void engineDestroy() override;

 private:
  friend class detail::TriggerWorld;
  Kind kind_;
  bool trigger_ = false;
  Vector2 offset_{};
  // Filled by the trigger world.
  detail::TriggerWorld* world_ = nullptr;
  std::uint32_t shapeVersion_ = 1;
  std::uint32_t seenShapeVersion_ = 0;
  std::uint64_t seenStamp_ = 0;
  std::uint64_t chainKey_ = 0;  // names the chain of ancestors as of that stamp
  std::uint64_t seenFilter_ = ~0ull;
  std::uint64_t seenMatrix_ = 0;
  bool dirty_ = true;
  bool registered_ = false;
  Transform* tf_ = nullptr;  // own transform and object, kept at registration for the step
  SceneObject* obj_ = nullptr;
  bool binned_ = false;
  bool settled_ = false;  // binned with the colliders that did not change in the last step
  bool candidate_ = false;
  std::uint64_t enableSerial_ = 0;  // listed to be looked at in the next step
  std::uint32_t slot_ = 0;
  std::uint32_t movingIndex_ = 0;  // place in the world's list of changing binned colliders
  int cell0x_ = 0, cell0y_ = 0, cell1x_ = -1, cell1y_ = -1;
  Collider2D* nextOnTransform_ = nullptr;  // other registered colliders of the same object
  std::vector<Collider2D*> partners_;      // the other side of each current contact
  // Receivers cache: the behaviours of this object and of the body above that declare
  // onTriggerEnter2D or onTriggerExit2D, and those that declare onTriggerStay2D; rebuilt when the
  // ancestors, the components or the bodies change.
  std::vector<Ref<Behaviour>> receivers_;
  std::vector<Ref<Behaviour>> stayReceivers_;
  std::uint64_t receiversKey_[3] = {~0ull, 0, 0};
  std::uint64_t stayChecked_ = 0;
};

}  // namespace engine
