#pragma once
// The badge components of a card and the MarkerManager that forwards to them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/IMarkerManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MarkerAlarm : public engine::Behaviour, public IMarkerAlarm {
 public:
  /// The dot object.
  engine::Ref<engine::SceneObject> alarm;
  void setAlarm(bool hasAlarm) override;
};

class MarkerIcon : public engine::Behaviour, public IMarkerIcon {
 public:
  engine::Ref<engine::Image> markerIcon;
  void setIcon(std::shared_ptr<const engine::Sprite> icon) override;
};

class MarkerLevel : public engine::Behaviour, public IMarkerLevel {
 public:
  engine::Ref<engine::Text> textLevel;
  /// Absent until the first initFormat.
  std::optional<std::map<LevelTextFormat, std::string>> customFormats;

  void initFormat(LevelTextFormat type, const std::string& format) override;
  /// The type's custom format when one was given, else the built-in one, applied to level.
  void setLevel(std::int32_t level, LevelTextFormat type) override;
};

/// The locked look; what it shows and hides is the subclass's.
class MarkerLocking : public engine::Behaviour, public IMarkerLocking {
 public:
  /// Optional text shown with the locked look.
  engine::Ref<engine::Text> textLockedContent;
  /// An empty content leaves the text as it was.
  void initLockedContent(const std::string& lockedContent) override;
};

class MarkerLockingSingle : public MarkerLocking {
 public:
  engine::Ref<engine::SceneObject> markerLocked;
  void setLocked(bool isLocked) override;
};

class MarkerLockingDouble : public MarkerLocking {
 public:
  std::vector<engine::Ref<engine::SceneObject>> listUnlocked;
  std::vector<engine::Ref<engine::SceneObject>> listLocked;
  /// The unlocked list first, then the locked one: an object in both lists ends as the locked
  /// list says.
  void setLocked(bool isLocked) override;
};

/// Looks the badge up anew on every call (badges may be added or removed at any time).
class MarkerManager : public engine::Behaviour, public IMarkerManager {
 public:
  IMarkerManager& setMarkerIcon(std::shared_ptr<const engine::Sprite> icon) override;
  IMarkerManager& initMarkerLevel(LevelTextFormat type, const std::string& format) override;
  IMarkerManager& setMarkerLevel(std::int32_t level, LevelTextFormat markerType) override;
  IMarkerManager& setMarkerLocked(bool isLocked) override;
  IMarkerManager& initLockedContent(const std::string& lockedContent) override;
  IMarkerManager& setMarkerAlarm(bool hasAlarm) override;
};

}  // namespace game
