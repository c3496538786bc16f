#pragma once
// Per-frame work of world components: floating numbers (Tweens), skeletons and particles
// (Animation), trails and the world draw list (Render).
#include <array>
#include <cstdint>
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
  /// Registers the loaders of the world's asset kinds (sprites, textures, skeletons, materials)
  /// with the engine's resources and tells UI images how big a sprite is.
  WorldSystem();
  void phase(Phase p) override;

  void addTicked(Phase p, Behaviour& b, WorldTicked& t);
  void removeTicked(Phase p, const Behaviour& b);
  void addRenderer(Renderer& r);
  void removeRenderer(const Renderer& r);
  /// The draw list of the last Render phase, in no particular order (sort with sortForCamera).
  /// It is made at its first read after that phase (the Sdl draw reads it in the phase itself),
  /// so a frame nobody draws (headless) pays nothing for renderers at rest.
  const std::vector<WorldDrawItem>& drawList() const;
  std::size_t creationSerial() { return ++serial_; }

 private:
  struct Entry {
    Ref<Behaviour> ref;
    WorldTicked* ticked;
  };
  /// The three phases' lists and their slots in the arrays below.
  std::vector<Entry>& list(Phase p);
  static std::size_t slot(Phase p);
  std::vector<Entry> tweens_, animation_, render_;
  /// Per phase: the copy a pass walks (kept, so a warm pass allocates nothing), how many passes
  /// are running (a nested pass walks a copy of its own), and a count of the list's changes (a
  /// pass checks that an entry is still listed only after one).
  std::array<std::vector<Entry>, 3> passCopies_;
  std::array<int, 3> passDepth_{};
  std::array<std::uint64_t, 3> listChanges_{};
  std::vector<Ref<Renderer>> renderers_;
  mutable std::vector<WorldDrawItem> drawList_;
  mutable bool drawListStale_ = false;
  std::size_t serial_ = 0;
};

}  // namespace detail
}  // namespace engine
