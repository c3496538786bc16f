#pragma once
// Switches that show one of two or three objects. They keep no state of their own: their state is
// the active flags of their objects.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

enum class TriState : std::int32_t { State1 = 0, State2 = 1, State3 = 2 };

/// The status of a claimable reward.
enum class RewardTriStatus : std::int32_t { InProgress = 0, ReadyClaim = 1, Claimed = 2 };

class ItemNode : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> itemPositive;
  engine::Ref<engine::SceneObject> itemNegative;

  /// Builder wiring: the positive object is the node's own, the negative one its next sibling
  /// (none when it is the last child).
  void wireDefaults();
  /// Shows the positive object iff isPositive and the negative one iff not.
  void setPositive(bool isPositive);
  /// The positive object's own active flag (not its parents').
  bool isPositive() const;
  void toggle();
  void setInactive();
};

/// An ItemNode whose two objects each hold a text.
class ItemNodeText : public ItemNode {
 public:
  /// Sets the first text on the object or its descendants that is active in the scene; a hidden
  /// object keeps its text.
  ItemNodeText& setTextPositive(const std::string& text);
  ItemNodeText& setTextNegative(const std::string& text);
};

class ItemNode3 : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> item1;
  engine::Ref<engine::SceneObject> item2;
  engine::Ref<engine::SceneObject> item3;

  /// Builder wiring: the node's own object, then its next two siblings where they exist.
  void wireDefaults();
  /// Shows the object of state; a value outside the three hides all three.
  void setState(TriState state);
  void setInactive();
  /// State1 gives item1, State2 item2, any other value item3.
  engine::SceneObject* getItem(TriState state) const;
  static TriState getStateFromRewardTriStatus(RewardTriStatus status);
};

}  // namespace game
