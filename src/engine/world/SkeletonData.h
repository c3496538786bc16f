#pragma once
// Skeleton description read from `.skel.json`:
//   {"bounds": {"x", "y", "width", "height"},
//    "slots": [{"name": "body", "attachment": "body",                       // setup attachment
//               "attachments": {"body": {"image": "a.png", "x", "y", "width", "height"}}}],
//    "skins": {"gold": {"body": "body_gold"}},                              // slot -> attachment
//    "animations": {"attack": {"duration": 0.5,
//                   "events": [{"name": "hit", "time": 0.3, "int": 1, "float": 0.5, "string": "s"}]}}}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SkeletonEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct SkeletonAttachment {
  std::string name;
  std::string image;  // empty: drawn as a labelled box
  float x = 0, y = 0, width = 0, height = 0;
};

struct SkeletonSlot {
  std::string name;
  std::string setupAttachment;
  std::vector<SkeletonAttachment> attachments;
  const SkeletonAttachment* find(std::string_view attachment) const;
};

struct SkeletonClip {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEvent> events;  // by time
};

class SkeletonData {
 public:
  /// Empty and one error line when the text does not parse or an animation has no duration.
  static std::shared_ptr<SkeletonData> fromJson(std::string_view text, std::string name = {});
  static std::shared_ptr<SkeletonData> fromFile(const std::string& path);

  const std::string& name() const { return name_; }
  Rect bounds() const { return bounds_; }
  const std::vector<SkeletonSlot>& slots() const { return slots_; }
  const SkeletonSlot* findSlot(std::string_view name) const;
  int slotIndex(std::string_view name) const;
  const SkeletonClip* findAnimation(std::string_view name) const;
  const std::map<std::string, std::map<std::string, std::string>, std::less<>>& skins() const { return skins_; }
  const std::vector<SkeletonClip>& animations() const { return animations_; }

 private:
  std::string name_;
  Rect bounds_{};
  std::vector<SkeletonSlot> slots_;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> skins_;
  std::vector<SkeletonClip> animations_;
};

}  // namespace engine
