#pragma once
// Per-frame work of world components: floating numbers (Tweens), skeletons and particles
// (Animation), trails and the world draw list (Render).
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/world/WorldDrawList.h"

namespace engine {
class Behaviour;
class Renderer;
namespace detail {

/// A world component advanced by the engine in one phase.
class WorldTicked {
 public:
  virtual ~WorldTicked() = default;
  virtual void worldTick() = 0;
};

class WorldSystem final : public Module {
 public:
  void phase(Phase p) override;

  void addTicked(Phase p, Behaviour& b, WorldTicked& t);
  void removeTicked(Phase p, const Behaviour& b);
  void addRenderer(Renderer& r);
  void removeRenderer(const Renderer& r);
  /// The draw list of the last Render phase, in no particular order (sort with sortForCamera).
  const std::vector<WorldDrawItem>& drawList() const { return drawList_; }
  std::size_t creationSerial() { return ++serial_; }

 private:
  struct Entry {
    Ref<Behaviour> ref;
    WorldTicked* ticked;
  };
  std::vector<Entry>& list(Phase p);
  std::vector<Entry> tweens_, animation_, render_;
  std::vector<Ref<Renderer>> renderers_;
  std::vector<WorldDrawItem> drawList_;
  std::size_t serial_ = 0;
};

}  // namespace detail
}  // namespace engine
