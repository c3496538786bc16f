#pragma once
// Base of world renderers: enabled flag (the behaviour's), sorting, material, bounds.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/world/Bounds.h"

namespace engine {

class Material;

class Renderer : public Behaviour {
 public:
  ~Renderer() override;
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  /// An unknown name means "Default" (with a warning).
  void setSortingLayerName(std::string_view name);
  int sortingLayerIndex() const { return sortingLayerIndex_; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void setSharedMaterial(std::shared_ptr<Material> m);
  /// This renderer's own copy, made from the shared material on the first call.
  Material& material();
  bool hasOwnMaterial() const { return ownMaterial_; }

  /// World bounds; a point at the object's position by default.
  virtual Bounds bounds() const;
  /// The object's world position, recomputed only when it or an ancestor changed since the last
  /// call (their transform stamps), so a renderer at rest costs no matrix work a frame.
  Vector3 worldPosition() const;

 protected:
  Renderer() = default;
  void engineEnable() override;
  void engineDisable() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayerIndex_ = 0;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> sharedMaterial_;
  bool ownMaterial_ = false;
  bool registered_ = false;
  mutable Vector3 worldPosition_{};
  mutable std::uint64_t worldPositionStamp_ = 0;
  mutable bool worldPositionKnown_ = false;
};

}  // namespace engine
