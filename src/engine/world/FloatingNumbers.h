#pragma once
// Pooled rising numbers ("+25", "Crit!") under this component's object: each rises, punches in
// scale, fades over the end of its life and returns to the pool. Advanced on scaled time in the
// tweens phase.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/world/WorldSystem.h"

namespace engine {

class WorldText;

struct FloatingNumberStyle {
  float rise = 1;        // world units over the lifetime
  float lifetime = 1;    // seconds
  float fade = 0.3f;     // seconds at the end
  std::string font;
  int fontSize = 32;
  float characterSize = 0.01f;
  Color color = Color::white();
  float punch = 0.3f;    // extra scale at spawn...
  float punchTime = 0.15f;  // ...gone after this long
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

class FloatingNumbers : public Behaviour, private detail::WorldTicked {
 public:
  FloatingNumbers() = default;
  /// Shows text at a world position; returns the text used (valid until it goes back to the pool).
  WorldText* spawn(const FloatingNumberStyle& style, Vector3 worldPosition, std::string_view text);
  int activeCount() const { return static_cast<int>(active_.size()); }
  int pooledCount() const { return static_cast<int>(pool_.size()); }

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  struct Live {
    Ref<WorldText> text;
    FloatingNumberStyle style;
    Vector3 start;
    float age;
  };
  void worldTick() override;
  void place(Live& l);
  std::vector<Live> active_;
  std::vector<Ref<WorldText>> pool_;
};

}  // namespace engine
