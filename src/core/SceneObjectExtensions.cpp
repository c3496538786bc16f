/*
 * Implements scene helpers for delayed calls, marker lookup, text, activation and random offsets.
 * Delayed calls become routines on the behaviour passed in, so that behaviour must stay active
 * until the wait is over. The text setters search an object and its active descendants, and do
 * nothing when no match exists. No state is kept here between calls.
 */
#include "core/SceneObjectExtensions.h"

#include <cctype>

#include "core/Texts.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/world/WorldText.h"
#include "ui/ButtonText.h"
#include "ui/IMarkerManager.h"

namespace game::SceneObjectExtensions {

namespace {
// Both parameters are taken by value because the routine keeps its own copies while it waits, long
// after the caller's have gone.
engine::Routine invokeDelayedRoutine(float delay, std::function<void()> action) {
  co_await engine::seconds(delay);
  if (action) action();
}
}  // namespace

engine::RoutineHandle invokeDelayed(engine::Behaviour& behaviour, float delay, std::function<void()> action) {
  return behaviour.startRoutine(invokeDelayedRoutine(delay, std::move(action)));
}

void invokeDelayedOneFrame(engine::Behaviour& behaviour, std::function<void()> action) {
  invokeDelayed(behaviour, 0, std::move(action));
}

IMarkerManager* getMarkerManager(const engine::SceneObject& obj) {
  IMarkerManager* manager = nullptr;
  tryGetMarkerManager(obj, manager);
  return manager;
}

bool tryGetMarkerManager(const engine::SceneObject& obj, IMarkerManager*& output) {
  return tryGetInterface(obj, output);
}

// The missing check comes first because the later ones read the string, and the empty check guards
// the access to out[0].
std::optional<std::string> FirstCharToUpper(const std::optional<std::string>& input) {
  if (!input || *input == Texts::FirstCharToUpperPassThrough || input->empty()) return input;
  std::string out = *input;
  // The cast to unsigned char is needed because toupper is undefined for negative char values. One
  // byte is converted, so "gold" becomes "Gold".
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

namespace {
// The object's own text first, whether or not the object is switched on; else the first one on
// an active descendant.
template <class T>
T* ownOrChildText(engine::SceneObject& obj) {
  if (T* own = obj.getComponent<T>()) return own;
  return obj.getComponentInChildren<T>();
}
}  // namespace

void trySetText(engine::SceneObject& obj, const std::string& content) {
  if (auto* t = ownOrChildText<engine::WorldText>(obj)) t->setText(content);
}

void trySetTextUi(engine::SceneObject& obj, const std::string& content) {
  if (auto* t = ownOrChildText<engine::Text>(obj)) t->setText(content);
}

namespace {
// The index counts from 0 over active texts, so switching off an earlier text moves the later ones
// down by one.
void setNthText(ButtonText& buttonText, std::size_t index, const std::string& text) {
  std::vector<engine::Text*> texts;
  buttonText.object().getComponentsInChildren<engine::Text>(texts, engine::Search::ActiveOnly);
  if (texts.size() > index) texts[index]->setText(text);
}
}  // namespace

void setTextSecondary(ButtonText& buttonText, const std::string& text) { setNthText(buttonText, 1, text); }
void setTextTertiary(ButtonText& buttonText, const std::string& text) { setNthText(buttonText, 2, text); }

void setActiveAll(const std::vector<engine::SceneObject*>& objects, bool isActive) {
  for (auto* o : objects)
    if (o) o->setActive(isActive);
}

float getRandomSignedNumber(float range) { return engine::Random::range(-range, range); }

// The radius serves purely as a switch for z here; the spread comes from dimension alone.
engine::Vector3 getRandomOffsetPosition(int radius, float dimension) {
  float x = engine::Random::range(-dimension, dimension);
  float y = engine::Random::range(-dimension, dimension);
  float z = radius == 1 ? engine::Random::range(-dimension, dimension) : 0.f;
  return {x, y, z};
}

}  // namespace game::SceneObjectExtensions
