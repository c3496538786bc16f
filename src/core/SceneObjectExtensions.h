#pragma once
// Helpers used everywhere: the delayed call, lookups of components by interface, and small text,
// colour, activation and random helpers.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class ButtonText;
class IMarkerManager;

namespace SceneObjectExtensions {

/// Runs action after delay seconds of scaled time on behaviour (next frame at the earliest). The
/// wait ends with the behaviour's object: switched off or destroyed, the action never runs.
engine::RoutineHandle invokeDelayed(engine::Behaviour& behaviour, float delay, std::function<void()> action);
void invokeDelayedOneFrame(engine::Behaviour& behaviour, std::function<void()> action);

/// Every component of obj implementing the interface T, in component order.
template <class T>
std::vector<T*> GetInterfaces(const engine::SceneObject& obj) {
  static_assert(std::is_abstract_v<T>, "GetInterfaces looks components up by an interface type");
  std::vector<T*> out;
  obj.getComponents<T>(out);
  return out;
}
template <class T>
T* GetInterface(const engine::SceneObject& obj) {
  static_assert(std::is_abstract_v<T>, "GetInterface looks components up by an interface type");
  return obj.getComponent<T>();
}
/// Over obj and its active descendants, depth first.
template <class T>
std::vector<T*> GetInterfacesInChildren(const engine::SceneObject& obj) {
  static_assert(std::is_abstract_v<T>, "GetInterfacesInChildren looks components up by an interface type");
  std::vector<T*> out;
  obj.getComponentsInChildren<T>(out, engine::Search::ActiveOnly);
  return out;
}
template <class T>
T* GetInterfaceInChildren(const engine::SceneObject& obj) {
  static_assert(std::is_abstract_v<T>, "GetInterfaceInChildren looks components up by an interface type");
  return obj.getComponentInChildren<T>();
}
template <class T>
bool tryGetInterface(const engine::SceneObject& obj, T*& out) {
  out = GetInterface<T>(obj);
  return out != nullptr;
}
/// The card's badge manager: the first component of obj implementing IMarkerManager, or none.
IMarkerManager* getMarkerManager(const engine::SceneObject& obj);
bool tryGetMarkerManager(const engine::SceneObject& obj, IMarkerManager*& output);
template <class T>
T& addUniqueComponent(engine::SceneObject& obj) {
  return obj.addUniqueComponent<T>();
}

/// Sets the text of obj's world-space text, or else of its first active descendant that has one;
/// nothing when none exists.
void trySetText(engine::SceneObject& obj, const std::string& content);
/// Sets the text of obj's UI text, or else of its first active descendant that has one; nothing
/// when none exists.
void trySetTextUi(engine::SceneObject& obj, const std::string& content);
/// Sets the second of the UI texts of the button and its active descendants (depth first), when
/// there are at least two.
void setTextSecondary(ButtonText& buttonText, const std::string& text);
/// The same with the third, when there are at least three.
void setTextTertiary(ButtonText& buttonText, const std::string& text);

/// The text unchanged when missing or equal to the pass-through text; else its first character in
/// upper case followed by the rest.
std::optional<std::string> FirstCharToUpper(const std::optional<std::string>& input);
inline engine::Color withAlpha(engine::Color c, float alpha) { return c.withAlpha(alpha); }
/// Replaces the alpha of anything with color()/setColor() (sprite renderers, UI graphics).
template <class G>
void setAlpha(G& graphic, float alpha) {
  graphic.setColor(graphic.color().withAlpha(alpha));
}
inline void setActiveFalse(engine::SceneObject& obj) { obj.setActive(false); }
inline void setActiveTrue(engine::SceneObject& obj) { obj.setActive(true); }
void setActiveAll(const std::vector<engine::SceneObject*>& objects, bool isActive);
/// A uniform float in [-range, range].
float getRandomSignedNumber(float range);
/// x and y uniform in [-dimension, dimension]; z too when radius is 1, else 0 (drawn x, y, z).
engine::Vector3 getRandomOffsetPosition(int radius, float dimension);
/// Removes every entry matching the predicate, collecting the keys first.
template <class K, class V, class C, class P>
void RemoveWhere(std::map<K, V, C>& dict, P predicate) {
  std::vector<K> keys;
  for (auto& [k, v] : dict)
    if (predicate(k, v)) keys.push_back(k);
  for (auto& k : keys) dict.erase(k);
}

}  // namespace SceneObjectExtensions

}  // namespace game
