#pragma once
// The badges of a card (alarm dot, corner icon, level text, locked look), each one interface, and
// the manager interface a card offers whatever badges its look carries.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

enum class LevelTextFormat : std::int32_t { NumberOnly = 0, ShortText = 1, LongText = 2 };

class IMarkerAlarm {
 public:
  virtual ~IMarkerAlarm() = default;
  virtual void setAlarm(bool hasAlarm) = 0;
};

class IMarkerIcon {
 public:
  virtual ~IMarkerIcon() = default;
  virtual void setIcon(std::shared_ptr<const engine::Sprite> icon) = 0;
};

class IMarkerLevel {
 public:
  virtual ~IMarkerLevel() = default;
  virtual void initFormat(LevelTextFormat type, const std::string& format) = 0;
  virtual void setLevel(std::int32_t level, LevelTextFormat type) = 0;
};

class IMarkerLocking {
 public:
  virtual ~IMarkerLocking() = default;
  virtual void initLockedContent(const std::string& lockedContent) = 0;
  virtual void setLocked(bool isLocked) = 0;
};

/// Forwards each request to the badge of its object that implements it; a request for a badge the
/// object lacks does nothing. Every operation returns the manager, so calls chain.
class IMarkerManager {
 public:
  virtual ~IMarkerManager() = default;
  virtual IMarkerManager& setMarkerIcon(std::shared_ptr<const engine::Sprite> icon) = 0;
  virtual IMarkerManager& initMarkerLevel(LevelTextFormat type, const std::string& format) = 0;
  virtual IMarkerManager& setMarkerLevel(std::int32_t level, LevelTextFormat markerType) = 0;
  virtual IMarkerManager& setMarkerLocked(bool isLocked) = 0;
  virtual IMarkerManager& initLockedContent(const std::string& lockedContent) = 0;
  virtual IMarkerManager& setMarkerAlarm(bool hasAlarm) = 0;
};

}  // namespace game
