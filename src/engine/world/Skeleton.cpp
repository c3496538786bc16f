/*
 * Resolves what each slot shows from shared, read-only data plus this instance's skin and
 * visibility flags. The flags are indexed like the data's slots and are rebuilt whenever the data
 * changes, which keeps the two the same length.
 */
#include "engine/world/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) { setData(std::move(data)); }

void Skeleton::setData(std::shared_ptr<const SkeletonData> d) {
  data_ = std::move(d);
  skin_ = "default";
  setSlotsToSetupPose();
}

bool Skeleton::setSkin(std::string_view name) {
  if (!data_) return false;
  // "default" is accepted even when the data lists no such skin; lookups then fall back to the
  // setup attachments.
  if (name != "default" && data_->skins().find(name) == data_->skins().end()) return false;
  skin_ = std::string(name);
  return true;
}

void Skeleton::setSlotsToSetupPose() { visible_.assign(data_ ? data_->slots().size() : 0, true); }

bool Skeleton::setAttachmentVisible(std::string_view slot, bool visible) {
  int i = data_ ? data_->slotIndex(slot) : -1;
  if (i < 0) return false;
  visible_[static_cast<std::size_t>(i)] = visible;
  return true;
}

bool Skeleton::attachmentVisible(std::string_view slot) const {
  int i = data_ ? data_->slotIndex(slot) : -1;
  return i >= 0 && visible_[static_cast<std::size_t>(i)];
}

// The skin's entry for the slot wins over the setup attachment. Reads data_ unchecked, so callers
// must have found a slot first.
std::string Skeleton::attachmentNameFor(const SkeletonSlot& s) const {
  auto skin = data_->skins().find(skin_);
  if (skin != data_->skins().end()) {
    auto o = skin->second.find(s.name);
    if (o != skin->second.end()) return o->second;
  }
  return s.setupAttachment;
}

const SkeletonAttachment* Skeleton::attachment(std::string_view slot) const {
  int i = data_ ? data_->slotIndex(slot) : -1;
  if (i < 0 || !visible_[static_cast<std::size_t>(i)]) return nullptr;
  const SkeletonSlot& s = data_->slots()[static_cast<std::size_t>(i)];
  // Points into the shared data, so it is valid only as long as that data lives. Null when the
  // slot has no attachment of the resolved name.
  return s.find(attachmentNameFor(s));
}

}  // namespace engine
