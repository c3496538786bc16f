#pragma once
// The pose side of a skeleton: skin, visible attachment per slot, tint and dark colour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/SkeletonData.h"

namespace engine {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data = {});
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  void setData(std::shared_ptr<const SkeletonData> d);

  /// False (and no change) when the skin is unknown.
  bool setSkin(std::string_view name);
  const std::string& skin() const { return skin_; }
  /// Every slot back to its setup attachment under the current skin, all visible.
  void setSlotsToSetupPose();
  /// False when the slot is unknown.
  bool setAttachmentVisible(std::string_view slot, bool visible);
  bool attachmentVisible(std::string_view slot) const;
  /// The attachment a slot shows now (nullptr: hidden or none).
  const SkeletonAttachment* attachment(std::string_view slot) const;
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  Color darkColor() const { return dark_; }
  void setDarkColor(Color c) { dark_ = c; }

 private:
  std::string attachmentNameFor(const SkeletonSlot& s) const;
  std::shared_ptr<const SkeletonData> data_;
  std::string skin_ = "default";
  std::vector<bool> visible_;
  Color tint_ = Color::white();
  Color dark_ = Color::black();
};

}  // namespace engine
