/*
 * Applies icon, level, lock and alarm states to the objects of a card. Callers talk to
 * MarkerManager, which finds the badge on its own object by interface and passes the call on, so a
 * card carries just the badges it needs. Unset references are skipped throughout.
 */
#include "ui/Markers.h"

#include "core/CommonUtils.h"
#include "core/SceneObjectExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Texts.h"

namespace game {

namespace {
void setShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (obj) obj->setActive(shown);
}

std::string_view builtInLevelFormat(LevelTextFormat type) {
  switch (type) {
    case LevelTextFormat::LongText: return Texts::levelFormatLongText;
    case LevelTextFormat::ShortText: return Texts::levelFormatShortText;
    // Any other value of the enum also falls back to the bare number.
    default: return Texts::levelFormatNumberOnly;
  }
}

/// Calls fn with the first component of the manager's object implementing I, if there is one.
template <class I, class F>
IMarkerManager& forward(MarkerManager& manager, F&& fn) {
  // Without a matching badge the call is dropped silently, and the manager is returned either way
  // so that calls can be chained. With several matching badges only the first is called.
  I* marker = nullptr;
  if (SceneObjectExtensions::tryGetInterface(manager.object(), marker)) fn(*marker);
  return manager;
}
}  // namespace

void MarkerAlarm::setAlarm(bool hasAlarm) { setShown(alarm, hasAlarm); }

void MarkerIcon::setIcon(std::shared_ptr<const engine::Sprite> icon) {
  if (markerIcon) markerIcon->setSprite(std::move(icon));
}

void MarkerLevel::initFormat(LevelTextFormat type, const std::string& format) {
  if (!customFormats) customFormats.emplace();
  (*customFormats)[type] = format;
}

void MarkerLevel::setLevel(std::int32_t level, LevelTextFormat type) {
  // A custom format replaces the built-in one for its own type only: one given for ShortText
  // leaves LongText as it was. The view may point into the map, so the map must not change before
  // the text is formatted.
  std::string_view format = builtInLevelFormat(type);
  if (customFormats)
    if (auto it = customFormats->find(type); it != customFormats->end()) format = it->second;
  if (textLevel) textLevel->setText(CommonUtils::FormatString(format, level));
}

void MarkerLocking::initLockedContent(const std::string& lockedContent) {
  if (textLockedContent && !lockedContent.empty()) textLockedContent->setText(lockedContent);
}

void MarkerLockingSingle::setLocked(bool isLocked) { setShown(markerLocked, isLocked); }

void MarkerLockingDouble::setLocked(bool isLocked) {
  for (auto& obj : listUnlocked) setShown(obj, !isLocked);
  for (auto& obj : listLocked) setShown(obj, isLocked);
}

IMarkerManager& MarkerManager::setMarkerIcon(std::shared_ptr<const engine::Sprite> icon) {
  // Capturing by reference is enough because forward runs the lambda before it returns; the icon
  // is moved only if a badge is found.
  return forward<IMarkerIcon>(*this, [&](IMarkerIcon& m) { m.setIcon(std::move(icon)); });
}
IMarkerManager& MarkerManager::initMarkerLevel(LevelTextFormat type, const std::string& format) {
  return forward<IMarkerLevel>(*this, [&](IMarkerLevel& m) { m.initFormat(type, format); });
}
IMarkerManager& MarkerManager::setMarkerLevel(std::int32_t level, LevelTextFormat markerType) {
  return forward<IMarkerLevel>(*this, [&](IMarkerLevel& m) { m.setLevel(level, markerType); });
}
IMarkerManager& MarkerManager::setMarkerLocked(bool isLocked) {
  return forward<IMarkerLocking>(*this, [&](IMarkerLocking& m) { m.setLocked(isLocked); });
}
IMarkerManager& MarkerManager::initLockedContent(const std::string& lockedContent) {
  return forward<IMarkerLocking>(*this, [&](IMarkerLocking& m) { m.initLockedContent(lockedContent); });
}
IMarkerManager& MarkerManager::setMarkerAlarm(bool hasAlarm) {
  return forward<IMarkerAlarm>(*this, [&](IMarkerAlarm& m) { m.setAlarm(hasAlarm); });
}

}  // namespace game
